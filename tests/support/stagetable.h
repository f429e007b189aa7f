// The three stages as the game's design lays them out, written down once for the tests so that no test takes
// a place or a boss value from the stage set-up it checks. Places are map pixels (left, top) of cell corners.
// Also the text of a stage file made up for a test. Qt Core alone: the tests of the stage rules use it too.
#pragma once

#include <QByteArray>
#include <QPoint>

namespace tvr::test {

struct StageRow {
    QPoint gcastle;
    QPoint town[6]; // 1..5
    QPoint dcastle;
    QPoint view;    // the map picture's left and top when the stage opens
    int daccount, bossHp, bossStr, bossDef, bossInt;
    int inPlay;     // demon units 0 .. inPlay - 1 set out; the others are parked
    int speedSpread; // S: a demon troop's base interval is 400 plus or minus 1..S
    int troopBase;   // B: a demon troop holds B plus the stage's troop draw
};

inline const StageRow kStages[4] = {
    {},
    { { 192, 32 }, { {}, { 224, 192 }, { 800, 192 }, { 192, 544 }, { 416, 832 }, { 768, 512 } }, { 800, 800 },
      { 10, 10 }, 20, 100, 90, 80, 30, 6, 200, 2000 },
    { { 64, 768 }, { {}, { 288, 768 }, { 864, 800 }, { 704, 544 }, { 96, 128 }, { 800, 224 } }, { 832, 32 },
      { 10, -630 }, 25, 200, 100, 90, 30, 8, 150, 3000 },
    { { 832, 64 }, { {}, { 192, 896 }, { 864, 832 }, { 192, 608 }, { 512, 640 }, { 96, 320 } }, { 64, 864 },
      { -630, 10 }, 30, 500, 100, 90, 100, 10, 100, 4000 },
};

// A stage file of count kinds, 1..37 in turn, with sep between them.
inline QByteArray stageFileText(int count, const char* sep = ",")
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += sep;
        out += QByteArray::number(i % 37 + 1);
    }
    return out;
}

} // namespace tvr::test
