// The movement tick: the staircase of the two axis orders, the pace of the terrain on the test clock, the
// pause that loses a countdown, arrival, the shared neighbour flags and units standing off the map.
#include "app/mainform.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/movement/fieldfixture.h"
#include "tests/support/testsupport.h"

#include <QtTest>

using namespace tvr;

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {
// Counts reports of the game state being read outside an array's bounds.
int g_outOfRange = 0;
QtMessageHandler g_previous = nullptr;
void countingHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.startsWith(QLatin1String("game state: index")))
        ++g_outOfRange;
    if (g_previous)
        g_previous(type, ctx, msg);
}

QPoint posOf(const Sprite* s)
{
    return QPoint(int(s->left()), int(s->top()));
}
} // namespace

class MovementTickTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;

    // A stage-less field of open ground with every unit off the map.
    void freshField(const QStringList& rows = {})
    {
        f = test::freshMainForm();
        GameState& g = state();
        g.stageno = 1;
        test::drawMap(g, rows);
        test::parkAll(*f);
        static test::ContactLog none;
        none.attach(*f->movement);
    }

    Sprite* god(int k) { return f->god2[std::size_t(k)]; }

    void sendGod(int k, QPoint from, QPoint to)
    {
        GameState& g = state();
        god(k)->setPos(from.x(), from.y());
        god(k)->show();
        g.endx[k] = i16(to.x());
        g.endy[k] = i16(to.y());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<test::Environment>();
        g_previous = qInstallMessageHandler(countingHandler);
    }

    // Each tick steps 8 pixels along one axis, the axis order alternating, so a diagonal walk is a
    // staircase; an axis with nothing to do hands the tick to the other.
    void diagonalWalkIsAStaircase_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::newRow("diagonal, horizontal first") << 0 << QPoint(64, 64)
            << QList<QPoint> { { 8, 0 }, { 8, 8 }, { 16, 8 }, { 16, 16 }, { 24, 16 }, { 24, 24 }, { 32, 24 }, { 32, 32 } };
        QTest::newRow("diagonal, vertical first") << 1 << QPoint(64, 64)
            << QList<QPoint> { { 0, 8 }, { 8, 8 }, { 8, 16 }, { 16, 16 }, { 16, 24 }, { 24, 24 }, { 24, 32 }, { 32, 32 } };
        QTest::newRow("straight, horizontal first") << 0 << QPoint(96, 0)
            << QList<QPoint> { { 8, 0 }, { 16, 0 }, { 24, 0 }, { 32, 0 } };
        QTest::newRow("straight, vertical first") << 1 << QPoint(96, 0)
            << QList<QPoint> { { 8, 0 }, { 16, 0 }, { 24, 0 }, { 32, 0 } };
        QTest::newRow("up and left") << 0 << QPoint(0, 0)
            << QList<QPoint> { { 56, 64 }, { 56, 56 }, { 48, 56 } };
    }
    void diagonalWalkIsAStaircase()
    {
        QFETCH(int, axis);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, path);
        freshField();
        const QPoint from = to == QPoint(0, 0) ? QPoint(64, 64) : QPoint(0, 0);
        sendGod(1, from, to);
        f->movement->mstate[1] = axis;
        for (int n = 0; n < path.size(); ++n) {
            f->movement->godtick(1);
            QCOMPARE(posOf(god(1)), path[n]);
            QCOMPARE(f->movement->mstate[1], (axis + n + 1) % 2);
        }
    }

    // On the test clock: the interval is set only on a cell corner, from the cell under the god, so it
    // leaves each cell at that cell's pace. A timer that never ticked comes first after its design 500 ms.
    void eachCellLeftAtItsOwnPace_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("map");
        QTest::addColumn<QList<int>>("tickTimes");
        const QList<int> open { 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000 };
        QTest::newRow("god 1 on open ground, 2 s a cell") << 1 << QStringList() << open;
        QTest::newRow("god 2, base 450 after the design 500") << 2 << QStringList()
            << QList<int> { 500, 950, 1400, 1850, 2300, 2750, 3200, 3650 };
        QTest::newRow("god 1 leaving a forest cell") << 1 << QStringList { ".f" }
            << QList<int> { 500, 1000, 1500, 2000, 2500, 8000, 13500, 19000 };
        QTest::newRow("god 6 leaving a road cell") << 6 << QStringList { ".r" }
            << QList<int> { 500, 900, 1300, 1700, 2100, 3000, 3900, 4800 };
        QTest::newRow("entering the forest costs nothing yet") << 1 << QStringList { "..f" } << open;
    }
    void eachCellLeftAtItsOwnPace()
    {
        QFETCH(int, k);
        QFETCH(QStringList, map);
        QFETCH(QList<int>, tickTimes);
        freshField(map);
        sendGod(k, { 0, 0 }, { 64, 0 });
        QList<int> seen;
        const qint64 t0 = ManualClock::now();
        connect(f->mtimer[std::size_t(k)], &GameTimer::tick, f, [&] { seen << int(ManualClock::now() - t0); });
        f->mtimer[std::size_t(k)]->start();
        ManualClock::advance(30000);
        QCOMPARE(seen, tickTimes);
        QCOMPARE(posOf(god(k)), QPoint(64, 0));
        QVERIFY(!f->mtimer[std::size_t(k)]->enabled());
    }

    // A pause stops the countdown; the resumed timer counts its whole interval afresh.
    void pauseLosesTheCountdown()
    {
        freshField();
        GameState& g = state();
        sendGod(1, { 0, 0 }, { 96, 0 });
        f->mtimer[1]->start();
        ManualClock::advance(1200);
        QCOMPARE(posOf(god(1)), QPoint(16, 0));
        f->stoptimer();
        QCOMPARE(g.timerflag[1], i16(1));
        ManualClock::advance(10000);
        QCOMPARE(posOf(god(1)), QPoint(16, 0));
        f->settimer();
        QCOMPARE(g.timerflag[1], i16(0));
        ManualClock::advance(499);
        QCOMPARE(posOf(god(1)), QPoint(16, 0));
        ManualClock::advance(1);
        QCOMPARE(posOf(god(1)), QPoint(24, 0));
    }

    // A god whose timer starts on its destination makes no move, announces its arrival on that tick and
    // stops; the stopped timer is not marked by a later pause and so stays stopped after it.
    void arrivalOnTheFirstTick_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::newRow("god 1") << 1 << QStringLiteral("エロールが目的地に到着しました");
        QTest::newRow("god 4") << 4 << QStringLiteral("イグナストスが目的地に到着しました");
        QTest::newRow("god 6") << 6 << QStringLiteral("ガルシオンが目的地に到着しました");
    }
    void arrivalOnTheFirstTick()
    {
        QFETCH(int, k);
        QFETCH(QString, text);
        freshField();
        GameState& g = state();
        sendGod(k, { 192, 32 }, { 192, 32 });
        g.gdir[k] = 3;
        f->mtimer[std::size_t(k)]->start();
        playedCues().clear();
        ManualClock::advance(500);
        QCOMPARE(posOf(god(k)), QPoint(192, 32));
        QCOMPARE(playedCues(), QStringList { QStringLiteral("ok") });
        QCOMPARE(f->talkword3->text(), text);
        QVERIFY(f->talkword3->isVisibleTo(f->Picture5));
        QCOMPARE(f->talkword3->pos(), QPoint(12, 12));
        QCOMPARE(g.gdir[k], i16(0));
        QCOMPARE(f->movement->mstate[std::size_t(k)], 1);
        QVERIFY(!f->mtimer[std::size_t(k)]->enabled());
        f->stoptimer();
        f->settimer();
        QVERIFY(!f->mtimer[std::size_t(k)]->enabled());
    }

    void demonArrivalIsSilent()
    {
        freshField();
        GameState& g = state();
        f->mons[2]->setPos(64, 32);
        g.dendx[2] = 64;
        g.dendy[2] = 64;
        g.dheispeed[2] = 400;
        g.ddir[2] = 1;
        f->dtimer[2]->start();
        playedCues().clear();
        ManualClock::advance(600 + 4 * 400);
        QCOMPARE(posOf(f->mons[2]), QPoint(64, 64));
        QVERIFY(!f->dtimer[2]->enabled());
        QCOMPARE(g.ddir[2], i16(0));
        QVERIFY(playedCues().isEmpty());
        QVERIFY(!f->talkword3->isVisibleTo(f->Picture5));
    }

    // Every god 1..6 and every demon unit 0..9 walks on its own tick and stops on its destination.
    void everyUnitWalksAndArrives()
    {
        freshField();
        GameState& g = state();
        for (int k = 1; k <= 6; ++k) {
            sendGod(k, { 0, 32 * k }, { 32, 32 * k });
            f->mtimer[std::size_t(k)]->start();
            for (int n = 0; n < 4; ++n)
                f->movement->godtick(k);
            QCOMPARE(posOf(god(k)), QPoint(32, 32 * k));
            QVERIFY2(!f->mtimer[std::size_t(k)]->enabled(), qPrintable(QStringLiteral("god %1").arg(k)));
        }
        for (int i = 0; i <= 9; ++i) {
            f->mons[std::size_t(i)]->setPos(320, 32 * i);
            g.dendx[i] = 352;
            g.dendy[i] = i16(32 * i);
            g.ddir[i] = 0;
            f->dtimer[std::size_t(i)]->start();
            for (int n = 0; n < 4; ++n)
                f->movement->monstick(i);
            QCOMPARE(posOf(f->mons[std::size_t(i)]), QPoint(352, 32 * i));
            QVERIFY2(!f->dtimer[std::size_t(i)]->enabled(), qPrintable(QStringLiteral("unit %1").arg(i)));
        }
    }

    // A demon unit placed hidden is shown by its first tick, and its interval is its own base plus the
    // terrain delay of its cell.
    void demonShownByItsFirstTick()
    {
        freshField({ "", "", "", "....h" });
        GameState& g = state();
        f->mons[5]->setPos(128, 96);
        QVERIFY(!f->mons[5]->shown());
        g.dheispeed[5] = 350;
        g.dendx[5] = 0;
        g.dendy[5] = 96;
        f->dtimer[5]->start();
        ManualClock::advance(600);
        QVERIFY(f->mons[5]->shown());
        QCOMPARE(f->dtimer[5]->interval(), 1350);
        QCOMPARE(g.dwait[5], i16(1000));
        QCOMPARE(posOf(f->mons[5]), QPoint(120, 96));
    }

    // The neighbour flags are one set per side: a god between corners reads the flags last computed for
    // any god. God 1 standing in the left column closes `leftok`, and god 2, walking left between corners,
    // stands still until a god's tick on an inner corner opens it again.
    void sharedFlagsStallAWalker()
    {
        freshField();
        GameState& g = state();
        sendGod(1, { 0, 64 }, { 0, 64 });
        sendGod(2, { 40, 96 }, { 0, 96 });
        f->movement->godtick(1); // god 1 on cell 61, column 0: leftok 0
        QCOMPARE(g.leftok, i16(0));
        for (int n = 0; n < 3; ++n) {
            f->movement->godtick(2);
            QCOMPARE(posOf(god(2)), QPoint(40, 96));
        }
        sendGod(3, { 320, 320 }, { 0, 320 });
        f->movement->godtick(3);
        f->movement->godtick(2);
        QCOMPARE(posOf(god(2)), QPoint(32, 96));
    }

    // A unit does not move along its wanted direction while its detour direction equals it.
    void detourEqualToWantedHoldsTheUnit()
    {
        freshField();
        GameState& g = state();
        sendGod(1, { 64, 64 }, { 128, 64 });
        g.gdir[1] = 4;
        f->movement->godtick(1);
        QCOMPARE(posOf(god(1)), QPoint(64, 64));
        QCOMPARE(g.rightok, i16(1));
    }

    // A wanted step into a cell without terrain runs the scan on the corner and steps aside at once, for
    // both sides. The flags of the row below start closed, as they are left after a unit beside the gap.
    void closedStepTurnsAside_data()
    {
        QTest::addColumn<bool>("demon");
        QTest::newRow("god") << false;
        QTest::newRow("demon unit") << true;
    }
    void closedStepTurnsAside()
    {
        QFETCH(bool, demon);
        freshField({ "", "", "", "..#" });
        GameState& g = state();
        g.downok = 0;
        g.ddownok = 0;
        Sprite* s = demon ? f->mons[0] : god(1);
        s->setPos(64, 64);
        if (demon) {
            g.dendx[0] = 64;
            g.dendy[0] = 160;
            g.dheispeed[0] = 400;
            f->movement->monstick(0);
            QCOMPARE(g.ddir[0], i16(DirLeft));
        } else {
            sendGod(1, { 64, 64 }, { 64, 160 });
            f->movement->godtick(1);
            QCOMPARE(g.gdir[1], i16(DirLeft));
        }
        QCOMPARE(posOf(s), QPoint(56, 64));
    }

    // Between corners no scan runs: a unit whose wanted direction reads closed steps aside by its detour
    // code only when its side's flag of that sideways direction reads open; the opposite flag, set the
    // other way, must not stand in for it.
    void sidewaysStepReadsItsSidesFlag_data()
    {
        QTest::addColumn<bool>("demon");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("detour");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QPoint>("to");
        for (bool demon : { false, true }) {
            const char* who = demon ? "demon unit" : "god";
            QTest::addRow("%s, down closed, left open", who) << demon << int(DirDown) << int(DirLeft) << true << QPoint(56, 72);
            QTest::addRow("%s, down closed, left closed", who) << demon << int(DirDown) << int(DirLeft) << false << QPoint(64, 72);
            QTest::addRow("%s, up closed, right open", who) << demon << int(DirUp) << int(DirRight) << true << QPoint(72, 72);
            QTest::addRow("%s, up closed, right closed", who) << demon << int(DirUp) << int(DirRight) << false << QPoint(64, 72);
            QTest::addRow("%s, right closed, up open", who) << demon << int(DirRight) << int(DirUp) << true << QPoint(72, 56);
            QTest::addRow("%s, right closed, up closed", who) << demon << int(DirRight) << int(DirUp) << false << QPoint(72, 64);
            QTest::addRow("%s, left closed, down open", who) << demon << int(DirLeft) << int(DirDown) << true << QPoint(72, 72);
            QTest::addRow("%s, left closed, down closed", who) << demon << int(DirLeft) << int(DirDown) << false << QPoint(72, 64);
        }
    }
    void sidewaysStepReadsItsSidesFlag()
    {
        QFETCH(bool, demon);
        QFETCH(int, wanted);
        QFETCH(int, detour);
        QFETCH(bool, open);
        QFETCH(QPoint, to);
        freshField();
        GameState& g = state();
        // Off a corner on the axis it walks: (64, 72) for up or down, (72, 64) for left or right.
        const bool vertical = wanted == DirUp || wanted == DirDown;
        const QPoint from = vertical ? QPoint(64, 72) : QPoint(72, 64);
        QPoint end = from;
        switch (wanted) {
        case DirUp: end.setY(0); break;
        case DirDown: end.setY(320); break;
        case DirLeft: end.setX(0); break;
        default: end.setX(320); break;
        }
        i16* flags[5] = { nullptr, demon ? &g.dupok : &g.upok, demon ? &g.ddownok : &g.downok,
                          demon ? &g.dleftok : &g.leftok, demon ? &g.drightok : &g.rightok };
        static const int opposite[5] = { 0, DirDown, DirUp, DirRight, DirLeft };
        *flags[wanted] = 0;
        *flags[opposite[wanted]] = 1;
        *flags[detour] = open ? 1 : 0;
        *flags[opposite[detour]] = open ? 0 : 1;
        Sprite* s = demon ? f->mons[4] : god(3);
        s->setPos(from.x(), from.y());
        if (demon) {
            g.dendx[4] = i16(end.x());
            g.dendy[4] = i16(end.y());
            g.ddir[4] = i16(detour);
            f->movement->dstate[4] = vertical ? 1 : 0;
            f->movement->monstick(4);
            QCOMPARE(g.ddir[4], i16(detour));
        } else {
            sendGod(3, from, end);
            g.gdir[3] = i16(detour);
            f->movement->mstate[3] = vertical ? 1 : 0;
            f->movement->godtick(3);
            QCOMPARE(g.gdir[3], i16(detour));
        }
        QCOMPARE(posOf(s), to);
    }

    // The last column and the last row are on the map: a unit standing there walks on along the edge.
    void lastColumnAndRowAreOnTheMap()
    {
        freshField();
        GameState& g = state();
        sendGod(1, { 928, 0 }, { 928, 64 });
        f->mtimer[1]->start();
        f->movement->godtick(1);
        QCOMPARE(posOf(god(1)), QPoint(928, 8));
        QVERIFY(f->mtimer[1]->enabled());
        f->mons[0]->setPos(0, 928);
        g.dendx[0] = 64;
        g.dendy[0] = 928;
        f->dtimer[0]->start();
        f->movement->monstick(0);
        QCOMPARE(posOf(f->mons[0]), QPoint(8, 928));
        QVERIFY(f->dtimer[0]->enabled());
    }

    // A beaten god at (-32, -32) or a parked unit at 992 that is ticked reads no terrain outside the map:
    // its tick stops its own timer and leaves it where it stands.
    void offMapUnitStopsItsOwnTimer_data()
    {
        QTest::addColumn<bool>("demon");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("beaten god") << false << QPoint(-32, -32);
        QTest::newRow("god past the right edge") << false << QPoint(960, 0);
        QTest::newRow("parked unit") << true << QPoint(992, 992);
    }
    void offMapUnitStopsItsOwnTimer()
    {
        QFETCH(bool, demon);
        QFETCH(QPoint, at);
        freshField();
        GameState& g = state();
        g_outOfRange = 0;
        GameTimer* t = demon ? f->dtimer[3] : f->mtimer[2];
        Sprite* s = demon ? f->mons[3] : god(2);
        s->setPos(at.x(), at.y());
        if (!demon)
            s->show();
        g.endx[2] = 0;
        g.endy[2] = 0;
        g.dendx[3] = 0;
        g.dendy[3] = 0;
        t->start();
        ManualClock::advance(1000);
        QVERIFY(!t->enabled());
        QCOMPARE(posOf(s), at);
        QCOMPARE(g_outOfRange, 0);
        if (demon)
            QVERIFY(!s->shown());
    }
};

QTEST_MAIN(MovementTickTest)
#include "test_movement_tick.moc"
