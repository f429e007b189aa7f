// The rules of one movement step that need no window: corners, the wanted direction, closeness, the half-way
// test, the destination snap and the detour scans.
#include "movement/steps.h"

#include "movement/terrain.h"

#include <cmath>

namespace tvr {

// ---- Rules of a step

bool onCorner(double left, double top)
{
    return roundEven(left) % 32 == 0 && roundEven(top) % 32 == 0;
}

bool offMap(double left, double top)
{
    const long long x = roundEven(left);
    const long long y = roundEven(top);
    return x < 0 || y < 0 || x > 928 || y > 928;
}

int wantedDirection(double left, double top, int endx, int endy, int axis)
{
    auto horizontal = [&] { return left < endx ? DirRight : DirLeft; };
    auto vertical = [&] { return top < endy ? DirDown : DirUp; };
    if (axis == 0) {
        if (left != endx)
            return horizontal();
        if (top != endy)
            return vertical();
    } else {
        if (top != endy)
            return vertical();
        if (left != endx)
            return horizontal();
    }
    return DirNone;
}

bool isClose(double ax, double ay, double bx, double by)
{
    return bx > ax - 32 && ax + 32 > bx && by > ay - 32 && ay + 32 > by;
}

bool halfway(double castleLeft, double castleTop, double destx, double desty, double x, double y)
{
    const double cx = castleLeft - x;
    const double dx = destx - x;
    const double cy = castleTop - y;
    const double dy = desty - y;
    return cx * cx == dx * dx || cy * cy == dy * dy;
}

int snapToCell(double v)
{
    const long long r = roundEven(v);
    return int(r - r % 32);
}

// ---- Detour scans

namespace {

using Flag = i16 GameState::*;

// One scan for both sides: along the unit's row (a closed side up or down) or its column (left or right),
// first toward column 0 / row 0, then toward column 29 / row 29; the first examined cell whose tested flag
// is open decides. The cells passed on the way are not tested for being enterable.
template <bool Demon>
void detourScan(GameState& g, int& cindex, int who, Flag flag, bool alongRow)
{
    auto probe = [&](int c) {
        if constexpr (Demon)
            moveenabled2(g, c, who);
        else
            moveenabled(g, c, who);
    };
    auto found = [&](int start, int dir) {
        probe(start);
        if constexpr (Demon)
            g.ddir[who] = i16(dir);
        else
            g.gdir[who] = i16(dir);
    };
    const int start = cindex;
    if (alongRow) {
        while (cindex % 30 != 1) {
            --cindex;
            probe(cindex);
            if (g.*flag == 1)
                return found(start, DirLeft);
        }
    } else {
        while (cindex > 30) {
            cindex -= 30;
            probe(cindex);
            if (g.*flag == 1)
                return found(start, DirUp);
        }
    }
    probe(start);
    cindex = start;
    if (alongRow) {
        while (cindex % 30 != 0) {
            ++cindex;
            probe(cindex);
            if (g.*flag == 1)
                return found(start, DirRight);
        }
    } else {
        while (cindex <= 870) {
            cindex += 30;
            probe(cindex);
            if (g.*flag == 1)
                return found(start, DirDown);
        }
    }
    probe(start);
}

} // namespace

void checkmove1(GameState& g, int& cindex, int k) { detourScan<false>(g, cindex, k, &GameState::downok, true); }
void checkmove2(GameState& g, int& cindex, int k) { detourScan<false>(g, cindex, k, &GameState::upok, true); }
void checkmove3(GameState& g, int& cindex, int k) { detourScan<false>(g, cindex, k, &GameState::rightok, false); }
void checkmove4(GameState& g, int& cindex, int k) { detourScan<false>(g, cindex, k, &GameState::leftok, false); }
void dcheckmove1(GameState& g, int& cindex, int i) { detourScan<true>(g, cindex, i, &GameState::ddownok, true); }
void dcheckmove2(GameState& g, int& cindex, int i) { detourScan<true>(g, cindex, i, &GameState::dupok, true); }
void dcheckmove3(GameState& g, int& cindex, int i) { detourScan<true>(g, cindex, i, &GameState::drightok, false); }
void dcheckmove4(GameState& g, int& cindex, int i) { detourScan<true>(g, cindex, i, &GameState::dleftok, false); }

} // namespace tvr
