// Contact between gods and demon units or the boss, the demons' half-way choice of a new target town, the
// fall of the gods' castle and the count of gods on a point.
#include "app/mainform.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/movement/fieldfixture.h"
#include "tests/support/stagetable.h"
#include "tests/support/testsupport.h"

#include <QtTest>

using namespace tvr;
using Battle = test::ContactLog::Battle;

Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(QVector<Battle>)

class MovementContactTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;
    test::ContactLog log;

    void freshField(int stage = 1)
    {
        f = test::freshMainForm();
        GameState& g = state();
        g.stageno = i16(stage);
        test::drawMap(g);
        test::parkAll(*f);
        log = {};
        log.attach(*f->movement);
    }

    // The stage's castles and towns where the stage puts them.
    void placeStage(int stage)
    {
        const test::StageRow& s = test::kStages[stage];
        f->gcastle->setPos(s.gcastle.x(), s.gcastle.y());
        f->dcastle->setPos(s.dcastle.x(), s.dcastle.y());
        for (int t = 1; t <= 5; ++t)
            f->town[std::size_t(t)]->setPos(s.town[t].x(), s.town[t].y());
    }

    // Every demon destination away from the towns, so that only what a test sets up counts.
    void clearDestinations()
    {
        GameState& g = state();
        for (int i = 0; i <= 9; ++i) {
            g.dendx[i] = 0;
            g.dendy[i] = 0;
        }
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void contactUnder32ApartOnBothAxes_data()
    {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<bool>("close");
        QTest::newRow("32 apart on one axis") << QPoint(32, 0) << QPoint(64, 0) << false;
        QTest::newRow("24 apart") << QPoint(40, 0) << QPoint(64, 0) << true;
        QTest::newRow("diagonal neighbour corners") << QPoint(0, 0) << QPoint(32, 32) << false;
        QTest::newRow("24 apart on both axes") << QPoint(8, 8) << QPoint(32, 32) << true;
        QTest::newRow("close on x only") << QPoint(100, 0) << QPoint(100, 40) << false;
        QTest::newRow("beaten god and the corner unit") << QPoint(-32, -32) << QPoint(0, 0) << false;
    }
    void contactUnder32ApartOnBothAxes()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(bool, close);
        QCOMPARE(isClose(a.x(), a.y(), b.x(), b.y()), close);
        QCOMPARE(isClose(b.x(), b.y(), a.x(), a.y()), close);
    }

    // A god's tick tests the ten units in order, then the stage's boss; the first hit alone is fought.
    void godTickFightsTheFirstCloseUnit_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QList<QPoint>>("units"); // units 0.. placed in order; (992, 992) parked
        QTest::addColumn<int>("stage");
        QTest::addColumn<QPoint>("boss");
        QTest::addColumn<QVector<Battle>>("battles");
        const QPoint P(992, 992);
        QTest::newRow("units 3 and 5 close: unit 3, and the boss is not tested")
            << QPoint(96, 96) << QList<QPoint> { P, P, P, { 120, 96 }, P, { 100, 110 } } << 1 << QPoint(104, 104)
            << QVector<Battle> { { 1, 3, test::cellOf(3, 3) } };
        QTest::newRow("only the boss close") << QPoint(96, 96) << QList<QPoint> {} << 1 << QPoint(120, 96)
            << QVector<Battle> { { 1, 10, test::cellOf(3, 3) } };
        QTest::newRow("still 32 apart after the step") << QPoint(24, 0) << QList<QPoint> { { 64, 0 } } << 1 << P
            << QVector<Battle> {};
        QTest::newRow("24 apart after the step") << QPoint(32, 0) << QList<QPoint> { { 64, 0 } } << 1 << P
            << QVector<Battle> { { 1, 0, 3 } };
        QTest::newRow("the battle cell is the unit's, snapped down") << QPoint(800, 200)
            << QList<QPoint> { P, P, P, P, P, P, P, P, P, { 808, 200 } } << 2 << P
            << QVector<Battle> { { 1, 9, 206 } };
        QTest::newRow("the boss of another stage is not met") << QPoint(96, 96) << QList<QPoint> {} << 2
            << QPoint(120, 96) << QVector<Battle> {};
    }
    void godTickFightsTheFirstCloseUnit()
    {
        QFETCH(QPoint, from);
        QFETCH(QList<QPoint>, units);
        QFETCH(int, stage);
        QFETCH(QPoint, boss);
        QFETCH(QVector<Battle>, battles);
        freshField(stage);
        GameState& g = state();
        for (int i = 0; i < units.size(); ++i)
            f->mons[std::size_t(i)]->setPos(units[i].x(), units[i].y());
        f->bal->setPos(boss.x(), boss.y()); // the stage 1 boss
        Sprite* god = f->god2[1];
        god->setPos(from.x(), from.y());
        g.endx[1] = 928;
        g.endy[1] = i16(from.y());
        f->mtimer[1]->start();
        f->dtimer[4]->start();
        playedCues().clear();
        f->movement->godtick(1);
        QCOMPARE(log.battles, battles);
        const bool fought = !battles.isEmpty();
        QCOMPARE(playedCues().contains(QStringLiteral("battle")), fought);
        // The field was paused before the battle opened.
        QCOMPARE(f->mtimer[1]->enabled(), !fought);
        QCOMPARE(f->dtimer[4]->enabled(), !fought);
        QCOMPARE(int(g.timerflag[1] + g.timerflag[11]), fought ? 2 : 0);
    }

    // Arrival and contact on one tick: the arrival stops the god's timer first, so the pause does not mark
    // it and the resume after the battle leaves it standing.
    void arrivalThenContact()
    {
        freshField(1);
        GameState& g = state();
        Sprite* god = f->god2[1];
        god->setPos(24, 0);
        g.endx[1] = 32;
        g.endy[1] = 0;
        g.rightok = 1;
        f->mons[0]->setPos(56, 0);
        f->mtimer[1]->start();
        f->dtimer[0]->start();
        playedCues().clear();
        f->movement->godtick(1);
        QCOMPARE(playedCues(), (QStringList { QStringLiteral("ok"), QStringLiteral("battle") }));
        QCOMPARE(log.battles, (QVector<Battle> { { 1, 0, 2 } }));
        QCOMPARE(g.timerflag[1], i16(0));
        QCOMPARE(g.timerflag[7], i16(1));
        f->settimer();
        QVERIFY(!f->mtimer[1]->enabled());
        QVERIFY(f->dtimer[0]->enabled());
    }

    // A demon unit's tick meets the first god in god order, hidden or not, and then goes on to the castle
    // test. The garrison waiting hidden inside the castle is met 24 pixels before the castle corner.
    void demonTickMeetsTheFirstGod()
    {
        freshField(1);
        placeStage(1);
        GameState& g = state();
        for (int k : { 2, 4 })
            f->god2[std::size_t(k)]->setPos(192, 32); // hidden inside the castle
        f->mons[6]->setPos(256, 32);
        g.dendx[6] = 192;
        g.dendy[6] = 32;
        g.dheispeed[6] = 400;
        for (int n = 0; n < 4; ++n)
            f->movement->monstick(6); // to (224, 32): 32 pixels from the castle
        QVERIFY(log.battles.isEmpty());
        f->movement->monstick(6); // (216, 32)
        QCOMPARE(log.battles, (QVector<Battle> { { 2, 6, test::cellOf(6, 1) } }));
        QCOMPARE(log.castleTaken, 0);
    }

    // The castle test runs after the battle of the same tick: a unit that steps onto the castle corner
    // while a god walking beside it is met takes the castle all the same when no god stands on its cell.
    void castleTestFollowsTheBattle()
    {
        freshField(1);
        placeStage(1);
        GameState& g = state();
        f->god2[3]->setPos(200, 56);
        f->god2[3]->show();
        f->mons[1]->setPos(200, 32);
        g.dendx[1] = 192;
        g.dendy[1] = 32;
        g.dleftok = 1; // as another unit's corner left the demons' flags
        f->movement->monstick(1);
        QCOMPARE(QPoint(int(f->mons[1]->left()), int(f->mons[1]->top())), QPoint(192, 32));
        QCOMPARE(log.battles, (QVector<Battle> { { 3, 1, test::cellOf(6, 1) } }));
        QCOMPARE(log.castleTaken, 1);
    }

    // The last god of a hidden garrison beaten (moved off the map by the battle): the unit marches on and
    // takes the castle when it stands on it.
    void beatenGarrisonLosesTheCastle()
    {
        freshField(1);
        placeStage(1);
        GameState& g = state();
        f->god2[3]->setPos(192, 32);
        f->mons[1]->setPos(224, 32);
        g.dendx[1] = 192;
        g.dendy[1] = 32;
        f->movement->hooks.battle = [&](int god, int mons, int chip) {
            log.battles.push_back({ god, mons, chip });
            f->god2[std::size_t(god)]->setPos(-32, -32);
        };
        f->movement->monstick(1);
        QCOMPARE(log.battles.size(), 1);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(log.castleTaken, 0);
            f->movement->monstick(1);
        }
        QCOMPARE(log.castleTaken, 1);
    }

    // A demon unit standing on the gods' castle takes it when no god, shown or hidden, stands on the
    // castle's cell.
    void castleFallsToAUnitWhenNoGodStandsOnIt_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QPoint>("godAt"); // god 5's place
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("taken");
        for (int stage = 1; stage <= 3; ++stage) {
            const QPoint castle = test::kStages[stage].gcastle;
            QTest::addRow("stage %d, empty castle", stage) << stage << QPoint(-32, -32) << true << 1;
            QTest::addRow("stage %d, a god hidden inside", stage) << stage << castle << false << 0;
            QTest::addRow("stage %d, a god shown on it", stage) << stage << castle << true << 0;
        }
        QTest::newRow("a god one step off the castle corner") << 1 << QPoint(200, 32) << true << 1;
    }
    void castleFallsToAUnitWhenNoGodStandsOnIt()
    {
        QFETCH(int, stage);
        QFETCH(QPoint, godAt);
        QFETCH(bool, shown);
        QFETCH(int, taken);
        freshField(stage);
        placeStage(stage);
        GameState& g = state();
        Sprite* god = f->god2[5];
        god->setPos(godAt.x(), godAt.y());
        god->setVisible(shown);
        // The unit stands on the castle corner, as its destination; a god close by is fought first.
        f->movement->hooks.battle = [&](int, int, int) {};
        const QPoint castle = test::kStages[stage].gcastle;
        f->mons[0]->setPos(castle.x(), castle.y());
        g.dendx[0] = i16(castle.x());
        g.dendy[0] = i16(castle.y());
        f->movement->monstick(0);
        QCOMPARE(log.castleTaken, taken);
    }

    // chengeend examines the towns in order with one draw each: a town is a candidate when the draw gives
    // 1 or no god stands on it, and is taken when fewer than four units stand on it or head for it, the
    // re-targeting unit itself among them. Only the candidates' counts are written: 7 marks a count left
    // as it was.
    void demonsChooseTheirNextTown_data()
    {
        QTest::addColumn<QList<int>>("godTowns");     // towns with a god standing on them
        QTest::addColumn<QList<int>>("standing");     // per unit 1..: the town it stands on, 0 none
        QTest::addColumn<QList<int>>("heading");      // per unit 1..: the town it heads for, 0 none
        QTest::addColumn<int>("self");                // the town unit 0 stands on and heads for, 0 none
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("taken");                // 0: destination unchanged
        QTest::addColumn<QList<int>>("mintown");
        QTest::newRow("an undefended town with room") << QList<int> {} << QList<int> { 0, 1 } << QList<int> { 0, 1 }
            << 0 << QList<double> { 0.5 } << 1 << QList<int> { 2, 7, 7, 7, 7 };
        QTest::newRow("every town held, no draw of 1: unchanged after five draws") << QList<int> { 1, 2, 3, 4, 5 }
            << QList<int> {} << QList<int> {} << 0 << QList<double> { 0.2, 0.4, 0.6, 0.8, 0.99 } << 0
            << QList<int> { 7, 7, 7, 7, 7 };
        QTest::newRow("a held town taken on a draw of 1") << QList<int> { 1, 2 } << QList<int> {} << QList<int> { 2 }
            << 0 << QList<double> { 0.5, 0.1 } << 2 << QList<int> { 7, 1, 7, 7, 7 };
        QTest::newRow("two units arrived count four: passed over")
            << QList<int> {} << QList<int> { 1, 1 } << QList<int> { 1, 1 } << 0 << QList<double> { 0.7, 0.7 } << 2
            << QList<int> { 4, 0, 7, 7, 7 };
        QTest::newRow("one standing and three heading count four")
            << QList<int> { 1, 2 } << QList<int> { 3 } << QList<int> { 3, 3, 3 } << 0
            << QList<double> { 0.3, 0.3, 0.3, 0.3 } << 4 << QList<int> { 7, 7, 4, 0, 7 };
        QTest::newRow("the unit itself counts twice on its own target")
            << QList<int> {} << QList<int> {} << QList<int> { 1, 1 } << 1 << QList<double> { 0.5, 0.5 } << 2
            << QList<int> { 4, 0, 7, 7, 7 };
    }
    void demonsChooseTheirNextTown()
    {
        QFETCH(QList<int>, godTowns);
        QFETCH(QList<int>, standing);
        QFETCH(QList<int>, heading);
        QFETCH(int, self);
        QFETCH(QList<double>, draws);
        QFETCH(int, taken);
        QFETCH(QList<int>, mintown);
        freshField(1);
        placeStage(1);
        clearDestinations();
        GameState& g = state();
        for (int t = 1; t <= 5; ++t)
            g.mintown[t] = 7;
        auto townAt = [&](int t) { return f->town[std::size_t(t)]; };
        for (int n = 0; n < godTowns.size(); ++n)
            f->god2[std::size_t(n + 1)]->setPos(townAt(godTowns[n])->left(), townAt(godTowns[n])->top());
        for (int n = 0; n < standing.size(); ++n)
            if (standing[n])
                f->mons[std::size_t(n + 1)]->setPos(townAt(standing[n])->left(), townAt(standing[n])->top());
        for (int n = 0; n < heading.size(); ++n) {
            if (heading[n]) {
                g.dendx[n + 1] = i16(townAt(heading[n])->left());
                g.dendy[n + 1] = i16(townAt(heading[n])->top());
            }
        }
        // Unit 0 re-targets; unless it stands on a town, it heads for the demons' castle's corner, no town.
        QPoint before(800, 800);
        if (self) {
            before = QPoint(int(townAt(self)->left()), int(townAt(self)->top()));
            f->mons[0]->setPos(before.x(), before.y());
        }
        g.dendx[0] = i16(before.x());
        g.dendy[0] = i16(before.y());
        test::ScriptedDraws script(std::deque<double>(draws.begin(), draws.end()));
        f->movement->chengeend(0);
        QCOMPARE(script.mismatch(), QString());
        const QPoint want = taken ? QPoint(int(townAt(taken)->left()), int(townAt(taken)->top())) : before;
        QCOMPARE(QPoint(g.dendx[0], g.dendy[0]), want);
        QList<int> counts;
        for (int t = 1; t <= 5; ++t)
            counts << g.mintown[t];
        QCOMPARE(counts, mintown);
    }

    // Every demon unit 0..9 re-targets: with no god on the towns, the first town takes it.
    void everyUnitRetargets()
    {
        freshField(1);
        placeStage(1);
        clearDestinations();
        GameState& g = state();
        for (int i = 0; i <= 9; ++i) {
            g.dendx[i] = 800;
            g.dendy[i] = 800;
            test::ScriptedDraws script({ 0.5 });
            f->movement->chengeend(i);
            QCOMPARE(script.mismatch(), QString());
            QCOMPARE(QPoint(g.dendx[i], g.dendy[i]), QPoint(224, 192));
            g.dendx[i] = 0; // so that town 1 keeps room for the next one
            g.dendy[i] = 0;
        }
    }

    // The half-way test comes before the arrival: a unit that steps onto its target town on a
    // horizontal-first tick while standing half-way (town 2 shares x = 800 with the demons' castle) is
    // sent on to another town first, so it has not arrived and walks on, its detour code kept.
    void halfwayComesBeforeArrival()
    {
        freshField(1);
        placeStage(1);
        clearDestinations();
        GameState& g = state();
        f->mons[2]->setPos(800, 200);
        g.dendx[2] = 800;
        g.dendy[2] = 192;
        g.dupok = 1; // as the unit's last corner left the flags
        g.ddir[2] = 3;
        f->movement->dstate[2] = 0;
        f->dtimer[2]->start();
        test::ScriptedDraws script({ 0.5 });
        f->movement->monstick(2);
        QCOMPARE(script.mismatch(), QString());
        QCOMPARE(QPoint(int(f->mons[2]->left()), int(f->mons[2]->top())), QPoint(800, 192));
        QCOMPARE(QPoint(g.dendx[2], g.dendy[2]), QPoint(224, 192));
        QVERIFY(f->dtimer[2]->enabled());
        QCOMPARE(g.ddir[2], i16(3));
    }

    // Stage 1's demons' castle and town 2 share x = 800: a unit heading for town 2 stands half-way on its
    // first horizontal-first tick and re-targets; a vertical-first tick never does.
    void halfwayOnTheSharedColumn_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("draws");
        QTest::newRow("horizontal first: re-targets") << 0 << 1;
        QTest::newRow("vertical first: no test") << 1 << 0;
    }
    void halfwayOnTheSharedColumn()
    {
        QFETCH(int, axis);
        QFETCH(int, draws);
        freshField(1);
        placeStage(1);
        clearDestinations();
        GameState& g = state();
        f->mons[2]->setPos(800, 800);
        g.dendx[2] = 800;
        g.dendy[2] = 192;
        f->movement->dstate[2] = axis;
        test::ScriptedDraws script(draws ? std::deque<double> { 0.5 } : std::deque<double> {});
        f->movement->monstick(2);
        QCOMPARE(script.mismatch(), QString());
        QCOMPARE(QPoint(int(f->mons[2]->left()), int(f->mons[2]->top())), QPoint(800, 792));
        QCOMPARE(QPoint(g.dendx[2], g.dendy[2]), draws ? QPoint(224, 192) : QPoint(800, 192));
    }

    // A unit from the demons' castle toward town 3 first stands half-way in y on its 33rd tick, (664, 672).
    void halfwayOnTheWay()
    {
        freshField(1);
        placeStage(1);
        clearDestinations();
        GameState& g = state();
        f->mons[3]->setPos(800, 800);
        g.dendx[3] = 192;
        g.dendy[3] = 544;
        test::ScriptedDraws script({ 0.5 });
        for (int n = 1; n <= 32; ++n)
            f->movement->monstick(3);
        QCOMPARE(script.source().taken(), 0);
        f->movement->monstick(3);
        QCOMPARE(QPoint(int(f->mons[3]->left()), int(f->mons[3]->top())), QPoint(664, 672));
        QCOMPARE(script.mismatch(), QString());
        QCOMPARE(QPoint(g.dendx[3], g.dendy[3]), QPoint(224, 192));
    }

    void countsTheGodsStandingOnACell()
    {
        freshField(1);
        GameState& g = state();
        f->god2[1]->setPos(320, 64);
        f->god2[3]->setPos(320, 64);
        f->god2[3]->show();
        f->god2[4]->setPos(320, 72);
        QCOMPARE(f->movement->countchara(320, 64), 2);
        QList<int> marks;
        for (int k = 1; k <= 6; ++k)
            marks << g.charahere[k];
        QCOMPARE(marks, (QList<int> { 1, 0, 1, 0, 0, 0 }));
    }
};

QTEST_MAIN(MovementContactTest)
#include "test_movement_contact.moc"
