// The stage rules that need no window: each stage's set-up values and troop draw, the stage files' reader, the
// tile table, and the maps we ship read against the stages' places.
#include "stages/stagesetup.h"
#include "state/gamestate.h"
#include "tests/support/stagetable.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include <cmath>

using namespace tvr;
using test::kStages;
using test::stageFileText;
using test::StageRow;

// Checks the stage rules through plain function calls: set-up lookup, troop draw, stage file
// parsing and tile placement. Qt Test runs each slot ending in _data first, then calls the slot of
// the same name once per row, so the column names and types must match what QFETCH asks for.
// Expected set-up values come from the kStages table, and stageFileText makes the file text. The
// last test joins the pieces, parsing the real map files and looking up the table's castle and
// town places in them.
class StageSetupTest : public QObject {
    Q_OBJECT

private slots:
    void eachStagesSetUpValues_data()
    {
        QTest::addColumn<int>("stage");
        for (int stage = 1; stage <= 3; ++stage)
            QTest::addRow("stage %d", stage) << stage;
    }
    void eachStagesSetUpValues()
    {
        QFETCH(int, stage);
        const StageSetup* s = stagesetup(stage);
        // A null set-up ends the row here, before the lines below dereference it.
        QVERIFY(s);
        const StageRow& e = kStages[stage];
        QCOMPARE(s->gcastle, e.gcastle);
        // Towns are numbered from 1 to 5 on both sides, so slot 0 is not compared.
        for (int t = 1; t <= 5; ++t)
            QCOMPARE(s->town[std::size_t(t)], e.town[t]);
        QCOMPARE(s->dcastle, e.dcastle);
        QCOMPARE(s->view, e.view);
        // QCOMPARE wants the same type on both sides, hence the casts to int for the narrower
        // fields.
        QCOMPARE(int(s->daccount), e.daccount);
        QCOMPARE(int(s->bossHp), e.bossHp);
        QCOMPARE(int(s->bossStr), e.bossStr);
        QCOMPARE(int(s->bossDef), e.bossDef);
        QCOMPARE(int(s->bossInt), e.bossInt);
        QCOMPARE(s->speedSpread, e.speedSpread);
        QCOMPARE(s->troopBase, e.troopBase);
        QCOMPARE(s->unitsInPlay, e.inPlay);
    }

    void stageOutsideOneToThreeHasNoSetUp()
    {
        QVERIFY(!stagesetup(0));
        QVERIFY(!stagesetup(4));
        QVERIFY(!stagesetup(-1));
    }

    // t from one uniform draw r in [0, 1), cut down to a whole number before the stage's offset.
    void troopDrawStaysInItsStagesBounds_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("t");
        // The largest double below 1.0, the top of the half-open range. It shows that the upper
        // bound is never reached: stage 1 gives 1499, not 1500.
        const double last = std::nextafter(1.0, 0.0);
        QTest::newRow("stage 1, lowest") << 1 << 0.0 << 500;
        QTest::newRow("stage 1, highest") << 1 << last << 1499;
        QTest::newRow("stage 1, middle") << 1 << 0.5 << 1000;
        QTest::newRow("stage 2, lowest") << 2 << 0.0 << 700;
        QTest::newRow("stage 2, highest") << 2 << last << 899;
        // The draw spans 200 values from 700: 0.4999 * 200 = 99.98, cut to 99, gives 799. Rounding
        // to nearest would give 800.
        QTest::newRow("stage 2, cut down") << 2 << 0.4999 << 799;
        QTest::newRow("stage 3, lowest") << 3 << 0.0 << -500;
        QTest::newRow("stage 3, highest") << 3 << last << 499;
        // Fixes the order of the steps: 0.4995 * 1000 = 499.5 is cut to 499, then 500 is taken
        // off, giving -1. Taking off 500 first would leave -0.5, which cuts to 0.
        QTest::newRow("stage 3, cut down below zero") << 3 << 0.4995 << -1;
        QTest::newRow("stage 3, zero") << 3 << 0.5 << 0;
    }
    void troopDrawStaysInItsStagesBounds()
    {
        QFETCH(int, stage);
        QFETCH(double, r);
        QFETCH(int, t);
        QCOMPARE(troopDraw(stage, r), t);
    }

    // The first value of a stage file at the ends of the 16-bit range.
    void stageFileRefusesValuesPast16Bits_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("ok");
        QTest::newRow("32767") << QByteArray("32767") << true;
        QTest::newRow("32768") << QByteArray("32768") << false;
        QTest::newRow("-32768") << QByteArray("-32768") << true;
        QTest::newRow("-32769") << QByteArray("-32769") << false;
    }
    void stageFileRefusesValuesPast16Bits()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, ok);
        QString error;
        // One value under test plus 899 generated ones makes exactly the 900 needed, so a refusal
        // can't come from a short file.
        const auto r = parseStageFile(first + ',' + stageFileText(899), &error);
        QCOMPARE(r.has_value(), ok);
        if (ok) {
            QCOMPARE(int((*r)[0]), first.toInt());
            // The generated values start one place late, so the 900th value is the 899th
            // generated: 899 % 37 = 11.
            QCOMPARE(int((*r)[899]), 899 % 37);
        } else {
            QVERIFY(!error.isEmpty());
        }
    }

    void stageFileReadsItsFirst900Values_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind900");
        QTest::newRow("commas") << stageFileText(900) << true << 900 % 37;
        // Five values come before the 895 generated ones. The doubled comma must not count as an
        // empty value, and CR LF and tabs separate as well.
        QTest::newRow("mixed separators") << QByteArray("1, 2\n3\r\n 4,,5\t") + stageFileText(895, " \n") << true << 895 % 37;
        QTest::newRow("values past the 900th are not read") << stageFileText(900) + ",x,y,7" << true << 900 % 37;
        // The parser limits values to 16 bits, not to the tile kinds; tileRect deals with kinds
        // above 37.
        QTest::newRow("kind above 37 is kept") << QByteArray("40 ") + stageFileText(899) << true << 899 % 37;
        QTest::newRow("too few values") << stageFileText(899) << false << 0;
        QTest::newRow("not a number") << QByteArray("1,2,abc,") + stageFileText(897) << false << 0;
        QTest::newRow("fraction") << QByteArray("1.5,") + stageFileText(899) << false << 0;
        QTest::newRow("past 16 bits") << QByteArray("70000,") + stageFileText(899) << false << 0;
        // The explicit length keeps the NUL and what follows it. Without it the array would end at
        // 77 and lose its comma, running into the next number.
        QTest::newRow("number then a NUL") << QByteArray("77\0zz,", 6) + stageFileText(899) << false << 0;
        QTest::newRow("number then a form feed") << QByteArray("7\f,") + stageFileText(899) << false << 0;
        QTest::newRow("signed numbers") << QByteArray("-3,+5,") + stageFileText(898) << true << 898 % 37;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void stageFileReadsItsFirst900Values()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, kind900);
        QString error;
        const auto r = parseStageFile(text, &error);
        QCOMPARE(r.has_value(), ok);
        if (ok)
            QCOMPARE(int((*r)[899]), kind900 == 0 ? 37 : kind900);
        else
            QVERIFY(!error.isEmpty());
    }

    void eachTileKindsPlaceInTheSheet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("1") << 1 << QRect(0, 0, 32, 32);
        QTest::newRow("10") << 10 << QRect(288, 0, 32, 32);
        QTest::newRow("11") << 11 << QRect(0, 32, 32, 32);
        QTest::newRow("16") << 16 << QRect(160, 32, 32, 32);
        // Sheet rows differ in length: 10, 6, 10, 6 and 5 tiles. Kind 17 therefore starts the
        // third row at y 64, where a plain division by ten would put it in the second.
        QTest::newRow("17") << 17 << QRect(0, 64, 32, 32);
        QTest::newRow("26") << 26 << QRect(288, 64, 32, 32);
        QTest::newRow("27") << 27 << QRect(0, 96, 32, 32);
        QTest::newRow("32") << 32 << QRect(160, 96, 32, 32);
        QTest::newRow("33") << 33 << QRect(0, 128, 32, 32);
        QTest::newRow("37") << 37 << QRect(128, 128, 32, 32);
        QTest::newRow("above 37 uses kind 1") << 38 << QRect(0, 0, 32, 32);
    }
    void eachTileKindsPlaceInTheSheet()
    {
        QFETCH(int, kind);
        QFETCH(QRect, rect);
        QCOMPARE(tileRect(kind), rect);
    }

    // The stage maps we ship: castles and towns stand on castle or town ground, and every cell is a kind.
    void shippedStagesAreSound()
    {
        for (int stage = 1; stage <= 3; ++stage) {
            // The maps stand in the program folder, where the build copies them beside the tests.
            QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/map/stage%1.dat").arg(stage));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QString error;
            const auto k = parseStageFile(file.readAll(), &error);
            QVERIFY2(k, qPrintable(error));
            const StageRow& s = kStages[stage];
            // Places are in pixels, cells are 32 pixels square and a map row has 30 cells. The
            // division by 32 must come before the multiplication by 30 to give whole rows: (64,
            // 96) becomes 2 + 3 * 30 = 92.
            auto kindAt = [&](QPoint p) { return int((*k)[std::size_t(p.x() / 32 + p.y() / 32 * 30)]); };
            QList<QPoint> places { s.gcastle, s.dcastle };
            for (int n = 1; n <= 5; ++n)
                places << s.town[n];
            for (QPoint p : places)
                QVERIFY2(kindAt(p) >= 35 && kindAt(p) <= 37, qPrintable(QStringLiteral("stage %1 at %2,%3: kind %4")
                                                                           .arg(stage).arg(p.x()).arg(p.y()).arg(kindAt(p))));
            // The parser lets other 16-bit values through, so the range of kinds has to be checked
            // here for the whole map.
            for (i16 v : *k)
                QVERIFY(v >= 1 && v <= 37);
        }
    }
};

// Supplies main and the application object, which applicationDirPath needs to find the map folder.
QTEST_MAIN(StageSetupTest)
#include "test_stagesetup.moc"
