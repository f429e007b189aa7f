#include "state/gamestate.h"

#include <QtGlobal>

namespace tvr {

void reportOutOfRange(int index, int lo, int hi)
{
    qCritical("game state: index %d outside %d..%d", index, lo, hi);
}

namespace {
GameState* g_state = new GameState; // the one record of the game, kept for the whole run and never freed
}

GameState& state()
{
    return *g_state;
}

void resetStateForTest()
{
    *g_state = GameState {};
}

// Row 0 is filler, so a god's number is its index.
const std::array<GodStats, 7> godstats { {
    { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 120, 130, 100, 130, 500, 30, 3000, 10, 10 },
    { 100, 130, 80, 150, 450, 30, 3000, 10, 10 },
    { 120, 130, 130, 80, 500, 50, 5000, 10, 10 },
    { 150, 100, 100, 80, 450, 50, 5000, 10, 10 },
    { 80, 80, 150, 150, 500, 40, 4000, 10, 10 },
    { 150, 130, 80, 100, 400, 30, 3000, 10, 10 },
} };

// ghp and gmhp both take the row's hp, so god 1 ends with 120 in each whatever it had lost; gmhei
// and gitem keep their values.
void writeGodstats(GameState& g)
{
    for (int k = 1; k <= 6; ++k) {
        const GodStats& s = godstats[std::size_t(k)];
        g.ghp[k] = s.hp;
        g.gmhp[k] = s.hp;
        g.gstr[k] = s.str;
        g.gdef[k] = s.def;
        g.gint[k] = s.intel;
        g.gspeed[k] = s.speed;
        g.gcarry[k] = s.carry;
        g.ghei[k] = s.hei;
        g.ghstr[k] = s.hstr;
        g.ghdef[k] = s.hdef;
    }
}

const std::array<const char*, 7> godKey { "", "elore", "dish", "gaea", "iguna", "nal", "gal" };
const std::array<QString, 7> godName { QString(), QStringLiteral("エロール"), QStringLiteral("ディッシュ"),
    QStringLiteral("ガイア"), QStringLiteral("イグナストス"), QStringLiteral("ナルティトー"),
    QStringLiteral("ガルシオン") };

} // namespace tvr
