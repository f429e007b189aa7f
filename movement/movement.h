// The movement ticks of the six gods and the ten demon units, with detours, arrival, contact, the demons'
// choice of targets and the fall of the gods' castle.
#pragma once

#include "movement/steps.h"
#include "state/gamestate.h"

#include <array>
#include <functional>

namespace tvr {

class FieldView;
class Sprite;
class GameTimer;

// ---- The ticks on the field's images and timers

class Movement {
public:
    explicit Movement(FieldView& f);

    void godtick(int k);   // timer of god k (1..6)
    void monstick(int i);  // timer of demon unit i (0..9)

    // Gods standing exactly on (x, y), shown or hidden; marks them in charahere.
    int countchara(double x, double y);

    void checkend(int checkx, int checky, int checkchara);
    void dcheckend(int checkx, int checky, int checkchara);
    // Demon unit mindex picks a new target town, preferring undefended ones that fewer than four units
    // hold or head for.
    void chengeend(int mindex);

    // Axis order of each god (1..6) and demon unit (0..9): 0 horizontal first, 1 vertical first. Flipped
    // by every tick, never reset, not saved.
    std::array<int, 7> mstate {};
    std::array<int, 10> dstate {};

    // What a contact and a taken castle hand over to: the main window opens the battle window, and the
    // game-over screen comes through the field view; tests put recorders here.
    struct Hooks {
        std::function<void(int god, int mons, int chip)> battle;
        std::function<void(int god, int chip)> bossBattle;
        std::function<void()> castleTaken;
    };
    Hooks hooks;

private:
    struct Walker;
    // Steps 2 to 5 of a tick (terrain, wanted direction, step, flip); returns the axis order used.
    int walk(Walker& w);
    void castlefall(int i);
    // A contact: the battle cue and the whole field paused before the battle opens. Gives the battle's
    // cell, the one under the demon unit or boss met.
    int meet(const Sprite* enemy);

    FieldView& m_f;
};

} // namespace tvr
