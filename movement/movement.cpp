/*
 * Moves gods and demon units one timer tick at a time and turns the result into arrivals, new
 * targets, battles or a lost castle. godtick and monstick each pack their unit into a Walker; walk
 * reads terrain at cell corners, steps if it can and flips the axis order, and the tick then
 * judges the new position. Delays and detours are kept per unit in GameState. A contact goes
 * through meet, which pauses the field before the battle hook is called.
 */
#include "movement/movement.h"

#include "fieldview/fieldview.h"
#include "movement/steps.h"
#include "movement/terrain.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "stages/stagesetup.h"

#include <cmath>

namespace tvr {

// ---- The ticks

struct Movement::Walker {
    Sprite* img;
    GameTimer* timer;
    int base;
    int endx;
    int endy;
    // Refers into mstate or dstate, so the flip made in walk lasts until the unit's next tick.
    int& axis;
    bool demon;
    int index;
};

Movement::Movement(FieldView& f)
    : m_f(f)
{
    // The battle and bossBattle hooks stay empty here. Calling an empty std::function throws, so
    // both must be set before a tick can make contact.
    hooks.castleTaken = [this] { m_f.gameover(1); };
}

int Movement::walk(Walker& w)
{
    GameState& g = state();
    const int s = w.axis;
    const double x = w.img->left();
    const double y = w.img->top();
    const bool corner = onCorner(x, y);
    int cell = 0;
    if (corner) {
        int cx = int(roundEven(x));
        int cy = int(roundEven(y));
        cell = getchipindex(cx, cy);
        if (w.demon)
            moveenabled2(g, cell, w.index);
        else
            moveenabled(g, cell, w.index);
        // The terrain call above must come first, as it writes the delay added here. The interval
        // then holds until the next corner.
        w.timer->setInterval(w.base + (w.demon ? g.dwait[w.index] : g.gwait[w.index]));
    }

    const int d = wantedDirection(x, y, w.endx, w.endy, s);
    if (d != DirNone) {
        // The side's shared flags: they may have been computed for another unit of the same side.
        auto open = [&](int dir) {
            switch (dir) {
            case DirUp: return (w.demon ? g.dupok : g.upok) == 1;
            case DirDown: return (w.demon ? g.ddownok : g.downok) == 1;
            case DirLeft: return (w.demon ? g.dleftok : g.leftok) == 1;
            default: return (w.demon ? g.drightok : g.rightok) == 1;
            }
        };
        auto detour = [&]() -> int { return w.demon ? g.ddir[w.index] : g.gdir[w.index]; };
        auto step = [&](int dir) {
            // Four steps of 8 pixels cross a 32-pixel cell. A size that does not divide 32 would
            // carry units past the corners where terrain and arrival are checked.
            static const int dx[5] = { 0, 0, 0, -8, 8 };
            static const int dy[5] = { 0, -8, 8, 0, 0 };
            w.img->setPos(x + dx[dir], y + dy[dir]);
        };
        if (open(d)) {
            if (detour() != d)
                step(d);
        } else {
            if (corner) {
                int c = cell;
                using Scan = void (*)(GameState&, int&, int);
                // Indexed by the closed direction, whose numbers are crossed with the scans':
                // DirUp is 1 but needs checkmove2.
                static const Scan godScans[5] = { nullptr, checkmove2, checkmove1, checkmove4, checkmove3 };
                static const Scan demonScans[5] = { nullptr, dcheckmove2, dcheckmove1, dcheckmove4, dcheckmove3 };
                (w.demon ? demonScans : godScans)[d](g, c, w.index);
            }
            // Read after the scan, which may have replaced the detour; a scan that finds nothing
            // leaves the old one. If that side is closed too, the unit waits in place.
            const int side = detour();
            if (d == DirUp || d == DirDown) {
                if (side == DirLeft && open(DirLeft))
                    step(DirLeft);
                else if (side == DirRight && open(DirRight))
                    step(DirRight);
            } else {
                if (side == DirUp && open(DirUp))
                    step(DirUp);
                else if (side == DirDown && open(DirDown))
                    step(DirDown);
            }
        }
    }
    w.axis = s == 0 ? 1 : 0;
    return s;
}

void Movement::godtick(int k)
{
    if (k < 1 || k > 6)
        return;
    GameState& g = state();
    Sprite* god = m_f.god2[std::size_t(k)];
    GameTimer* timer = m_f.mtimer[std::size_t(k)];
    // A beaten god waits at (-32, -32); a destination click or a rebuild may still start its timer.
    if (offMap(god->left(), god->top())) {
        timer->stop();
        return;
    }
    Walker w { god, timer, gbasewait[std::size_t(k)], g.endx[k], g.endy[k], mstate[std::size_t(k)], false, k };
    walk(w);
    // Arrival comes before contact: the pause marks only running timers, so a god that arrives and
    // meets an enemy in one tick is not restarted after the battle.
    if (onCorner(god->left(), god->top()))
        checkend(int(roundEven(god->left())), int(roundEven(god->top())), k);

    // Contact: the units in index order, then the stage's boss; the first hit alone is fought.
    for (int i = 0; i <= 9; ++i) {
        const Sprite* m = m_f.mons[std::size_t(i)];
        if (isClose(god->left(), god->top(), m->left(), m->top())) {
            hooks.battle(k, i, meet(m));
            return;
        }
    }
    if (const Sprite* b = m_f.boss(); b && isClose(god->left(), god->top(), b->left(), b->top()))
        hooks.bossBattle(k, meet(b));
}

void Movement::monstick(int i)
{
    if (i < 0 || i > 9)
        return;
    GameState& g = state();
    Sprite* m = m_f.mons[std::size_t(i)];
    GameTimer* timer = m_f.dtimer[std::size_t(i)];
    // A parked unit at 992 is outside the map: it is not shown and reads no terrain.
    if (offMap(m->left(), m->top())) {
        timer->stop();
        return;
    }
    m->show();
    Walker w { m, timer, g.dheispeed[i], g.dendx[i], g.dendy[i], dstate[std::size_t(i)], true, i };
    const int s = walk(w);
    // With the castle at left 640 and the target at 320, this holds at left 480 (160 squared on
    // both sides). It also holds everywhere if both share a column or row. Re-targeting comes
    // first, so arrival is tested against the new target.
    if (s == 0 && halfway(m_f.dcastle->left(), m_f.dcastle->top(), g.dendx[i], g.dendy[i], m->left(), m->top()))
        chengeend(i);
    if (onCorner(m->left(), m->top()))
        dcheckend(int(roundEven(m->left())), int(roundEven(m->top())), i);

    for (int k = 1; k <= 6; ++k) {
        const Sprite* god = m_f.god2[std::size_t(k)];
        // A beaten god at (-32, -32) does not touch a unit at (0, 0), because a distance of
        // exactly 32 is not close.
        if (isClose(god->left(), god->top(), m->left(), m->top())) {
            hooks.battle(k, i, meet(m));
            break;
        }
    }
    castlefall(i);
}

int Movement::meet(const Sprite* enemy)
{
    playCue(QStringLiteral("\\sound\\battle.wav"));
    m_f.stoptimer();
    // getchipindex snaps its arguments in place, hence the local copies. An enemy at (40, 64)
    // snaps to (32, 64) and gives cell 62.
    int cx = int(roundEven(enemy->left()));
    int cy = int(roundEven(enemy->top()));
    return getchipindex(cx, cy);
}

int Movement::countchara(double x, double y)
{
    GameState& g = state();
    int n = 0;
    for (int k = 1; k <= 6; ++k) {
        const Sprite* god = m_f.god2[std::size_t(k)];
        g.charahere[k] = (god->left() == x && god->top() == y) ? 1 : 0;
        n += g.charahere[k];
    }
    return n;
}

void Movement::checkend(int checkx, int checky, int checkchara)
{
    if (checkchara < 1 || checkchara > 6)
        return;
    GameState& g = state();
    if (checkx != g.endx[checkchara] || checky != g.endy[checkchara])
        return;
    playCue(QStringLiteral("\\sound\\ok.wav"));
    g.gdir[checkchara] = 0;
    m_f.mtimer[std::size_t(checkchara)]->stop();
    m_f.talkset4(godName[std::size_t(checkchara)] + QStringLiteral("が目的地に到着しました"), 12, 12);
}

void Movement::dcheckend(int checkx, int checky, int checkchara)
{
    if (checkchara < 0 || checkchara > 9)
        return;
    GameState& g = state();
    if (checkx != g.dendx[checkchara] || checky != g.dendy[checkchara])
        return;
    g.ddir[checkchara] = 0;
    m_f.dtimer[std::size_t(checkchara)]->stop();
}

// Towns are tried in the order 1 to 5 and the first acceptable one wins; if none is, the old
// target stays.
void Movement::chengeend(int mindex)
{
    if (mindex < 0 || mindex > 9)
        return;
    GameState& g = state();
    for (int t = 1; t <= 5; ++t) {
        // One draw per town examined, whether or not it is needed.
        const int k = int(floorInt(rnd() * 5)) + 1;
        const Sprite* tw = m_f.town[std::size_t(t)];
        bool held = false;
        for (int j = 1; j <= 6; ++j) {
            const Sprite* god = m_f.god2[std::size_t(j)];
            held = held || (god->left() == tw->left() && god->top() == tw->top());
        }
        // A town held by a god is passed over unless k is 1, which takes a draw below 0.2.
        if (k != 1 && held)
            continue;
        int n = 0;
        // A unit standing in the town it also heads for counts twice, so two such units already
        // make 4 and close the town.
        for (int j = 0; j <= 9; ++j) {
            const Sprite* m = m_f.mons[std::size_t(j)];
            if (m->left() == tw->left() && m->top() == tw->top())
                ++n;
            if (g.dendx[j] == tw->left() && g.dendy[j] == tw->top())
                ++n;
        }
        g.mintown[t] = i16(n);
        if (n < 4) {
            g.dendx[mindex] = toI16(tw->left());
            g.dendy[mindex] = toI16(tw->top());
            return;
        }
    }
}

void Movement::castlefall(int i)
{
    const Sprite* m = m_f.mons[std::size_t(i)];
    if (m->left() != m_f.gcastle->left() || m->top() != m_f.gcastle->top())
        return;
    const StageSetup* s = stagesetup(state().stageno);
    if (!s)
        return;
    // One god exactly on the castle's cell, even a hidden one, is enough to prevent the fall.
    if (countchara(s->gcastle.x(), s->gcastle.y()) == 0)
        hooks.castleTaken();
}

} // namespace tvr
