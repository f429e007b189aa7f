// The movement ticks of the six gods and the ten demon units, with detours, arrival, contact, the demons'
// choice of targets and the fall of the gods' castle.
#pragma once

#include "state/gamestate.h"

#include <array>
#include <functional>

namespace tvr {

class MainForm;
class Sprite;
class GameTimer;

// ---- Rules of a step that need no window

// Direction codes: 0 none, 1 up, 2 down, 3 left, 4 right.
enum Dir { DirNone = 0, DirUp = 1, DirDown = 2, DirLeft = 3, DirRight = 4 };

// A unit stands on a cell corner when both coordinates, rounded, are multiples of 32.
bool onCorner(double left, double top);

// A unit standing outside the 960 x 960 map (a beaten god at (-32, -32), a parked unit at 992): its
// cell has no terrain, so its tick must read none.
bool offMap(double left, double top);

// The direction a unit wants this tick: axis order 0 tries the horizontal axis first, 1 the vertical.
int wantedDirection(double left, double top, int endx, int endy, int axis);

// B is close to A when less than 32 pixels apart on both axes.
bool isClose(double ax, double ay, double bx, double by);

// Whether x lies exactly half-way between the demons' castle and the destination on either axis (squares
// compared in floating point, as the re-targeting has always done).
bool halfway(double castleLeft, double castleTop, double destx, double desty, double x, double y);

// The end point of a destination click: the corner of the 32-pixel cell at or above-left of v (toward
// zero for negative values).
int snapToCell(double v);

// The eight detour scans on the game state. The god scans (checkmove1 down closed, 2 up, 3 right, 4 left)
// work through moveenabled and write gdir(k); the demon twins through moveenabled2 and ddir(i). cindex is
// left at the last cell examined; the unit's delay and its side's flags end as computed for the start cell.
void checkmove1(GameState& g, int& cindex, int k);
void checkmove2(GameState& g, int& cindex, int k);
void checkmove3(GameState& g, int& cindex, int k);
void checkmove4(GameState& g, int& cindex, int k);
void dcheckmove1(GameState& g, int& cindex, int i);
void dcheckmove2(GameState& g, int& cindex, int i);
void dcheckmove3(GameState& g, int& cindex, int i);
void dcheckmove4(GameState& g, int& cindex, int i);

// ---- The ticks on the main window's images and timers

class Movement {
public:
    explicit Movement(MainForm& f);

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

    // What a contact and a taken castle hand over to. The game opens the battle window and the game-over
    // screen; tests put recorders here.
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

    MainForm& m_f;
};

} // namespace tvr
