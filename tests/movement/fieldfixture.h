// Small field maps drawn as text for the movement tests, and a recorder of what contact and a taken castle
// hand over to.
#pragma once

#include "app/mainform.h"
#include "movement/movement.h"
#include "state/gamestate.h"

#include <QString>
#include <QStringList>
#include <QVector>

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

struct ContactLog {
    struct Battle {
        int god, mons, chip;
        bool operator==(const Battle&) const = default;
    };
    QVector<Battle> battles;
    int castleTaken = 0;

    void attach(Movement& m)
    {
        m.hooks.battle = [this](int god, int mons, int chip) { battles.push_back({ god, mons, chip }); };
        m.hooks.bossBattle = [this](int god, int chip) { battles.push_back({ god, 10, chip }); };
        m.hooks.castleTaken = [this] { ++castleTaken; };
    }
};

// Puts every unit off the map, so that a test sees only the units it places.
inline void parkAll(MainForm& f)
{
    for (auto* m : f.mons)
        m->setPos(992, 992);
    for (auto* b : { f.bal, f.bel, f.sat })
        b->setPos(992, 992);
    for (int k = 1; k <= 6; ++k)
        f.god2[std::size_t(k)]->setPos(-32, -32);
    // Far enough that no walking unit ever stands half-way between it and a destination on the map.
    f.dcastle->setPos(5000, 5000);
}

} // namespace tvr::test
