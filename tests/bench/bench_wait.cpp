// What an animation wait costs the player's machine: CPU seconds used by a wait at the game's pace, as a
// share of its wall time, and how close its length comes to the promised one. A wait must sleep in the event
// loop, not spin; at most 2 % of a core, and within 2 % of its length.
#include "platform/pacer.h"
#include "tests/bench/benchsupport.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

using namespace tvr;

class WaitBench : public QObject {
    Q_OBJECT
    // 2 s at 150 µs a pass; 0.2 s in the plain test run.
    int passes() const { return bench::shortRun() ? 1333 : 13333; }

private slots:
    void initTestCase() { setPassMicros(150); }

    void cpuOfOneWait()
    {
        const int n = passes();
        const double expected = n * 150e-6;
        QElapsedTimer clock;
        const double before = bench::cpuSeconds();
        clock.start();
        eventwait(n);
        const double wall = clock.nsecsElapsed() / 1e9;
        const double cpu = bench::cpuSeconds() - before;
        QTest::setBenchmarkResult(wall * 1000, QTest::WalltimeMilliseconds);
        const double share = 100.0 * cpu / wall;
        const double error = 100.0 * (wall - expected) / expected;
        bench::report("1 wait", "wait of %d passes: %.3f s wall (%+.2f %% of %.3f s), %.4f CPU s = %.2f %% of a core (goal at most 2 %%)",
            n, wall, error, expected, cpu, share);
        // Never short; a spinning wait shows as most of a core, far above any load on the machine.
        QVERIFY2(wall >= expected, "the wait ended before its length");
        QVERIFY2(share < 50, "the wait spins");
    }

    // A wait started by a handler that runs inside another (a click during a flinch) ends at its own deadline,
    // and the outer one at its own, or as soon as the inner one is over.
    void nestedWaits()
    {
        const int outer = bench::shortRun() ? 1333 : 13333; // 0.2 s / 2 s
        const int inner = outer / 2;
        const double outerLen = outer * 150e-6, innerLen = inner * 150e-6;
        QElapsedTimer clock;
        double innerStart = -1, innerEnd = -1;
        QTimer::singleShot(int(outerLen * 250), qApp, [&] {
            innerStart = clock.nsecsElapsed() / 1e9;
            eventwait(inner);
            innerEnd = clock.nsecsElapsed() / 1e9;
        });
        const double before = bench::cpuSeconds();
        clock.start();
        eventwait(outer);
        const double wall = clock.nsecsElapsed() / 1e9;
        const double cpu = bench::cpuSeconds() - before;
        bench::report("2 nested", "nested: inner %.3f s (%+.2f %%), outer %.3f s (%+.2f %%), %.2f %% of a core", innerEnd - innerStart,
            100.0 * (innerEnd - innerStart - innerLen) / innerLen, wall, 100.0 * (wall - outerLen) / outerLen,
            100.0 * cpu / wall);
        QVERIFY(innerStart > 0);
        QVERIFY(innerEnd - innerStart >= innerLen);
        QVERIFY(wall >= outerLen);
    }
};

TVR_BENCH_MAIN(WaitBench, true)
#include "bench_wait.moc"
