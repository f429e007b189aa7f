/*
 * Drives the real windows from a zero-interval timer, which goes on ticking inside nested modal
 * loops. Each poll looks for the battle menu, then the selection window, then the command window,
 * then whatever otherWindows recognises, and queues at most one answer. The order functions set
 * the pick and the menu answer before their opening click, because that click can sit in modal
 * loops until the pilot has dealt with them, and then click the destination. Trouble met while
 * polling goes into faults, while a refused order comes back as text, so a caller has to look at
 * both.
 */
#include "tests/support/autopilot.h"

#include "app/mainform.h"
#include "battle/battleform.h"
#include "commands/menuform.h"
#include "commands/selectform.h"
#include "movement/movement.h"
#include "state/gamestate.h"

#include <QtTest>

namespace tvr::test {

namespace {
// Polls of one modal window that the autopilot has no answer for before it gives up on it.
constexpr int kMaxIdlePolls = 2000;
} // namespace

Autopilot::Autopilot()
{
    // With ghei at 100 and attackButton enabled that button is taken; at 99, or with it disabled,
    // godAttackButton is.
    battleCommand = [](MenuForm2& m) {
        const GameState& g = state();
        return m.attackButton->isEnabled() && g.ghei[g.battlechara] >= 100 ? m.attackButton : m.godAttackButton;
    };
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

// A poll only looks; the answer runs as a queued call, since a timer does not tick again while its own
// handler runs, and an answer often opens the next modal window inside itself.
void Autopilot::poll()
{
    // Comes before the pending test, so checks also run while an answer is still queued.
    if (onPoll)
        onPoll();
    // Without this, polls between queueing an answer and its run would queue the same click again.
    if (m_pending)
        return;
    if (MenuForm2* m = menuform2().peek(); m && !m->isHidden() && m->isShownModally()) {
        // With maxTurns at 60, presses 1 to 60 follow battleCommand; from the 61st on, each one
        // records a fault and retreats.
        if (++turns > maxTurns) {
            faults << QStringLiteral("battle did not end after %1 turns").arg(maxTurns);
            return press(m->retreatButton);
        }
        return press(battleCommand(*m));
    }
    if (SelectForm* s = selectform().peek(); s && !s->isHidden() && s->isShownModally()) {
        // The range test guards the index. A pick of 0, or a god whose icon is hidden, falls
        // through to giveUp.
        if (pick >= 1 && pick <= 6 && !s->icon[std::size_t(pick)]->isHidden())
            return later([icon = QPointer<Sprite>(s->icon[std::size_t(pick)])] {
                if (icon)
                    icon->click();
            });
        return giveUp(QStringLiteral("selection window without god %1").arg(pick), [] { selectform().unload(); });
    }
    if (MenuForm* m = menuform().peek(); m && !m->isHidden() && m->isShownModally()) {
        // The exchange empties menuAnswer before the answer runs, so a command window opened by
        // that answer does not get the same press again.
        if (menuAnswer)
            return later(std::exchange(menuAnswer, {}));
        if (menuFallback)
            return later(menuFallback);
        return giveUp(QStringLiteral("command window without an answer"), [] { menuform().unload(); });
    }
    // An empty result does not count towards giving up; the pilot just looks again at the next
    // poll.
    if (otherWindows)
        if (std::function<void()> answer = otherWindows())
            return later(std::move(answer));
}

void Autopilot::press(AniButton* button)
{
    // The button may be destroyed between the poll and the queued call; the QPointer is null then
    // and the press is dropped.
    later([b = QPointer<AniButton>(button)] {
        if (b)
            b->click();
    });
}

void Autopilot::later(std::function<void()> answer)
{
    m_idle = 0;
    m_pending = true;
    QMetaObject::invokeMethod(this, [this, answer = std::move(answer)] {
        // Cleared before the answer, not after: the answer may enter another modal loop, and polls
        // inside it must be free to queue the click that ends it.
        m_pending = false;
        answer();
    }, Qt::QueuedConnection);
}

void Autopilot::giveUp(const QString& why, std::function<void()> close)
{
    // Polls 1 to 1999 only count; the 2000th records the fault and closes the window. The count is
    // shared by the windows and goes back to 0 whenever an answer is queued.
    if (++m_idle < kMaxIdlePolls)
        return;
    faults << why;
    later(std::move(close));
}

void watchContacts(MainForm& f, Autopilot& pilot, ContactWatch watch)
{
    // Each wrapper keeps a copy of the hook it replaces and calls it last, so the watcher runs
    // before the battle opens. The pilot is held by reference and must outlive the hooks; a second
    // call wraps the first.
    Movement::Hooks& h = f.movement->hooks;
    h.battle = [&pilot, watch, battle = h.battle](int god, int mons, int chip) {
        pilot.turns = 0;
        if (watch.battle)
            watch.battle(god, mons, chip);
        battle(god, mons, chip);
    };
    h.bossBattle = [&pilot, watch, boss = h.bossBattle](int god, int chip) {
        pilot.turns = 0;
        if (watch.bossBattle)
            watch.bossBattle(god, chip);
        boss(god, chip);
    };
    h.castleTaken = [watch, taken = h.castleTaken] {
        if (watch.castleTaken)
            watch.castleTaken();
        taken();
    };
}

void clickTarget(MainForm& f, const QString& target)
{
    // The numbered names have four letters before the number, so "town3" gives town[3]. Text that
    // matches no name must hold two numbers with a comma between them.
    if (target.startsWith(QLatin1String("town"))) {
        emit f.town[std::size_t(target.mid(4).toInt())]->pressed(QPoint(1, 1));
    } else if (target == QLatin1String("dcastle")) {
        emit f.dcastle->pressed(QPoint(1, 1));
    } else if (target.startsWith(QLatin1String("mons"))) {
        f.mons[std::size_t(target.mid(4).toInt())]->click();
    } else if (target.startsWith(QLatin1String("boss"))) {
        const int stage = target.mid(4).toInt();
        (stage == 1 ? f.bal : stage == 2 ? f.bel : f.sat)->click();
    } else {
        const QStringList xy = target.split(QLatin1Char(','));
        emit f.map->clicked(QPoint(xy[0].toInt(), xy[1].toInt()));
    }
}

namespace {

// The click that opens the command window, then the destination; the pilot answers the windows between.
QString order(MainForm& f, Autopilot& pilot, int god, const QString& target, const std::function<void()>& opener,
              const std::function<void()>& waiting)
{
    pilot.pick = god;
    opener();
    // Once the opener returns, endwait 1 with this god in movechara shows that the windows led to
    // a destination wait; clicking without it would test something else.
    if (state().endwait != 1 || state().movechara != god)
        return QStringLiteral("god %1 not waiting for a destination (endwait %2, movechara %3)")
            .arg(god).arg(state().endwait).arg(state().movechara);
    if (waiting)
        waiting();
    clickTarget(f, target);
    if (state().endwait != 0)
        return QStringLiteral("the destination %1 of god %2 was not taken").arg(target).arg(god);
    return QString();
}

} // namespace

QString sortie(MainForm& f, Autopilot& pilot, int god, const QString& target, const std::function<void()>& waiting)
{
    // Set before the castle is clicked, since the pilot needs the answer while that click is still
    // in progress.
    pilot.menuAnswer = [] { menuform().get().Command1->click(); };
    return order(f, pilot, god, target, [&f] { f.gcastle->click(); }, waiting);
}

QString redirect(MainForm& f, Autopilot& pilot, int god, const QString& target, const std::function<void()>& waiting)
{
    pilot.menuAnswer = [] { menuform().get().Command3->click(); };
    return order(f, pilot, god, target, [&f, god] { f.god2[std::size_t(god)]->click(); }, waiting);
}

int enterDecidedBattle()
{
    BattleForm* b = battleform().peek();
    if (!b || b->bresult() == 0)
        return 0;
    // Read before the key press, as Enter lets the battle window move on from the result.
    const int result = b->bresult();
    QTest::keyClick(b, Qt::Key_Return);
    return result;
}

} // namespace tvr::test
