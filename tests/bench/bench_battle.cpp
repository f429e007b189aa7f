// What a battle costs the player's machine: a whole battle of five 攻撃 turns and a retreat at the game's pace
// (every animation wait at its real length), as CPU seconds over wall seconds. The menu is answered as soon
// as it shows, so the wall time is the animations' own. Goal: at most 5 % of a core.
#include "app/mainform.h"
#include "battle/battleform.h"
#include "platform/pacer.h"
#include "state/gamestate.h"
#include "tests/bench/benchsupport.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tvr;

namespace {
// Presses 攻撃 at each showing of the battle menu, then 退却 once the turns are done.
class Player : public QObject {
public:
    explicit Player(int attacks) : m_attacks(attacks) { }
    int turns = 0;
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Show && obj == menuform2().peek()) {
            QTimer::singleShot(0, this, [this] {
                MenuForm2* m = menuform2().peek();
                if (!m || !m->isShownModally())
                    return;
                (turns++ < m_attacks ? m->godAttackButton : m->retreatButton)->click();
            });
        }
        return false;
    }

private:
    int m_attacks;
};
} // namespace

class BattleBench : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void fiveTurnsAtTheGamesPace()
    {
        // The plain test run plays one turn at ten times the pace.
        const int attacks = bench::shortRun() ? 1 : 5;
        setPassMicros(bench::shortRun() ? 15 : 150);
        MainForm* f = test::freshMainForm();
        f->showModeless();
        GameState& g = state();
        writeGodstats(g);
        g.stageno = 1;
        g.gcount = 6;
        f->setmap(1);
        // Troops and strength enough on both sides that neither falls within the five turns.
        g.ghei[1] = 3000;
        g.ghp[1] = g.gmhp[1] = 30000;
        g.dhei[0] = 30000;
        g.dhstr[0] = g.dhdef[0] = 14;
        f->god2[1]->setPos(416, 416);
        f->god2[1]->show();
        f->mons[0]->setPos(424, 416);
        f->mons[0]->show();
        Player player(attacks);
        menuform2().get().installEventFilter(&player);
        QElapsedTimer clock;
        const double before = bench::cpuSeconds();
        clock.start();
        battleform().get().setchara(1, 0, 1);
        const double wall = clock.nsecsElapsed() / 1e9;
        const double cpu = bench::cpuSeconds() - before;
        QTest::setBenchmarkResult(wall * 1000, QTest::WalltimeMilliseconds);
        QCOMPARE(player.turns, attacks + 1);
        QVERIFY(!battleWindowOpen());
        bench::report("1 battle", "a battle of %d 攻撃 and a retreat: %.2f s wall, %.3f CPU s = %.2f %% of a core (goal at most 5 %%)",
            attacks, wall, cpu, 100 * cpu / wall);
        QVERIFY2(cpu / wall < 0.5, "the battle's animations spin");
    }
};

TVR_BENCH_MAIN(BattleBench, true)
#include "bench_battle.moc"
