// Plays the game through its real windows: an autopilot that answers every modal window from inside its
// own loop, and the orders a player gives by clicking. Shared by the whole-game check and the soak.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace tvr {
class AniButton;
class MainForm;
class MenuForm2;
} // namespace tvr

namespace tvr::test {

// Answers every modal window from inside its loop. It polls on a zero timer, so it is armed before any
// loop starts and answers loops nested in loops (the battle menu inside a movement tick inside a click).
class Autopilot : public QObject {
public:
    // The battle menu: the command to press this turn. By default the troop attack while the god has a
    // troop to lead and the enemy troop still stands, the god's own attack after.
    std::function<AniButton*(MenuForm2&)> battleCommand;
    std::function<void()> menuAnswer; // the command window: the next press, used once
    // The command window when no answer is set (none: the autopilot gives up on it after a while).
    std::function<void()> menuFallback;
    // Any other modal window (the resupply, shop and purchase windows): gives the answer for the one that
    // is open, or nothing when the autopilot should go on looking.
    std::function<std::function<void()>()> otherWindows;
    // Runs at every poll, inside whatever modal loop is open (checks of the state go here).
    std::function<void()> onPoll;
    int pick = 0;      // the selection window: the god to pick
    int maxTurns = 60; // a battle runs a few turns at most; far more means the battle window lost its way
    QStringList faults;
    int turns = 0;     // of the battle now open

    Autopilot();

    // Presses a button from the event loop, after the poll that chose it has returned.
    void press(AniButton* button);

private:
    void poll();
    void later(std::function<void()> answer);
    void giveUp(const QString& why, std::function<void()> close);
    QTimer m_timer;
    int m_idle = 0;
    bool m_pending = false;
};

// Battles hand over to the battle window through the movement hooks; these wrap them so a test sees each
// contact (the turn count of the pilot starts again at each).
struct ContactWatch {
    std::function<void(int god, int mons, int chip)> battle;
    std::function<void(int god, int chip)> bossBattle;
    std::function<void()> castleTaken;
};
void watchContacts(MainForm& f, Autopilot& pilot, ContactWatch watch);

// A destination as a player clicks it: "townN" for town N, "dcastle" for the demons' castle, "monsN" for
// demon unit N, "bossN" for the boss of stage N, or "x,y" for a point of the map.
void clickTarget(MainForm& f, const QString& target);

// Orders through the real handlers. A sortie: the castle, 出陣, the god's icon, then the destination.
// A redirect: the god on the field, 移動 (through the selection window when gods share its cell), the
// destination. `waiting` runs while the order waits for its destination click (a player scrolling the map,
// say). Both give an empty text when the order was taken, else what went wrong.
QString sortie(MainForm& f, Autopilot& pilot, int god, const QString& target,
               const std::function<void()>& waiting = {});
QString redirect(MainForm& f, Autopilot& pilot, int god, const QString& target,
                 const std::function<void()>& waiting = {});

// A battle that is decided waits for its Enter: this presses it and gives the result that waited (0 when
// no battle waited).
int enterDecidedBattle();

} // namespace tvr::test
