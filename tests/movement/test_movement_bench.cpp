// What field time costs: one second of stage 3 with all sixteen movement timers running, ticks and the
// repaint they cause; and a paused field, which must cost nothing because no timer is armed.
#include "app/mainform.h"
#include "movement/movement.h"
#include "platform/timer.h"
#include "state/gamestate.h"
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

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void oneSecondOfStage3()
    {
        buildStage3();
        PaintCounter counter;
        f->map->installEventFilter(&counter);
        int iterations = 0;
        QBENCHMARK {
            restart();
            ManualClock::advance(1000);
            QCoreApplication::processEvents();
            ++iterations;
        }
        QVERIFY(log.battles.isEmpty());
        for (int k = 1; k <= 16; ++k)
            QVERIFY2(f->markTimer(k)->enabled(), qPrintable(QStringLiteral("timer %1 stopped").arg(k)));
        // Every timer ticks at least twice a second on stage 3 (bases 300..500 ms, and 500 or 600 before
        // the first corner sets it).
        QVERIFY(ticks >= 16 * iterations);
        QVERIFY(counter.paints >= iterations);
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

QTEST_MAIN(MovementBench)
#include "test_movement_bench.moc"
