// Moving a game between the running field and a slot of the settings store.
#include "save/slots.h"

#include "fieldview/fieldview.h"
#include "movement/steps.h"
#include "movement/terrain.h"
#include "platform/settings.h"

#include <algorithm>

namespace tvr {

namespace {

SlotLookup storeLookup(int slot)
{
    // The slot is read from the file once, as a whole.
    const QHash<QString, QString> values = getSection(kSaveApp, slotSection(slot));
    return [values](const QString& key, const QString& def) { return values.value(key, def); };
}

// The corner a walker between two corners last left, on one axis: the one behind it, away from its goal.
int cornerBehind(double pos, int goal)
{
    const int v = int(roundEven(pos));
    const int below = v - ((v % 32) + 32) % 32;
    const int corner = (v != below && goal < v) ? below + 32 : below;
    return std::clamp(corner, 0, 928);
}

} // namespace

FieldUnits fieldUnitsOf(const FieldView& f)
{
    FieldUnits u;
    auto take = [](const Sprite* s) { return FieldUnits::Unit { s->left(), s->top(), s->shown() }; };
    for (int k = 1; k <= 6; ++k)
        u.god[std::size_t(k)] = take(f.god2[std::size_t(k)]);
    for (int i = 0; i <= 9; ++i)
        u.mons[std::size_t(i)] = take(f.mons[std::size_t(i)]);
    u.bal = take(f.bal);
    u.bel = take(f.bel);
    u.sat = take(f.sat);
    u.mapx = f.map->left();
    u.mapy = f.map->top();
    return u;
}

void putFieldUnits(FieldView& f, const FieldUnits& u)
{
    auto put = [](Sprite* s, const FieldUnits::Unit& v) {
        s->setPos(v.x, v.y);
        s->setVisible(v.shown);
    };
    for (int k = 1; k <= 6; ++k)
        put(f.god2[std::size_t(k)], u.god[std::size_t(k)]);
    for (int i = 0; i <= 9; ++i)
        put(f.mons[std::size_t(i)], u.mons[std::size_t(i)]);
    put(f.bal, u.bal);
    put(f.bel, u.bel);
    put(f.sat, u.sat);
    // The reader only takes offsets on the scroll grid, which are whole pixels.
    f.map->move(int(u.mapx), int(u.mapy));
}

bool writeSlot(int slot, QString* why)
{
    FieldView& f = fieldview();
    const SaveRecord rec = buildSaveRecord(slot, state(), fieldUnitsOf(f));
    return saveSettings(kSaveApp, slotSection(slot), rec, why);
}

void readSlot(int slot)
{
    FieldView& f = fieldview();
    GameState& g = state();
    // Whatever the event picture shows ends for good before the loaded game is put in place.
    f.endForLoad();
    g.ibentwait = 0;
    g.ibentcount = 0;
    f.ibentmap->hide();
    FieldUnits u = fieldUnitsOf(f);
    applySaveRecord(slot, storeLookup(slot), g, u);
    putFieldUnits(f, u);
}

i16 readSlotSavemode(int slot)
{
    return slotSavemode(storeLookup(slot));
}

// The gods share one set of neighbour flags, worked out at every corner a god passes, and a god between
// two corners steps only where they are open. A program that has just started has worked out none, so a
// god saved half-way along a cell would stand still until another god passed a corner. Work them out
// again from the corner each such walking god last left.
void flagsForGodsBetweenCorners(FieldView& f)
{
    const GameState& g = state();
    for (int k = 1; k <= 6; ++k) {
        const Sprite* god = f.god2[std::size_t(k)];
        if (!f.mtimer[std::size_t(k)]->enabled() || onCorner(god->left(), god->top()))
            continue;
        int cx = cornerBehind(god->left(), g.endx[k]);
        int cy = cornerBehind(god->top(), g.endy[k]);
        moveenabled(state(), getchipindex(cx, cy), k);
    }
}

} // namespace tvr
