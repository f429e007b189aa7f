// What each of the three stages is made of: the places of castles and towns, the first view, the boss and
// the demon troops' draws; and the stage files' reader.
#pragma once

#include "state/gamestate.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace tvr {

struct StageSetup {
    QPoint gcastle;
    std::array<QPoint, 6> town; // 1..5
    QPoint dcastle;
    QPoint view;                // map Left, Top
    i16 daccount, bossHp, bossStr, bossDef, bossInt;
    int speedSpread;            // S
    int troopBase;              // B
    int unitsInPlay;            // units 0 .. unitsInPlay-1 move; the others are parked
};

// Stage 1..3; nullptr for any other number.
const StageSetup* stagesetup(int stage);

// The troop draw t of a stage from one uniform draw r.
int troopDraw(int stage, double r);

// Where a demon unit or boss waits while it is not in play: outside the map.
constexpr int kParked = 992;

// Reads the 900 terrain kinds of a stage file: whole numbers separated by commas, spaces or line breaks in
// any mix; values after the 900th are ignored. Fewer than 900, or a word that is no 16-bit whole number,
// is an error, described in *error.
std::optional<std::array<i16, 900>> parseStageFile(const QByteArray& text, QString* error);

// Where kind k's tile lies on the tile sheet (kinds above 37, and below 1, take kind 1's tile).
QRect tileRect(int kind);

} // namespace tvr
