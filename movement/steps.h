// The rules of one movement step that need no window.
#pragma once

#include "state/gamestate.h"

namespace tvr {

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

} // namespace tvr
