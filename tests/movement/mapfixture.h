// Small field maps drawn as text, for the movement rules and the field alike; they need no window.
#pragma once

#include "state/gamestate.h"

#include <QString>
#include <QStringList>

namespace tvr::test {

// Rows of the map from row 0 down, 30 characters each: '.' open ground (kind 1), 'f' forest (kind 4, 5000
// ms), 'h' hills (kind 17, 1000 ms), 'r' road (kind 34, 500 ms), '#' a cell holding no terrain (kind 0).
// Rows not given are open ground.
inline void drawMap(GameState& g, const QStringList& rows = {})
{
    for (int c = 1; c <= 900; ++c)
        g.mapchip[c] = 1;
    for (int r = 0; r < rows.size(); ++r) {
        const QString& row = rows[r];
        for (int col = 0; col < 30 && col < row.size(); ++col) {
            int kind = 1;
            switch (row[col].toLatin1()) {
            case 'f': kind = 4; break;
            case 'h': kind = 17; break;
            case 'r': kind = 34; break;
            case '#': kind = 0; break;
            default: break;
            }
            g.mapchip[col + r * 30 + 1] = i16(kind);
        }
    }
}

inline int cellOf(int col, int row)
{
    return col + row * 30 + 1;
}

} // namespace tvr::test
