/*
 * Computes and applies troop resupply and shop purchases for god nowchara, straight on the
 * GameState passed in. The limit functions tell the windows what to offer, and resupply and
 * purchase apply limits of their own again, so a count too large is cut down rather than trusted.
 */
#include "commands/trade.h"

#include <algorithm>

namespace tvr::trade {

namespace {

// Groups the reserve of god k can give: whole hundreds, none from a reserve below 0.
int reserveGroups(const GameState& g, int k)
{
    return int(floorInt(g.gmhei[k] / 100.0));
}

// The most units of a kind that could be bought now, 0 when none.
int mostThatFits(const GameState& g, int mode)
{
    const int byGold = g.ggold / price(mode);
    // Soldiers are bounded by the 16-bit reserve: with 32000 held, 767 remain up to 32767, which
    // is 7 groups.
    const int room = mode == 1 ? kMaxPotions - potionsHeld(g) : int((kI16Max - g.gmhei[g.nowchara]) / 100);
    return std::max(0, std::min(byGold, room));
}

} // namespace

int heiroom(const GameState& g)
{
    const int k = g.nowchara;
    return int(g.gcarry[k] - floorInt(g.ghei[k] / 100.0));
}

int heilimit(const GameState& g)
{
    // The result is 1 even for a full troop or an empty reserve; resupply then moves nothing.
    return std::max(1, std::min(heiroom(g), reserveGroups(g, g.nowchara)));
}

HeiButtons heiButtons(const GameState& g, int heicount)
{
    return { heicount < heilimit(g), heicount > 1, heiroom(g) >= 2 };
}

void resupply(GameState& g, int n)
{
    const int k = g.nowchara;
    if (heiroom(g) <= 0 || n <= 0)
        return;
    // The reserve caps the move: 5 groups from a reserve of 320 move 320 soldiers, not 500.
    const long long moved = std::min<long long>(100LL * n, std::max<long long>(g.gmhei[k], 0));
    g.gmhei[k] = sat16(g.gmhei[k] - moved);
    g.ghei[k] = sat16(std::min<long long>(g.ghei[k] + moved, 100LL * g.gcarry[k]));
}

int price(int mode)
{
    return mode == 1 ? 1000 : 100;
}

int potionsHeld(const GameState& g)
{
    return std::clamp(int(g.gitem[g.nowchara]), 0, kMaxPotions);
}

bool fits(const GameState& g, int mode, int n)
{
    return n >= 1 && n <= mostThatFits(g, mode);
}

int purchase(GameState& g, int mode, int count)
{
    const int k = g.nowchara;
    const int bought = std::clamp(count, 0, mostThatFits(g, mode));
    if (bought == 0)
        return 0;
    if (mode == 1)
        g.gitem[k] = i16(potionsHeld(g) + bought);
    else
        g.gmhei[k] = sat16(g.gmhei[k] + 100LL * bought);
    g.ggold = sat16(g.ggold - 1LL * bought * price(mode));
    return bought;
}

} // namespace tvr::trade
