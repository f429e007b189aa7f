// The battle's rules without any window: the formulas of every exchange with their random draws, the
// tables of balloons, backgrounds, gold, penalties, respawns and retreats. The battle window resolves an
// exchange here first and animates what came out of it afterwards.
//
// Draws come from rnd() in the order the rules make them, also where a value goes unused, so a scripted
// source sees exactly the game's sequence. Every value that is kept is limited to the signed 16-bit range.
#pragma once

#include "state/gamestate.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace tvr::combat {

// ---- Single formulas (each names its draws in order)

struct TroopClash {
    i16 gdefpower = 0, ddefpower = 0;
    i16 ddamage = 0; // soldiers the demon troop loses
    i16 gdamage = 0; // soldiers the god's troop loses
};
// Troops against troops, both damages from the troops before the exchange. Draws: c1, k1, c2, k2.
TroopClash troopClash(int ghstr, int ghdef, int ghei, int dhstr, int dhdef, int dhei);

struct DuelBlows {
    i16 gdamage = 0; // the boss's coming blow on the god's hit points
    i16 ddamage = 0; // the god's blow on the boss's hit points
};
// The god's attack in the boss duel. Draws: a, b, k1, k2.
DuelBlows duelBlows(int dstr, int ddef, int gstr, int gdef);

// The god's blow on a troop, in soldiers. Draws: c, k.
i16 godBlowOnTroop(int gstr, int dhdef);
// A troop striking the god's hit points after the god's blow. Draws: a, k.
i16 troopStrikeBack(int dhei, int dhstr, int gdef);
// The special move on the boss's hit points. Draws: v, w.
i16 specialOnBoss(int gint, int gdef);
// The special move on a troop, in soldiers, at most 5000. Draw: d.
i16 specialOnTroop(int gint, int dhdef, int stage);
// The boss's blow after a potion. Draw: a.
i16 bossReply(int dstr, int gdef);
// A troop's reply after a potion to a god without soldiers, on its hit points. Draws: v, w.
i16 troopReplyBare(int dhstr, int dhei, int gdef);
struct ArmedReply {
    i16 gdefpower = 0;
    i16 gdamage = 0; // soldiers the god's troop loses
};
// A troop's reply after a potion to a god with soldiers. Draws: a, w.
ArmedReply troopReplyArmed(int ghdef, int ghei, int gdef, int dhstr, int dhei);

struct Respawn {
    int target = 1;  // 1..5 town, 6 the gods' castle
    i16 speed = 400; // dheispeed
    i16 troop = 0;   // dhei
};
// A beaten demon unit setting out again. Draws: target, speed spread, its sign, troop.
Respawn respawn(int stage);

// ---- Tables without draws

// Gold paid for a victory over a demon unit with `townmons` units standing on towns.
i16 victoryGold(int townmons);
// Changes of the gods' values when god `beaten` (1..6) has lost its battle.
void defeatPenalty(GameState& g, int beaten);
// The retreat's push toward the corner of the gods' castle, by stage (0, 0 outside 1..3).
QPoint retreatPush(int stage);
// A map coordinate kept on the 30 x 30 cells: 0 .. 928.
double clampToMap(double v);

struct Balloon {
    QString text;
    int x = 0; // left of the god's balloon; the boss's always stands at 16
};
// The HP balloons: nothing for a share below 0 or above 200 %, or for a maximum that is not positive.
std::optional<Balloon> godBalloon(int hp, int mhp);
std::optional<QString> bossBalloon(int hp, int mhp);

// Soldier icons shown for a troop: one per full 100, none below 100, at most the 50 a side has.
int iconCount(int soldiers);
// Battle background picture for a terrain kind, empty for a kind outside 1..37.
QString battleBackground(int kind);

// ---- The opening

// A contact opens a battle of god `god` (1..6) against demon unit `mons` (0..9, or 10 for the stage's boss and
// its own troop) on the cell `chip` under the enemy; `battlename` is the god's name (kept for any other god).
void meetEnemy(GameState& g, int god, int mons, int chip);
// A boss battle whose boss troop is gone (0 or below) opens as the duel; true when it does.
bool duelAtOpening(GameState& g);

// ---- The return to the field: where the units stand afterwards, without their images

// An image on the field map: its Left and Top in map pixels and whether it is shown.
struct Place {
    double x = 0, y = 0;
    bool shown = false;
};

// What a respawn and the boss's coming out read: the towns 1..5 (0 unused) and both castles.
struct Landmarks {
    std::array<Place, 6> town {};
    Place gcastle, dcastle;
};

struct VictoryEnd {
    bool onField = false;  // battlemons is a demon unit 0..9: `unit` and its timer apply
    Place unit;            // where it stands afterwards; its timer stops, its pause mark is cleared
    bool setsOut = false;  // it has set out again: its timer starts
    bool bossOut = false;  // the stage's boss comes out onto `boss`, with its message
    Place boss;
};
// Enter after a victory over demon unit battlemons: one victory fewer still needed. While some are still
// needed the unit sets out again from the demons' castle toward a town or the gods' castle, with a new speed
// and troop (the draws of `respawn`); once none is, it is parked off the map at (992, 992), hidden, and the
// stage's boss comes out on the demons' castle, again at every later victory of the stage.
VictoryEnd victoryHandOver(GameState& g, const Landmarks& field);

// The six gods' images, 1..6 (0 unused), and the ten demon units' images, 0..9.
using GodPlaces = std::array<Place, 7>;
using UnitPlaces = std::array<Place, 10>;

// ---- The results, written the moment a command decides the battle (before the Enter that closes it)

// monstown: the (unit, town) pairs with the unit standing exactly on the town, shown or not. Two units on one
// town count twice, the unit just beaten counts where it stands, a unit parked at 992 stands on none.
int monstown(const UnitPlaces& units, const Landmarks& field);
// godwin: a demon unit beaten. townmons is counted and the gold it leaves (`victoryGold`) is paid into
// ggold at once; returns that gold.
i16 victoryResult(GameState& g, const UnitPlaces& units, const Landmarks& field);
// godwin2: the boss beaten. The duel is over, and the six gods' timers stop with their pause marks cleared;
// the demon units' marks stay as they are, so their timers are still marked through the next scene.
void bossVictoryResult(GameState& g);
// godlost: god battlechara beaten. The duel is over, and the god's timer stops with its pause mark cleared;
// true when battlechara is a god 1..6, whose timer the window then stops.
bool defeatResult(GameState& g);

// Enter after the boss's defeat: the arrow keys stop scrolling the map, and the stage's next scene starts:
// 2, 3 or 4 (`ibent2`..`ibent4`) after stage 1, 2 or 3; 0 for any other stage, which starts none.
int bossVictoryHandOver(GameState& g);

struct DefeatEnd {
    bool gameOver = false; // the last god in the field was beaten: nothing moves and no value changes
    GodPlaces gods;
};
// Enter after god battlechara's defeat: one god fewer in the field (never below 0, so a count already at 0
// ends the game at once). The last one ends the game; otherwise the beaten god is put off the map at
// (-32, -32), shown or hidden as it was, and the gods' values change by who was beaten (`defeatPenalty`).
DefeatEnd defeatHandOver(GameState& g, const GodPlaces& gods);
struct RetreatEnd {
    GodPlaces gods;
    bool stopGod = false; // god battlechara's timer stops: it stands still until its next order
};
// The retreat of god battlechara: pushed three cells toward the gods' castle's corner (`retreatPush`), shown
// (a god that met the enemy while waiting inside the castle is out on the field now; hidden it could neither
// be clicked nor sent out again), its pause mark cleared; then it and every god but a beaten one, standing at
// (-32, -32), are kept on the map. A retreat in the boss duel ends the duel: the next contact opens a new
// battle, a duel again when the boss's troop is gone.
RetreatEnd retreatHandOver(GameState& g, const GodPlaces& gods);

// ---- Whole exchanges: the rules of one command applied to the game state

enum class Decision {
    Continue,    // the menu comes back
    Victory,     // a demon unit's troop is beaten
    BossVictory, // the boss's hit points are gone
    Defeat,      // the god's hit points are gone
};

enum class Reply { None, Boss, Bare, Armed };

struct Exchange {
    bool duel = false;       // the command ran as a blow of the boss duel
    bool duelBegins = false; // the boss's troop fell in this command
    bool strikeBack = false; // the enemy hit back inside the command (god's attack)
    Reply reply = Reply::None;
    i16 ddamage = 0;
    i16 gdamage = 0;
    i16 hpBeforeCap = 0;     // potion: the hit points the balloon is chosen from
    bool lastPotion = false; // potion: none left
    Decision decision = Decision::Continue;
};

// `bossBattle`: the boss stands on the battle window (its troop's fall starts the duel, not a victory).
Exchange resolveTroopAttack(GameState& g, bool bossBattle);
Exchange resolveGodAttack(GameState& g, bool bossBattle);
Exchange resolveSpecial(GameState& g, bool bossBattle);
Exchange resolvePotion(GameState& g);

} // namespace tvr::combat
