// What the story scenes cost the player's machine: the stage 2 introduction and the ending played at the
// game's pace on the real clock (the ending's window shake included), Enter pressed as soon as a step waits
// for it, as CPU seconds over wall seconds. Goal: at most 3 % of a core.
#include "app/mainform.h"
#include "platform/pacer.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/bench/benchsupport.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tvr;

class ScenesBench : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void eachSceneAtTheGamesPace_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("stage 2 introduction") << 2;
        QTest::newRow("ending") << 4;
    }
    void eachSceneAtTheGamesPace()
    {
        QFETCH(int, scene);
        // The plain test run plays it at a hundred times the pace.
        setPassMicros(bench::shortRun() ? 0 : 150);
        ManualClock::uninstall();
        MainForm* f = test::freshMainForm();
        ManualClock::install();
        f->showModeless();
        GameState& g = state();
        g.stageno = i16(scene == 2 ? 1 : 3);
        const double before = bench::cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        int steps = 1;
        scene == 2 ? f->ibent2() : f->ibent4();
        for (; g.ibentwait == 1 && steps < 200; ++steps)
            f->keyDown(13);
        const double wall = clock.nsecsElapsed() / 1e9;
        const double cpu = bench::cpuSeconds() - before;
        QTest::setBenchmarkResult(wall * 1000, QTest::WalltimeMilliseconds);
        bench::report(QTest::currentDataTag(), "%s: %d steps, %.2f s wall, %.3f CPU s = %.2f %% of a core (goal at most 3 %%)",
            QTest::currentDataTag(), steps, wall, cpu, 100 * cpu / wall);
        QVERIFY(steps > 10);
        QVERIFY2(bench::shortRun() || cpu / wall < 0.5, "the scene's animations spin");
        f->hide();
    }
};

TVR_BENCH_MAIN(ScenesBench, true)
#include "bench_scenes.moc"
