// Building a stage: the stage file reader, the tile table, the set-up of each stage with its draws in order,
// and the rebuild after a load with its timer rules.
#include "app/mainform.h"
#include "field/stagesetup.h"
#include "movement/terrain.h"
#include "platform/program.h"
#include "state/gamestate.h"
#include "tests/support/stagetable.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QtTest>

using namespace tvr;

namespace {
// Builds stages on a real main form and checks what ends up in its widgets, its timers and the
// global state(). The helpers make stage file texts and scripted random draws, so expected numbers
// can be worked out by hand. A fresh form is fetched before each test and data row; most form
// tests then go through build(), which sets the state before it starts the stage. Others rebuild a
// stage as after a load, or point the program at a temporary folder with damaged files. The
// environment lives for the whole run, so its count of end requests is compared with a value taken
// just before.
QByteArray kinds(int count, const char* sep = ",")
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += sep;
        // Kinds run from 1 to 37 and start again, so the nth value is n % 37, with 37 where the
        // remainder is 0.
        out += QByteArray::number(i % 37 + 1);
    }
    return out;
}

// Eleven units, 0 to 10, take three draws each, in the order speed amount, speed sign, troops: 33
// in all. Every unit gets the same three, so all must come out alike, and a unit that drew once
// too often or too seldom would shift those after it.
std::deque<double> stageDraws(double m, double sign, double troop)
{
    std::deque<double> d;
    for (int i = 0; i <= 10; ++i) {
        d.push_back(m);
        d.push_back(sign);
        d.push_back(troop);
    }
    return d;
}

using test::kStages;
using test::StageRow;

// Gives a sprite's corner in whole pixels, so that it can be compared directly with the QPoint
// places in the stage table.
QPoint at(const Sprite* s)
{
    return QPoint(int(s->left()), int(s->top()));
}
} // namespace

// A new test should call build() when it needs a complete stage, and should set any state that it
// expects the build to change beforehand.
class StageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;

    // The stage number goes into the state first, then the god values are written, and only then
    // is the stage set up. Random draws happen in here, so a script for them must already be in
    // place.
    void build(int stage)
    {
        state().stageno = i16(stage);
        writeGodstats(state());
        f->setmap(stage);
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    // Runs before every data row as well as every plain test, so timers and sprites moved by one
    // row do not reach the next.
    void init() { f = test::freshMainForm(); }

    void stageFileReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind900");
        QTest::newRow("commas") << kinds(900) << true << 900 % 37;
        // Five values in front and 895 behind make 900. A run of separators counts as one gap, so
        // "4,,5" is two values.
        QTest::newRow("mixed separators") << QByteArray("1, 2\n3\r\n 4,,5\t") + kinds(895, " \n") << true << 895 % 37;
        QTest::newRow("values past the 900th are not read") << kinds(900) + ",x,y,7" << true << 900 % 37;
        // The reader checks the number's form and size but not its meaning. A kind of 40 passes
        // here, and tileRect() gives kinds above 37 the tile of kind 1.
        QTest::newRow("kind above 37 is kept") << QByteArray("40 ") + kinds(899) << true << 899 % 37;
        QTest::newRow("too few values") << kinds(899) << false << 0;
        // Three values in front and 897 behind keep the count at 900, so only "abc" can cause the
        // refusal.
        QTest::newRow("not a number") << QByteArray("1,2,abc,") + kinds(897) << false << 0;
        QTest::newRow("fraction") << QByteArray("1.5,") + kinds(899) << false << 0;
        QTest::newRow("past 16 bits") << QByteArray("70000,") + kinds(899) << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void stageFileReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, kind900);
        QString error;
        const auto r = parseStageFile(text, &error);
        QCOMPARE(r.has_value(), ok);
        // The last of 900 cells is at index 899. Its expected kind is n % 37 for a filler of n
        // values, for example 895 % 37 = 7 after five values in front.
        if (ok)
            QCOMPARE(int((*r)[899]), kind900 == 0 ? 37 : kind900);
        else
            QVERIFY(!error.isEmpty());
    }

    // The lines of the sheet hold 10, 6, 10, 6 and 5 tiles, so a position cannot be worked out by
    // dividing the kind by one fixed width. Each line is tested at both ends.
    void tileTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("1") << 1 << QRect(0, 0, 32, 32);
        QTest::newRow("10") << 10 << QRect(288, 0, 32, 32);
        QTest::newRow("11") << 11 << QRect(0, 32, 32, 32);
        QTest::newRow("16") << 16 << QRect(160, 32, 32, 32);
        QTest::newRow("17") << 17 << QRect(0, 64, 32, 32);
        QTest::newRow("26") << 26 << QRect(288, 64, 32, 32);
        QTest::newRow("27") << 27 << QRect(0, 96, 32, 32);
        QTest::newRow("32") << 32 << QRect(160, 96, 32, 32);
        QTest::newRow("33") << 33 << QRect(0, 128, 32, 32);
        QTest::newRow("37") << 37 << QRect(128, 128, 32, 32);
        QTest::newRow("above 37 uses kind 1") << 38 << QRect(0, 0, 32, 32);
    }
    void tileTable()
    {
        QFETCH(int, kind);
        QFETCH(QRect, rect);
        QCOMPARE(tileRect(kind), rect);
    }

    void stageSetupDrawsInOrder_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("sign");
        QTest::addColumn<double>("troop");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("hei");
        // m = floor(r * S) + 1, negative when floor(r * 2) + 1 is 2; troops B + t.
        QTest::newRow("stage 1 fast") << 1 << 0.999 << 0.0 << 0.0 << 600 << 2500;
        QTest::newRow("stage 1 slow") << 1 << 0.0 << 0.5 << 0.999 << 399 << 3499;
        // With S = 150, floor(0.5 * 150) + 1 = 76, and the sign draw 0.7 makes it negative: 400 -
        // 76 = 324. Troops are 3000 + 700 + floor(0.25 * 200) = 3750.
        QTest::newRow("stage 2") << 2 << 0.5 << 0.7 << 0.25 << 324 << 3750;
        QTest::newRow("stage 2 fast") << 2 << 0.999 << 0.2 << 0.999 << 550 << 3899;
        // With S = 100 the amount is 100 and is taken off: 400 - 100 = 300. The lowest troop draw
        // gives -500, so troops are 4000 - 500 = 3500.
        QTest::newRow("stage 3") << 3 << 0.999 << 0.9 << 0.0 << 300 << 3500;
        QTest::newRow("stage 3 high") << 3 << 0.0 << 0.1 << 0.999 << 401 << 4499;
    }
    void stageSetupDrawsInOrder()
    {
        QFETCH(int, stage);
        QFETCH(double, m);
        QFETCH(double, sign);
        QFETCH(double, troop);
        QFETCH(int, speed);
        QFETCH(int, hei);
        // The script has to stand before the build, which uses it up. The order matters to the
        // result: in "stage 1 slow", swapping amount and sign would give 400 + 101 = 501 instead
        // of 399.
        test::ScriptedDraws draws(stageDraws(m, sign, troop));
        build(stage);
        // An empty text means that the draws made agree with the script. It is checked before the
        // values, so a wrong draw count is reported as such.
        QCOMPARE(draws.mismatch(), QString());
        const GameState& g = state();
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(int(g.dheispeed[i]), speed);
            QCOMPARE(int(g.dhei[i]), hei);
            QCOMPARE(int(g.dhstr[i]), 14);
            QCOMPARE(int(g.dhdef[i]), 14);
        }
    }

    void stageSetupPlacesEverything_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void stageSetupPlacesEverything()
    {
        QFETCH(int, stage);
        const StageRow& s = kStages[stage];
        // All marks are set beforehand, so the checks below can tell those the build clears from
        // those it leaves.
        for (int k = 1; k <= 16; ++k)
            state().timerflag[k] = 1;
        build(stage);
        const GameState& g = state();
        QCOMPARE(f->map->pos(), s.view);
        QVERIFY(f->map->shown());
        QVERIFY(!f->ibentmap->shown());
        QCOMPARE(f->stagebox->text(), QString::number(stage));
        // The lists stand in parentheses because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces. Both dhp and dmhp must equal bossHp:
        // the boss starts at full strength.
        QCOMPARE((QList<int> { g.daccount, g.dhp, g.dmhp, g.dstr, g.ddef, g.dint }),
                 (QList<int> { s.daccount, s.bossHp, s.bossHp, s.bossStr, s.bossDef, s.bossInt }));
        QCOMPARE(at(f->gcastle), s.gcastle);
        QCOMPARE(at(f->dcastle), s.dcastle);
        QVERIFY(f->gcastle->shown() && f->dcastle->shown());
        for (int t = 1; t <= 5; ++t) {
            QCOMPARE(at(f->town[t]), s.town[t]);
            QVERIFY(f->town[t]->shown());
        }
        // The gods wait hidden on their own castle, with their timer marks cleared, until
        // something shows them.
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(at(f->god2[k]), s.gcastle);
            QVERIFY(!f->god2[k]->shown());
            QCOMPARE(int(g.timerflag[k]), 0);
        }
        for (int k = 7; k <= 16; ++k)
            QCOMPARE(int(g.timerflag[k]), 1); // demon marks are not the stage's to clear
        for (int i = 0; i <= 9; ++i) {
            // The first inPlay units stand on the enemy castle with running timers. The rest are
            // stopped and parked at 992, which lies outside the map, since 30 cells of 32 pixels
            // end at 960.
            const bool plays = i < s.inPlay;
            QCOMPARE(f->dtimer[i]->enabled(), plays);
            QCOMPARE(at(f->mons[i]), plays ? s.dcastle : QPoint(992, 992));
        }
        for (Sprite* b : { f->bal, f->bel, f->sat })
            QCOMPARE(at(b), QPoint(992, 992));
        // First targets: 0 and 9 the castle, 1..5 their towns, 6..8 towns 1..3.
        QCOMPARE(QPoint(g.dendx[0], g.dendy[0]), s.gcastle);
        QCOMPARE(QPoint(g.dendx[9], g.dendy[9]), s.gcastle);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(QPoint(g.dendx[i], g.dendy[i]), s.town[i]);
        // Units 6 to 8 start over at the first towns, so unit 6 takes town 1 and unit 8 takes town
        // 3.
        for (int i = 6; i <= 8; ++i)
            QCOMPARE(QPoint(g.dendx[i], g.dendy[i]), s.town[i - 5]);
    }

    // The stage maps we ship: castles and towns stand on castle or town ground, and every cell is a kind.
    void shippedStagesAreSound()
    {
        for (int stage = 1; stage <= 3; ++stage) {
            QFile file(dataPath(QStringLiteral("\\map\\stage%1.dat").arg(stage)));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QString error;
            const auto k = parseStageFile(file.readAll(), &error);
            QVERIFY2(k, qPrintable(error));
            const StageRow& s = kStages[stage];
            // Cells are stored row by row, 30 to a row, and counted from 0 here. Both divisions
            // drop the remainder before the row is multiplied: (96, 64) becomes 3 + 2 * 30 = 63.
            auto kindAt = [&](QPoint p) { return int((*k)[std::size_t(p.x() / 32 + p.y() / 32 * 30)]); };
            QList<QPoint> places { s.gcastle, s.dcastle };
            for (int n = 1; n <= 5; ++n)
                places << s.town[n];
            for (QPoint p : places)
                QVERIFY2(kindAt(p) >= 35 && kindAt(p) <= 37, qPrintable(QStringLiteral("stage %1 at %2,%3: kind %4")
                                                                           .arg(stage).arg(p.x()).arg(p.y()).arg(kindAt(p))));
            for (i16 v : *k)
                QVERIFY(v >= 1 && v <= 37);
        }
    }

    void rebuildAfterLoadRestartsWhatTheGameShows()
    {
        build(1);
        GameState& g = state();
        // The build has started the timers of the units in play. They are stopped here, so one
        // found running later was started by the rebuild or by this test.
        for (int i = 0; i <= 9; ++i)
            f->dtimer[i]->stop();
        // God 1 shown with a destination, god 2 shown without, god 4 beaten off the map with its destination
        // kept. A hidden god's or unit's timer is left as it is, running or not: god 3 and unit 3 stopped,
        // god 5 (without a destination) and unit 4 running; unit 2 shown.
        f->god2[1]->show();
        g.endx[1] = 64;
        f->god2[2]->show();
        // An endx of -32 stands for no destination. The timer is started all the same, to show
        // that the rebuild stops it for a god that is shown.
        g.endx[2] = -32;
        f->mtimer[2]->start();
        g.endx[3] = 96;
        f->god2[4]->show();
        // At -32, -32 a god is off the map. Being shown and having a destination must not be
        // enough to move it, so its running timer has to stop.
        f->god2[4]->setPos(-32, -32);
        g.endx[4] = 128;
        f->mtimer[4]->start();
        // Hidden and without a destination, but with a running timer: a rebuild that tested only
        // the destination would stop it, and the check below would fail.
        g.endx[5] = -32;
        f->mtimer[5]->start();
        f->mons[2]->show();
        f->mons[3]->hide();
        f->mons[4]->hide();
        f->dtimer[4]->start();
        // The rebuild must clear all 16 marks. This differs from setmap(), which leaves 7 to 16 as
        // they were; a mark kept from before the load would make a later resume start the wrong
        // timer.
        for (int k = 1; k <= 16; ++k)
            g.timerflag[k] = 1;
        g.mapscroll = 0;
        g.menulock[1] = 1;
        f->map->move(-310, -118);
        f->setmap2(1);
        QVERIFY(f->mtimer[1]->enabled());
        QVERIFY(!f->mtimer[2]->enabled());
        QVERIFY(!f->mtimer[3]->enabled());
        QVERIFY(!f->mtimer[4]->enabled());
        QVERIFY(f->mtimer[5]->enabled());
        QVERIFY(f->dtimer[2]->enabled());
        QVERIFY(!f->dtimer[3]->enabled());
        QVERIFY(f->dtimer[4]->enabled());
        for (int k = 1; k <= 16; ++k)
            QCOMPARE(int(g.timerflag[k]), 0);
        QCOMPARE(f->map->pos(), QPoint(-310, -118)); // the loaded view stands
        QCOMPARE(int(g.mapscroll), 1);
        QCOMPARE(int(g.menulock[1]), 0);
        // Equal cache keys mean that both are copies of the same picture, so the face is
        // identified without comparing pixels.
        QCOMPARE(f->sideItem(1)->picture().cacheKey(), f->sideFace(1, 1).cacheKey());
        QVERIFY(f->gcastle->shown() && f->dcastle->shown() && f->town[5]->shown());
    }

    // A stage file that cannot be read, or a tile sheet that is missing or too small for the 37 tiles, is
    // reported with its name, and the stage is never half built.
    void badStageDataEndsCleanly_data()
    {
        QTest::addColumn<QByteArray>("stageText"); // empty: the shipped stage file
        // An invalid size and an empty one mean different things: QSize() is -1 by -1 and fails
        // isValid(), while QSize(0, 0) is valid but empty.
        QTest::addColumn<QSize>("sheet");          // invalid: the shipped sheet; empty: none at all
        QTest::addColumn<QString>("named");
        QTest::newRow("stage file of 500 kinds") << kinds(500) << QSize() << "stage1.dat";
        QTest::newRow("tile sheet missing") << QByteArray() << QSize(0, 0) << "fieldchip1.bmp";
        // The 37 tiles need 320 by 160 pixels: kind 10 ends at 288 + 32 and the last line at 128 +
        // 32. This sheet is tall enough and fails only by its width; the next is wide enough and
        // fails only by its height.
        QTest::newRow("tile sheet too narrow") << QByteArray() << QSize(100, 200) << "fieldchip1.bmp";
        QTest::newRow("tile sheet too low") << QByteArray() << QSize(400, 100) << "fieldchip1.bmp";
    }
    void badStageDataEndsCleanly()
    {
        QFETCH(QByteArray, stageText);
        QFETCH(QSize, sheet);
        QFETCH(QString, named);
        QTemporaryDir dir;
        // The folder has to exist first, because neither copying nor saving a file creates it.
        QDir(dir.path()).mkpath(QStringLiteral("map"));
        const QString stageFile = dir.filePath(QStringLiteral("map/stage1.dat"));
        const QString sheetFile = dir.filePath(QStringLiteral("map/fieldchip1.bmp"));
        if (stageText.isEmpty()) {
            QVERIFY(QFile::copy(dataPath(QStringLiteral("map/stage1.dat")), stageFile));
        } else {
            // The file object ends with this block, which closes it and writes out what it still
            // holds before the stage is read.
            QFile bad(stageFile);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write(stageText);
        }
        if (!sheet.isValid()) {
            // Reached for an invalid size, so a row about the stage file has a sound sheet beside
            // it. With an empty size neither branch runs, and the sheet is simply absent.
            QVERIFY(QFile::copy(dataPath(QStringLiteral("map/fieldchip1.bmp")), sheetFile));
        } else if (!sheet.isEmpty()) {
            QImage small(sheet, QImage::Format_RGB32);
            small.fill(Qt::green);
            QVERIFY(small.save(sheetFile, "BMP"));
        }
        const QString old = programFolder();
        // The shipped files are copied before this switch. From here until the folder is restored,
        // the form finds its map files in the temporary one.
        setProgramFolder(dir.path());
        const int before = env->endRequests();
        state().stageno = 1;
        f->setmap(1);
        // Restored before any check that follows, because a failing QVERIFY leaves the function at
        // once and later tests would then look in a folder that has been deleted.
        setProgramFolder(old);
        // Exactly one request to end: the bad file must be noticed, and the failure must not be
        // reported a second time further on.
        QCOMPARE(env->endRequests(), before + 1);
        QVERIFY(reportedDataErrors().join('\n').contains(named));
        // The map, the castle and the first unit's timer stand for the whole stage: none of them
        // may have been shown or started when the data is bad.
        QVERIFY(!f->map->shown());
        QVERIFY(!f->gcastle->shown());
        QVERIFY(!f->dtimer[0]->enabled());
    }

    // Each cell of the map shows its kind's tile from the sheet at the cell's own place.
    void mapDrawnCellByCell()
    {
        build(2);
        const GameState& g = state();
        // Map and sheet are brought to the same pixel format, so that the image comparison below
        // depends on the colours alone.
        const QImage map = f->map->image().convertToFormat(QImage::Format_RGB32);
        const QImage sheet = f->srcpic.convertToFormat(QImage::Format_RGB32);
        // Cells are numbered from 1 here, in rows of 30. The choice covers the four corners, 1,
        // 30, 871 and 900, and the step to the next row: 31 is column 0 of row 1.
        for (int cell : { 1, 2, 30, 31, 62, 455, 871, 899, 900 }) {
            const int col = (cell - 1) % 30;
            const int row = (cell - 1) / 30;
            QVERIFY2(map.copy(col * 32, row * 32, 32, 32) == sheet.copy(tileRect(g.mapchip[cell])),
                     qPrintable(QStringLiteral("cell %1").arg(cell)));
        }
    }

    // The number is refused without a file name being made from it: the program is asked to end
    // once, yet the reported errors do not mention stage4.dat.
    void stageOutsideOneToThreeNamesNoFile()
    {
        const int before = env->endRequests();
        f->setmap2(4);
        QCOMPARE(env->endRequests(), before + 1);
        QVERIFY(!reportedDataErrors().join('\n').contains(QStringLiteral("stage4.dat")));
    }
};

QTEST_MAIN(StageTest)
#include "test_stage.moc"
