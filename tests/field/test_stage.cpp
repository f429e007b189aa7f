// Building a stage on the field: the set-up of each stage with its draws in order, the rebuild after a load
// with its timer rules, bad stage files and tile sheets, and the map drawn cell by cell.
#include "app/mainform.h"
#include "movement/terrain.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "stages/stagesetup.h"
#include "state/gamestate.h"
#include "tests/support/stagetable.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QtTest>

#include <malloc.h>

using namespace tvr;

namespace {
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

QPoint at(const Sprite* s)
{
    return QPoint(int(s->left()), int(s->top()));
}
} // namespace

class StageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;

    void build(int stage)
    {
        state().stageno = i16(stage);
        writeGodstats(state());
        f->setmap(stage);
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void init() { f = test::freshMainForm(); }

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
        QTest::newRow("stage 2") << 2 << 0.5 << 0.7 << 0.25 << 324 << 3750;
        QTest::newRow("stage 2 fast") << 2 << 0.999 << 0.2 << 0.999 << 550 << 3899;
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
        test::ScriptedDraws draws(stageDraws(m, sign, troop));
        build(stage);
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
        for (int k = 1; k <= 16; ++k)
            state().timerflag[k] = 1;
        build(stage);
        const GameState& g = state();
        QCOMPARE(f->map->pos(), s.view);
        QVERIFY(f->map->shown());
        QVERIFY(!f->ibentmap->shown());
        QCOMPARE(f->stagebox->text(), QString::number(stage));
        QCOMPARE((QList<int> { g.daccount, g.dhp, g.dmhp, g.dstr, g.ddef, g.dint }),
                 (QList<int> { s.daccount, s.bossHp, s.bossHp, s.bossStr, s.bossDef, s.bossInt }));
        QCOMPARE(at(f->gcastle), s.gcastle);
        QCOMPARE(at(f->dcastle), s.dcastle);
        QVERIFY(f->gcastle->shown() && f->dcastle->shown());
        for (int t = 1; t <= 5; ++t) {
            QCOMPARE(at(f->town[t]), s.town[t]);
            QVERIFY(f->town[t]->shown());
        }
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(at(f->god2[k]), s.gcastle);
            QVERIFY(!f->god2[k]->shown());
            QCOMPARE(int(g.timerflag[k]), 0);
        }
        for (int k = 7; k <= 16; ++k)
            QCOMPARE(int(g.timerflag[k]), 1); // demon marks are not the stage's to clear
        for (int i = 0; i <= 9; ++i) {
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
        for (int i = 6; i <= 8; ++i)
            QCOMPARE(QPoint(g.dendx[i], g.dendy[i]), s.town[i - 5]);
    }

    void rebuildAfterLoadRestartsWhatTheGameShows()
    {
        build(1);
        GameState& g = state();
        for (int i = 0; i <= 9; ++i)
            f->dtimer[i]->stop();
        // God 1 shown with a destination, god 2 shown without, god 4 beaten off the map with its destination
        // kept. A hidden god's or unit's timer is left as it is, running or not: god 3 and unit 3 stopped,
        // god 5 (without a destination) and unit 4 running; unit 2 shown.
        f->god2[1]->show();
        g.endx[1] = 64;
        f->god2[2]->show();
        g.endx[2] = -32;
        f->mtimer[2]->start();
        g.endx[3] = 96;
        f->god2[4]->show();
        f->god2[4]->setPos(-32, -32);
        g.endx[4] = 128;
        f->mtimer[4]->start();
        g.endx[5] = -32;
        f->mtimer[5]->start();
        f->mons[2]->show();
        f->mons[3]->hide();
        f->mons[4]->hide();
        f->dtimer[4]->start();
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
        QCOMPARE(f->sideItem(1)->picture().cacheKey(), f->sideFace(1, 1).cacheKey());
        QVERIFY(f->gcastle->shown() && f->dcastle->shown() && f->town[5]->shown());
    }

    // A stage that cannot be read is reported with its file and the reason, and never half built: a short
    // stage file, or a tile sheet that is cut short (the picture reader alone would draw the missing rows
    // from leftover memory) or no picture at all.
    void badDataEndsCleanly_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::addColumn<QString>("sheetCut"); // how the shipped sheet is spoilt, "" not at all
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("reason");
        QTest::newRow("500 kinds") << test::stageFileText(500) << "" << "stage1.dat" << "900 needed";
        QTest::newRow("sheet cut to half") << test::stageFileText(900) << "half" << "fieldchip1.bmp" << "header says";
        QTest::newRow("sheet cut, length cleared") << test::stageFileText(900) << "half, no length" << "fieldchip1.bmp"
                                                  << "rows need";
        QTest::newRow("sheet one row short") << test::stageFileText(900) << "one row short" << "fieldchip1.bmp" << "bytes";
        QTest::newRow("sheet no picture") << test::stageFileText(900) << "garbage" << "fieldchip1.bmp" << "cannot be read";
        QTest::newRow("sheet with the short header, cut") << test::stageFileText(900) << "core header, half" << "fieldchip1.bmp"
                                                        << "rows need";
        QTest::newRow("sheet top-down in a header of another size, cut") << test::stageFileText(900) << "top-down, half"
                                                                       << "fieldchip1.bmp" << "rows need";
        QTest::newRow("sheet far too large to hold") << test::stageFileText(900) << "huge" << "fieldchip1.bmp" << "cannot be read";
        QTest::newRow("sheet with rows past any file") << test::stageFileText(900) << "endless rows" << "fieldchip1.bmp"
                                                     << "rows need 184467440";
        QTest::newRow("sheet missing") << test::stageFileText(900) << "missing" << "fieldchip1.bmp" << "missing";
        QTest::newRow("sheet too narrow") << test::stageFileText(900) << "100 x 200" << "fieldchip1.bmp" << "smaller than 320 x 160";
        QTest::newRow("sheet too low") << test::stageFileText(900) << "400 x 100" << "fieldchip1.bmp" << "smaller than 320 x 160";
    }
    void badDataEndsCleanly()
    {
        QFETCH(QByteArray, stage);
        QFETCH(QString, sheetCut);
        QFETCH(QString, named);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("map"));
        QFile shipped(dataPath(QStringLiteral("map/fieldchip1.bmp")));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray sheet = shipped.readAll();
        if (sheetCut.startsWith("half"))
            sheet.truncate(sheet.size() / 2);
        if (sheetCut == "half, no length")
            sheet.replace(2, 4, QByteArray(4, '\0'));
        if (sheetCut == "one row short") {
            sheet.truncate(sheet.size() - 320 * 3);
            sheet.replace(2, 4, QByteArray(4, '\0'));
        }
        if (sheetCut == "garbage")
            sheet = QByteArray(4000, 'x');
        auto le32 = [](qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        auto le16 = [](qint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
        if (sheetCut == "core header, half") // the 12-byte header of the oldest bitmaps, no length given
            sheet = ("BM" + le32(0) + le32(0) + le32(26) + le32(12) + le16(320) + le16(160) + le16(1) + le16(24)
                     + sheet.mid(54)).left(sheet.size() / 2);
        if (sheetCut == "top-down, half") // a 28-byte header, read as the 12-byte one: 320 x -160, no length given
            sheet = ("BM" + le32(0) + le32(0) + le32(42) + le32(28) + le16(320) + le16(-160) + le16(1) + le16(24)
                     + QByteArray(16, '\0') + sheet.mid(54))
                        .left(sheet.size() / 2);
        if (sheetCut == "endless rows") // 2^31 - 1 pixels square, 32 bits each, no length given
            sheet = "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(0x7fffffff) + le32(0x7fffffff) + le16(1)
                + le16(32) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0) + QByteArray(64, '\0');
        if (sheetCut == "huge") // 20000 x 20000 run-length colours, a few bytes long
            sheet = "BM" + le32(0) + le32(0) + le32(58) + le32(40) + le32(20000) + le32(20000) + le16(1) + le16(8)
                + le32(1) + le32(4) + le32(0) + le32(0) + le32(1) + le32(0) + le32(0) + QByteArray("\x00\x00\x00\x01", 4);
        if (sheetCut.contains(" x ")) { // a whole picture, too small for the 37 tiles
            QImage small(sheetCut.section(u' ', 0, 0).toInt(), sheetCut.section(u' ', 2, 2).toInt(), QImage::Format_RGB32);
            small.fill(Qt::green);
            QVERIFY(small.save(dir.filePath(QStringLiteral("map/fieldchip1.bmp")), "BMP"));
        } else if (sheetCut != "missing") {
            QFile sheetFile(dir.filePath(QStringLiteral("map/fieldchip1.bmp")));
            QVERIFY(sheetFile.open(QIODevice::WriteOnly));
            sheetFile.write(sheet);
        }
        QFile bad(dir.filePath(QStringLiteral("map/stage1.dat")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(stage);
        bad.close();
        const QString old = programFolder();
        setProgramFolder(dir.path());
        reportedDataErrors().clear();
        const int before = env->endRequests();
        state().stageno = 1;
        f->setmap(1);
        setProgramFolder(old);
        QCOMPARE(env->endRequests(), before + 1);
        const QString reported = reportedDataErrors().join('\n');
        QVERIFY2(reported.contains(named) && reported.contains(reason), qPrintable(reported));
        QVERIFY(!f->map->shown());
        QVERIFY(!f->gcastle->shown());
        QVERIFY(!f->dtimer[0]->enabled());
    }

    // A run-length tile sheet may end its rows early or skip pixels; those are colour 0 of its palette,
    // never whatever memory the picture was given.
    void runLengthSheetSkipsToColourZero()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("map"));
        // 320 x 160, 8 bits with a palette of four greys, none black; one row painted in colour 2, then the end.
        QByteArray palette;
        for (int i = 0; i < 4; ++i)
            palette += QByteArray(3, char(40 + i * 60)) + '\0';
        QByteArray rows;
        for (int i = 0; i < 2; ++i)
            rows += QByteArray("\xa0\x02", 2);
        rows += QByteArray("\x00\x00\x00\x01", 4);
        auto le32 = [](qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        auto le16 = [](qint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
        const qint32 offset = 14 + 40 + qint32(palette.size());
        const QByteArray bmp = "BM" + le32(offset + qint32(rows.size())) + le32(0) + le32(offset) + le32(40) + le32(320)
            + le32(160) + le16(1) + le16(8) + le32(1) + le32(qint32(rows.size())) + le32(2835) + le32(2835) + le32(4)
            + le32(0) + palette + rows;
        QFile sheet(dir.filePath(QStringLiteral("map/fieldchip1.bmp")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(bmp);
        sheet.close();
        // Fresh memory comes filled with index 0x5a (glibc's perturbation), which the palette does not have.
        const QString old = programFolder();
        setProgramFolder(dir.path());
        mallopt(M_PERTURB, 0xa5);
        const auto picture = loadPicture(QStringLiteral("\\map\\fieldchip1.bmp"));
        mallopt(M_PERTURB, 0);
        setProgramFolder(old);
        QVERIFY(picture);
        const QImage rgb = picture->convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rgb.pixel(5, 159), qRgb(160, 160, 160)); // the bottom row, painted
        for (const QPoint p : { QPoint(0, 0), QPoint(319, 0), QPoint(160, 80), QPoint(319, 158) })
            QCOMPARE(rgb.pixel(p), qRgb(40, 40, 40));
    }

    // Each cell of the map shows its kind's tile from the sheet at the cell's own place.
    void mapDrawnCellByCell()
    {
        build(2);
        const GameState& g = state();
        const QImage map = f->map->image().convertToFormat(QImage::Format_RGB32);
        const QImage sheet = f->srcpic.convertToFormat(QImage::Format_RGB32);
        for (int cell : { 1, 2, 30, 31, 62, 455, 871, 899, 900 }) {
            const int col = (cell - 1) % 30;
            const int row = (cell - 1) / 30;
            QVERIFY2(map.copy(col * 32, row * 32, 32, 32) == sheet.copy(tileRect(g.mapchip[cell])),
                     qPrintable(QStringLiteral("cell %1").arg(cell)));
        }
    }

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
