#include "movement/terrain.h"

#include <cmath>

namespace tvr {

int chipwait(int kind)
{
    if ((kind >= 4 && kind <= 12) || (kind >= 15 && kind <= 16) || (kind >= 23 && kind <= 24) || kind == 26)
        return 5000;
    if ((kind >= 17 && kind <= 22) || kind == 25 || kind == 33)
        return 1000;
    if (kind == 34)
        return 500;
    return 0;
}

int getchipindex(int& cx, int& cy)
{
    cx = cx - (cx % 32);
    cy = cy - (cy % 32);
    return int(std::nearbyint(cx / 32.0 + 1 + (30.0 * cy) / 32.0));
}

namespace {

bool enterable(int kind)
{
    return kind >= 1 && kind <= 37;
}

// One side's four flags from cell cindex. A neighbour that holds no terrain kind (only a bad stage file
// can put one there) is closed like the map's edge, rather than keeping a flag worked out for another unit.
void neighbours(const GameState& g, int cindex, i16& up, i16& down, i16& left, i16& right)
{
    up = cindex > 30 && enterable(g.mapchip[cindex - 30]) ? 1 : 0;
    down = cindex <= 870 && enterable(g.mapchip[cindex + 30]) ? 1 : 0;
    left = cindex % 30 != 1 && enterable(g.mapchip[cindex - 1]) ? 1 : 0;
    right = cindex % 30 != 0 && enterable(g.mapchip[cindex + 1]) ? 1 : 0;
}

} // namespace

void moveenabled(GameState& g, int cindex, int k)
{
    if (cindex < 1 || cindex > 900)
        return;
    g.gwait[k] = i16(chipwait(g.mapchip[cindex]));
    neighbours(g, cindex, g.upok, g.downok, g.leftok, g.rightok);
}

void moveenabled2(GameState& g, int cindex, int i)
{
    if (cindex < 1 || cindex > 900)
        return;
    g.dwait[i] = i16(chipwait(g.mapchip[cindex]));
    neighbours(g, cindex, g.dupok, g.ddownok, g.dleftok, g.drightok);
}

} // namespace tvr
