// The movement tests on the main window: the text-drawn maps, a recorder of what contact and a taken castle
// hand over to, and a field cleared of every unit.
#pragma once

#include "app/mainform.h"
#include "movement/movement.h"
#include "state/gamestate.h"
#include "tests/movement/mapfixture.h"

#include <QVector>

namespace tvr::test {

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
