// What field time costs: one second of stage 3 with all sixteen movement timers running, each tick followed
// by the repaint the real clock gives it (a turn of the event loop between ticks); and a paused field, which
// must cost nothing because no timer is armed.
#include "app/mainform.h"
#include "movement/movement.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/bench/benchsupport.h"
#include "tests/movement/fieldfixture.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <QtTest>

using namespace tvr;

namespace {
// Counts the paint events of the map, to be sure the benchmark measures the repaint too.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

class MovementBench : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;
    test::ContactLog log;
    int ticks = 0;

    struct Place {
        Sprite* s;
        double x, y;
    };
    QVector<Place> start;

    // Stage 3 as built, the six gods sent out of the castle westward along the top rows while the demon
    // units march from the far corner: no contact within the measured seconds.
    void buildStage3()
    {
        f = test::freshMainForm();
        GameState& g = state();
        g.stageno = 3;
        writeGodstats(g);
        f->setmap(3);
        g.mapscroll = 1;
        log = {};
        log.attach(*f->movement);
        for (int k = 1; k <= 6; ++k) {
            g.endx[k] = i16(32 * k);
            g.endy[k] = i16(32 * (k - 1));
            f->god2[std::size_t(k)]->show();
            f->mtimer[std::size_t(k)]->start();
        }
        start.clear();
        for (int k = 1; k <= 6; ++k)
            start.push_back({ f->god2[std::size_t(k)], f->god2[std::size_t(k)]->left(), f->god2[std::size_t(k)]->top() });
        for (Sprite* m : f->mons)
            start.push_back({ m, m->left(), m->top() });
        ticks = 0;
        for (int k = 1; k <= 16; ++k)
            connect(f->markTimer(k), &GameTimer::tick, f, [this] { ++ticks; });
        f->showModeless();
        QCoreApplication::processEvents();
    }

    void restart()
    {
        for (const Place& p : start)
            p.s->setPos(p.x, p.y);
    }

    // Field time of `ms`, tick by tick: the clock moves to the next due tick, and the event loop then gets
    // its turn, with the repaint of what that tick moved. Returns the number of such steps.
    int runTickByTick(qint64 ms)
    {
        const qint64 end = ManualClock::now() + ms;
        int steps = 0;
        for (;;) {
            qint64 next = end + 1;
            for (int k = 1; k <= 16; ++k) {
                const GameTimer* t = f->markTimer(k);
                if (t->enabled())
                    next = std::min(next, t->dueAt());
            }
            if (next > end)
                break;
            ManualClock::advance(next - ManualClock::now());
            QCoreApplication::processEvents();
            ++steps;
        }
        ManualClock::advance(end - ManualClock::now());
        return steps;
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void oneSecondOfStage3()
    {
        buildStage3();
        PaintCounter counter;
        f->map->installEventFilter(&counter);
        int iterations = 0, steps = 0;
        const int paintsBefore = counter.paints;
        double cpu = 0;
        QBENCHMARK {
            restart();
            const double before = bench::cpuSeconds();
            steps += runTickByTick(1000);
            cpu += bench::cpuSeconds() - before;
            ++iterations;
        }
        bench::report("1 field", "one second of stage 3: %.1f ticks in %.1f turns of the event loop, %.1f map repaints, %.2f ms CPU "
              "(%.2f %% of a core)",
            double(ticks) / iterations, double(steps) / iterations, double(counter.paints - paintsBefore) / iterations,
            1000 * cpu / iterations, 100 * cpu / iterations);
        QVERIFY(log.battles.isEmpty());
        for (int k = 1; k <= 16; ++k)
            QVERIFY2(f->markTimer(k)->enabled(), qPrintable(QStringLiteral("timer %1 stopped").arg(k)));
        // Every timer ticks at least twice a second on stage 3 (bases 300..500 ms, and 500 or 600 before
        // the first corner sets it).
        QVERIFY(ticks >= 16 * iterations);
        // Timers that fall due together share a turn of the event loop, as on the real clock; the map is
        // repainted after some of them every second.
        QVERIFY(steps >= 4 * iterations);
        QVERIFY(counter.paints - paintsBefore >= iterations);
        f->map->removeEventFilter(&counter);
        f->hide();
    }

    void oneSecondPaused()
    {
        buildStage3();
        f->stoptimer();
        QBENCHMARK {
            ManualClock::advance(1000);
            QCoreApplication::processEvents();
        }
        QCOMPARE(ticks, 0);
        f->hide();
    }

    // On the real clock a paused field leaves no timer armed: nothing polls while a menu or a battle is open.
    void pausedFieldArmsNoTimer()
    {
        ManualClock::uninstall();
        MainForm* real = test::freshMainForm();
        ManualClock::install();
        for (int k = 1; k <= 16; ++k)
            real->markTimer(k)->start();
        int armed = 0;
        for (int k = 1; k <= 16; ++k)
            armed += real->markTimer(k)->findChild<QTimer*>()->isActive() ? 1 : 0;
        QCOMPARE(armed, 16);
        real->stoptimer();
        armed = 0;
        for (int k = 1; k <= 16; ++k)
            armed += real->markTimer(k)->findChild<QTimer*>()->isActive() ? 1 : 0;
        QCOMPARE(armed, 0);
        delete real;
    }
};

TVR_BENCH_MAIN(MovementBench, false)
#include "bench_field.moc"
