// Cells of the field map, the delay of their terrain and which neighbours may be entered.
#pragma once

#include "state/gamestate.h"

namespace tvr {

// Extra milliseconds that a unit standing on a cell of this kind waits before its next step.
int chipwait(int kind);

// Snaps (cx, cy) down to their cell corner (toward zero for negative values) and gives the cell index,
// column + row * 30 + 1; points off the map give indexes outside 1..900.
int getchipindex(int& cx, int& cy);

// Terrain delay of god k (1..6) on cell cindex and the gods' shared neighbour flags; a cell outside
// 1..900 changes nothing.
void moveenabled(GameState& g, int cindex, int k);
// The same for demon unit i (0..9) and the demons' flags.
void moveenabled2(GameState& g, int cindex, int i);

} // namespace tvr
