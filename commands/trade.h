// The rules of the resupply and purchase windows without any window: how many groups of 100 soldiers god
// nowchara's troop can take from its reserve, what potions and soldiers cost in a town and how many can be
// bought, and what OK moves. The windows only show the counts and buttons these give.
#pragma once

#include "state/gamestate.h"

namespace tvr::trade {

// ---- Troop resupply: reserve soldiers of god nowchara into its troop, in groups of 100

// Groups that still fit into the troop: gcarry hundred less the troop, a partly filled last group counted as
// used (2950 soldiers under leadership 30 leave room for one).
int heiroom(const GameState& g);
// The most groups the count may reach: what fits and what the reserve holds, at least one.
int heilimit(const GameState& g);

struct HeiButtons {
    bool up = false;   // ↑
    bool down = false; // ↓
    bool max = false;  // MAX; OK and CANCEL always act
};
// The buttons of the resupply window with `heicount` groups chosen.
HeiButtons heiButtons(const GameState& g, int heicount);

// OK with n groups chosen: they leave the reserve and join the troop; what the last group brings beyond the
// capacity is lost. A full troop takes nothing, and a reserve gives no more soldiers than it holds.
void resupply(GameState& g, int n);

// ---- Shops: potions (mode 1) and groups of 100 soldiers (mode 2) for god nowchara

constexpr int kMaxPotions = 4; // what a god can carry, and the icons the status panel has

// What one unit costs: a potion 1000 gold, a group of soldiers 100.
int price(int mode);
// Potions the god holds as the shop counts them: a saved game may carry a number outside 0 to 4.
int potionsHeld(const GameState& g);
// Whether n units could be bought now: the gold covers them, a god holds at most four potions, and the
// reserve, a 16-bit number, still holds the soldiers.
bool fits(const GameState& g, int mode, int n);

// OK with `count` units chosen: the god takes the potions or the soldiers, and the party pays for them. Only
// what fits is bought and paid for; the units bought come back.
int purchase(GameState& g, int mode, int count);

} // namespace tvr::trade
