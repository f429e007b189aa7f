// The command window as the slot menu: the slot layout and the save and load of slots 0..3.
#include "commands/menuform.h"

#include "app/mainform.h"
#include "app/startform.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "save/slots.h"
#include "story/sceneengine.h"

#include <algorithm>

namespace tvr {

namespace {

SlotLookup storeLookup(int slot)
{
    // The slot is read from the file once, as a whole.
    const QHash<QString, QString> values = getSection(kSaveApp, slotSection(slot));
    return [values](const QString& key, const QString& def) { return values.value(key, def); };
}

// Said in place of "セーブしました" when the store would not take the slot.
const QString kSaveFailed = QStringLiteral("セーブできませんでした");

// The corner a walker between two corners last left, on one axis: the one behind it, away from its goal.
int cornerBehind(double pos, int goal)
{
    const int v = int(roundEven(pos));
    const int below = v - ((v % 32) + 32) % 32;
    const int corner = (v != below && goal < v) ? below + 32 : below;
    return std::clamp(corner, 0, 928);
}

// The gods share one set of neighbour flags, worked out at every corner a god passes, and a god between
// two corners steps only where they are open. A program that has just started has worked out none, so a
// god saved half-way along a cell would stand still until another god passed a corner. Work them out
// again from the corner each such walking god last left.
void flagsForGodsBetweenCorners(MainForm& f)
{
    const GameState& g = state();
    for (int k = 1; k <= 6; ++k) {
        const Sprite* god = f.god2[std::size_t(k)];
        if (!f.mtimer[std::size_t(k)]->enabled() || onCorner(god->left(), god->top()))
            continue;
        int cx = cornerBehind(god->left(), g.endx[k]);
        int cy = cornerBehind(god->top(), g.endy[k]);
        f.moveenabled(f.getchipindex(cx, cy), k);
    }
}

} // namespace

FieldUnits fieldUnitsOf(const MainForm& f)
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

void putFieldUnits(MainForm& f, const FieldUnits& u)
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

bool writeSlot(int slot)
{
    MainForm& f = mainform();
    const SaveRecord rec = buildSaveRecord(slot, state(), fieldUnitsOf(f));
    return saveSettings(kSaveApp, slotSection(slot), rec);
}

void readSlot(int slot)
{
    MainForm& f = mainform();
    GameState& g = state();
    // Whatever the event picture shows ends for good before the loaded game is put in place.
    f.scenes->endForLoad();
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

void MenuForm::setbutton4()
{
    GameState& g = state();
    if (g.datamode == QLatin1String("load")) {
        for (int k = 0; k <= 3; ++k)
            g.savemode[k] = readSlotSavemode(k);
        for (int k = 0; k <= 3; ++k)
            databutton[std::size_t(k)]->setEnabled(g.savemode[k] != 0);
    }
    static const int tops[5] = { 10, 35, 60, 85, 110 };
    for (int i = 0; i < 5; ++i)
        databutton[std::size_t(i)]->setTopPx(tops[i]);
    Command7->hide();
}

void MenuForm::savedata0() { writeSlot(0); }
void MenuForm::savedata1() { writeSlot(1); }
void MenuForm::savedata2() { writeSlot(2); }
void MenuForm::savedata3() { writeSlot(3); }
void MenuForm::loaddata0() { readSlot(0); }
void MenuForm::loaddata1() { readSlot(1); }
void MenuForm::loaddata2() { readSlot(2); }
void MenuForm::loaddata3() { readSlot(3); }

void MenuForm::databuttonClick(int index)
{
    GameState& g = state();
    MainForm& f = mainform();
    if (index == 4) {
        playCue(QStringLiteral("\\sound\\cancel.wav"));
        if (g.titleload == 1) {
            g.titleload = 0;
            menuform().unload();
            // Runs nested: everything chosen on the title screen happens before this press returns.
            startform().get().showModal();
            return;
        }
        f.talkset4(QString(), 16, 16);
        f.settimer();
        menuform().unload();
        return;
    }
    if (index < 0 || index > 3)
        return;
    const int slot = index;
    g.titleload = 0;
    playCue(QStringLiteral("\\sound\\ok.wav"));
    if (g.datamode == QLatin1String("save")) {
        const i16 before = g.savemode[slot];
        g.savemode[slot] = 1;
        // The writers are one operation for four slots; it is called directly for its result.
        if (writeSlot(slot)) {
            f.talkset4(QStringLiteral("セーブしました"), 16, 16);
        } else {
            g.savemode[slot] = before;
            f.talkset4(kSaveFailed, 16, 16);
        }
        return;
    }
    if (g.datamode == QLatin1String("load")) {
        switch (slot) {
        case 0: loaddata0(); break;
        case 1: loaddata1(); break;
        case 2: loaddata2(); break;
        default: loaddata3(); break;
        }
        for (int k = 1; k <= 6; ++k)
            g.gspeed[k] = gbasewait[std::size_t(k)];
        menuform().unload();
        f.setmap2(g.stageno);
        flagsForGodsBetweenCorners(f);
    }
}

} // namespace tvr
