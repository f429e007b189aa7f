// The save record: one slot of the settings store as 222 text keys, and the rules that turn the running
// game into those keys and back. Nothing here touches a window, so the record can be checked on its own;
// the slot menu moves the units' positions between the field map and FieldUnits.
#pragma once

#include "state/gamestate.h"

#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <functional>

namespace tvr {

// Where the units of the field map stand and whether they are shown; the record keeps these together with
// the game state.
struct FieldUnits {
    struct Unit {
        double x = 0;
        double y = 0;
        bool shown = false;
    };
    std::array<Unit, 7> god {};   // 1..6
    std::array<Unit, 10> mons {}; // 0..9
    Unit bal, bel, sat;
    double mapx = 10; // left and top of the map picture: the view's scroll offset
    double mapy = 10;
};

using SaveRecord = QList<QPair<QString, QString>>;

// Store addressing: application "tvr", slot k in section "userk".
extern const QString kSaveApp;
QString slotSection(int slot);

// The 222 key names in the order the writer writes and the reader reads them.
QStringList saveKeyNames();

// A demon unit's position snapped to its cell corner, per coordinate: round (ties to even), take the
// remainder by 32 with the dividend's sign, subtract it and round again. 808 -> 800, -10 -> 0, -32 -> -32.
double correctxy2Coord(double v);
// Stores the snapped (srcx, srcy) of demon unit `index` into dx and dy.
void correctxy2(GameState& g, double srcx, double srcy, int index);

// The writer: every key of slot `slot` from the game state and the field, in order. The demon units'
// positions are snapped into dx and dy between keys 144 and 145, the only change it makes to the state.
SaveRecord buildSaveRecord(int slot, GameState& g, const FieldUnits& u);

// The reader's source: the stored text of a key, or `def` when the slot has none.
using SlotLookup = std::function<QString(const QString& key, const QString& def)>;

// The reader: every key of slot `slot` into the game state and the field. A key that is missing, not in
// its text form, or outside what its field holds in play reads as the key's default: the two coordinates of
// a place together (on the map, or where beaten gods wait and parked units stand), and a value above its
// maximum (hit points, a troop within its leadership) as its default no higher than that maximum.
void applySaveRecord(int slot, const SlotLookup& lookup, GameState& g, FieldUnits& u);

// The "savemode" of a slot as the load menu sees it: 1 only for a slot that holds a saved game.
i16 slotSavemode(const SlotLookup& lookup);

} // namespace tvr
