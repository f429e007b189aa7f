/*
 * Works out every battle exchange as numbers and state changes, with no drawing. Damage formulas
 * draw random factors and return values; the resolve functions apply them to the GameState and
 * describe the outcome in an Exchange. meetEnemy has to come first, because battlechara and
 * battlemons become the array indices used afterwards. The shared field dheilost picks the target:
 * at 1 blows land on the boss's hit points, otherwise on the troop dhei[battlemons]. Once a battle
 * is decided, the result and hand-over functions settle gold, timers, penalties and places on the
 * field.
 */
#include "battle/combat.h"

#include "platform/random.h"
#include "words/words.h"

#include <algorithm>
#include <cmath>

namespace tvr::combat {

namespace {

// floor(r x n) + base of a fresh draw.
int drawInt(int n, int base)
{
    // With rnd() in [0, 1) this gives base to base + n - 1: drawInt(10, 20) is 20 to 29.
    return int(floorInt(rnd() * n)) + base;
}

// Integer division rounded toward minus infinity (C++ truncates toward zero).
long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    // A remainder with operands of opposite sign means the quotient was rounded up, so step down
    // one: -25 / 10 gives -2, then -3. b must not be 0.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

// Both losses come from the strengths before the clash, so neither side gains by striking first.
// With ghstr 20, dhdef 14 and 1000 soldiers each, the enemy loses (200 - 140) x 20..29, or 1200 to
// 1740.
TroopClash troopClash(int ghstr, int ghdef, int ghei, int dhstr, int dhdef, int dhei)
{
    TroopClash c;
    c.gdefpower = toI16(double(ghdef) * ghei / 100.0);
    c.ddefpower = toI16(double(dhdef) * dhei / 100.0);
    const int c1 = drawInt(10, 20);
    c.ddamage = toI16((double(ghstr) * ghei / 100.0 - c.ddefpower) * c1);
    // Drawn even when the fallback is not needed, so each call consumes four random numbers in a
    // fixed order. The fallback gives 50 to 250 when defence cancels the attack.
    const int k1 = drawInt(5, 1);
    if (c.ddamage <= 0)
        c.ddamage = i16(k1 * 50);
    const int c2 = drawInt(10, 20);
    c.gdamage = toI16((double(dhstr) * dhei / 100.0 - c.gdefpower) * c2);
    const int k2 = drawInt(5, 1);
    if (c.gdamage <= 0)
        c.gdamage = i16(k2 * 50);
    return c;
}

// One blow each way, weighted 1 to 10: dstr 90 against gdef 100 gives 3 - 2 = 1 up to 30 - 2 = 28.
// Only a negative result is replaced, by 5, 10 or 15; a blow of exactly 0 stands.
DuelBlows duelBlows(int dstr, int ddef, int gstr, int gdef)
{
    DuelBlows b;
    const int a = drawInt(10, 1);
    b.gdamage = toI16(a * double(dstr) / 3.0 / 10.0 - gdef / 5.0 / 10.0);
    const int bb = drawInt(10, 1);
    b.ddamage = toI16(bb * double(gstr) / 3.0 / 10.0 - ddef / 5.0 / 10.0);
    const int k1 = drawInt(3, 1);
    if (b.gdamage < 0)
        b.gdamage = i16(k1 * 5);
    const int k2 = drawInt(3, 1);
    if (b.ddamage < 0)
        b.ddamage = i16(k2 * 5);
    return b;
}

// Strength counts twice, as the margin over dhdef and as its multiplier: gstr 60 against 14 is 46
// x 60 = 2760, divided by 12 to 14, so about 197 to 230. Without a margin the blow is 100 to 250.
i16 godBlowOnTroop(int gstr, int dhdef)
{
    const int c = drawInt(3, 12);
    i16 d = toI16(double(gstr - dhdef) * gstr / c);
    const int k = drawInt(4, 2);
    if (d <= 0)
        d = i16(k * 50);
    return d;
}

// Scales with the soldiers still standing: 1000 of them with dhstr 14 against gdef 50 give (150 -
// 50) / 5 = 20 up to (190 - 50) / 5 = 28.
i16 troopStrikeBack(int dhei, int dhstr, int gdef)
{
    const int a = drawInt(5, 1);
    i16 d = toI16((dhei / 100.0 * (a + dhstr) - gdef) / 5.0);
    const int k = drawInt(3, 1);
    if (d < 0)
        d = i16(k * 5);
    return d;
}

// The draw of 5 to 24 over 20 makes gint count for 0.25 to 1.2 times its value, so 100 gives 25 to
// 120 before the subtraction.
i16 specialOnBoss(int gint, int gdef)
{
    const int v = drawInt(20, 5);
    const int w = drawInt(3, 1);
    i16 d = toI16(v * double(gint) / 20.0 - gdef / 5.0 / 10.0);
    if (d < 0)
        d = i16(5 * w);
    return d;
}

i16 specialOnTroop(int gint, int dhdef, int stage)
{
    // The divisor shrinks as stages advance: 6 to 8 in stage 1, 4 to 6 in stage 3. Stage must stay
    // below 7 or a draw could divide by zero.
    const int d = drawInt(3, 7 - stage);
    // The game keeps this product as a 16-bit value; a stronger god than any the game makes stops at the edge.
    const i16 p = sat16((long long)(gint - dhdef) * gint);
    i16 dmg = toI16(double(p) / d);
    if (dmg > 5000)
        dmg = 5000;
    return dmg;
}

i16 bossReply(int dstr, int gdef)
{
    const int a = drawInt(10, 1);
    const i16 blow = sat16((long long)a * dstr);
    return toI16(blow / 3.0 / 10.0 - gdef / 5.0 / 10.0);
}

i16 troopReplyBare(int dhstr, int dhei, int gdef)
{
    // The troop's strength is divided by 3 or 4 before gdef comes off: 1000 soldiers with dhstr 14
    // against gdef 20 give 140 / 4 - 20 = 15 or 140 / 3 - 20, about 26.7.
    const int v = drawInt(2, 3);
    const int w = drawInt(3, 1);
    i16 d = toI16(double(dhstr) * dhei / 100.0 / v - gdef);
    if (d < 0)
        d = i16(5 * w);
    return d;
}

ArmedReply troopReplyArmed(int ghdef, int ghei, int gdef, int dhstr, int dhei)
{
    ArmedReply r;
    // A tenth of the god's own defence joins the troop's. It is rounded down because penalties can
    // push gdef below zero: -5 counts as -1, not 0.
    r.gdefpower = toI16(double(ghdef) * ghei / 100.0 + double(floorDiv(gdef, 10)));
    const int a = drawInt(20, 10);
    const int w = drawInt(5, 1);
    const i16 q = sat16((long long)r.gdefpower * 3);
    // Three fifths of gdefpower plus 10 to 29 shield the troop. With gdefpower 105 and an enemy
    // strength of 200, the loss is 5 x (200 - 63 - 10) = 635 down to 540.
    r.gdamage = toI16(5.0 * (double(dhstr) * dhei / 100.0 - (q / 5.0 + a)));
    if (r.gdamage <= 0)
        r.gdamage = i16(50 * w);
    return r;
}

Respawn respawn(int stage)
{
    // u and t are the widths of the speed and troop draws, c and b the offsets added to the troop.
    // Stage 1 gives 2500 to 3499 soldiers, stage 2 3700 to 3899, stage 3 3500 to 4499.
    struct Row { int u, t, c, b; };
    static const Row rows[3] = { { 200, 1000, 500, 2000 }, { 150, 200, 700, 3000 }, { 100, 1000, -500, 4000 } };
    const Row& row = rows[(stage >= 1 && stage <= 3) ? stage - 1 : 0];
    Respawn s;
    s.target = drawInt(6, 1);
    // The speed moves at least 100 away from 400, either way: in stage 1 it is 101 to 300 or 500
    // to 699.
    int h = drawInt(row.u, 100);
    if (drawInt(2, 1) == 2)
        h = -h;
    s.speed = sat16(400 + h);
    s.troop = sat16((long long)row.b + drawInt(row.t, row.c));
    return s;
}

i16 victoryGold(int townmons)
{
    // Fewer occupied towns pay more: 300 for none, 50 for five, and a flat 20 from six on.
    const int gold = 50 * (6 - townmons);
    return i16(gold <= 0 ? 20 : gold);
}

void defeatPenalty(GameState& g, int beaten)
{
    // Stops at the 16-bit limits but not at zero, so repeated penalties can make a value negative.
    auto add = [](i16& v, int d) { v = sat16((long long)v + d); };
    switch (beaten) {
    case 1:
        add(g.gstr[2], 10);
        add(g.gdef[2], -10);
        break;
    case 2:
        add(g.gstr[1], 10);
        add(g.gint[1], 10);
        add(g.gdef[1], -20);
        break;
    case 3:
        for (int k = 1; k <= 6; ++k)
            add(g.gdef[k], -5);
        break;
    case 4:
        for (int k = 1; k <= 6; ++k)
            add(g.gint[k], -5);
        break;
    case 5:
        add(g.gstr[6], -10);
        break;
    case 6:
        add(g.gdef[5], -10);
        break;
    default:
        break;
    }
}

QPoint retreatPush(int stage)
{
    switch (stage) {
    case 1: return { -96, -96 };
    case 2: return { -96, 96 };
    case 3: return { 96, -96 };
    default: return { 0, 0 };
    }
}

double clampToMap(double v)
{
    return v < 0 ? 0 : (v > 928 ? 928 : v);
}

void meetEnemy(GameState& g, int god, int mons, int chip)
{
    g.battlechip = sat16(chip);
    g.battlechara = sat16(god);
    g.battlemons = sat16(mons);
    if (god >= 1 && god <= 6)
        g.battlename = godName[std::size_t(god)];
}

// Uses battlemons, so meetEnemy must have run. A troop still standing leaves dheilost untouched.
bool duelAtOpening(GameState& g)
{
    if (g.dhei[g.battlemons] > 0)
        return false;
    g.dheilost = 1;
    return true;
}

VictoryEnd victoryHandOver(GameState& g, const Landmarks& field)
{
    const int m = g.battlemons;
    VictoryEnd v;
    g.daccount = sat16((long long)g.daccount - 1);
    if (m < 0 || m > 9)
        return v;
    v.onField = true;
    // Timers 1 to 6 belong to the gods, so enemy unit m uses slot m + 7.
    g.timerflag[m + 7] = 0;
    // While enemies remain, the beaten unit is refilled and sets out again from dcastle. After the
    // last one it is parked at (992, 992) and, in stages 1 to 3, the boss appears at dcastle.
    if (g.daccount > 0) {
        const Respawn r = respawn(g.stageno);
        // Draws 1 to 5 name a town; 6 sends the unit to gcastle.
        const Place& target = r.target <= 5 ? field.town[std::size_t(r.target)] : field.gcastle;
        g.dendx[m] = toI16(target.x);
        g.dendy[m] = toI16(target.y);
        g.dheispeed[m] = r.speed;
        g.dhei[m] = r.troop;
        g.dhstr[m] = 14;
        g.dhdef[m] = 14;
        v.unit = { field.dcastle.x, field.dcastle.y, true };
        v.setsOut = true;
        return v;
    }
    v.unit = { 992, 992, false };
    v.bossOut = g.stageno >= 1 && g.stageno <= 3;
    v.boss = { field.dcastle.x, field.dcastle.y, true };
    return v;
}

RetreatEnd retreatHandOver(GameState& g, const GodPlaces& gods)
{
    const int k = g.battlechara;
    // Works on a copy: the new places reach the field only through the returned value.
    RetreatEnd r { gods };
    g.dheilost = 0;
    if (k >= 1 && k <= 6) {
        Place& god = r.gods[std::size_t(k)];
        const QPoint push = retreatPush(g.stageno);
        god = { god.x + push.x(), god.y + push.y(), true };
        g.timerflag[k] = 0;
        r.stopGod = true;
    }
    for (int j = 1; j <= 6; ++j) {
        Place& god = r.gods[std::size_t(j)];
        // Beaten gods are kept at (-32, -32). The god that retreated is never one of them, even when the push
        // has just taken it there from (64, 64) in stage 1: left there it could never be clicked again.
        if (j != k && god.x == -32 && god.y == -32)
            continue;
        // Clamping follows the push: in stage 1 a god at (200, 50) goes to (104, -46) and ends at
        // (104, 0).
        god.x = clampToMap(god.x);
        god.y = clampToMap(god.y);
    }
    return r;
}

int monstown(const UnitPlaces& units, const Landmarks& field)
{
    int n = 0;
    // A unit counts only when it stands exactly on a town's coordinates; two units on one town
    // count twice.
    for (const Place& unit : units)
        for (int t = 1; t <= 5; ++t)
            if (unit.x == field.town[std::size_t(t)].x && unit.y == field.town[std::size_t(t)].y)
                ++n;
    return n;
}

i16 victoryResult(GameState& g, const UnitPlaces& units, const Landmarks& field)
{
    g.townmons = sat16(monstown(units, field));
    const i16 gold = victoryGold(g.townmons);
    g.ggold = sat16((long long)g.ggold + gold);
    return gold;
}

void bossVictoryResult(GameState& g)
{
    g.dheilost = 0;
    for (int k = 1; k <= 6; ++k)
        g.timerflag[k] = 0;
}

int bossVictoryHandOver(GameState& g)
{
    g.mapscroll = 0;
    // Names the next stage, so stage 3 yields 4; 0 means there is none to go to.
    return g.stageno >= 1 && g.stageno <= 3 ? g.stageno + 1 : 0;
}

// False means battlechara names no god, and then no timer was stopped.
bool defeatResult(GameState& g)
{
    g.dheilost = 0;
    const int k = g.battlechara;
    if (k < 1 || k > 6)
        return false;
    g.timerflag[k] = 0;
    return true;
}

DefeatEnd defeatHandOver(GameState& g, const GodPlaces& gods)
{
    const int k = g.battlechara;
    DefeatEnd d { false, gods };
    // A slot saved with no god counted (a game-over screen saved by an earlier build) ends the game at its
    // next defeat instead of playing on with a count of -1.
    g.gcount = i16(std::max(0, g.gcount - 1));
    // The last god's fall returns before any place changes or penalty applies.
    if (g.gcount == 0) {
        d.gameOver = true;
        return d;
    }
    if (k >= 1 && k <= 6) {
        Place& god = d.gods[std::size_t(k)];
        god.x = -32;
        god.y = -32;
    }
    defeatPenalty(g, k);
    return d;
}

namespace {
// Share of the maximum in whole percent, rounded down; nothing when the maximum is not positive.
std::optional<long long> hpShare(int hp, int mhp)
{
    if (mhp <= 0)
        return std::nullopt;
    // Rounding down keeps slightly negative hit points out: -1 of 250 becomes -1 percent and is
    // rejected below, where truncation would show it as 0.
    const long long p = floorDiv(100LL * hp, mhp);
    if (p < 0 || p > 200)
        return std::nullopt;
    return p;
}
} // namespace

namespace {
// The balloon's band of a share: 0 up to 10 %, 1 up to 20, 2 up to 30, 3 up to 40, 4 up to 60, 5 up to 80,
// 6 above.
int hpBand(long long p)
{
    static const int kTop[6] = { 10, 20, 30, 40, 60, 80 };
    int band = 0;
    // The limits are inclusive: 10 percent is band 0, 11 is band 1. Testing band first keeps the
    // read inside kTop.
    while (band < 6 && p > kTop[band])
        ++band;
    return band;
}
} // namespace

std::optional<Balloon> godBalloon(int hp, int mhp)
{
    static const int kLeft[7] = { 432, 432, 432, 432, 462, 432, 462 };
    const auto p = hpShare(hp, mhp);
    if (!p)
        return std::nullopt;
    const int band = hpBand(*p);
    return Balloon { hpBalloonWords(band, false), kLeft[band] };
}

std::optional<QString> bossBalloon(int hp, int mhp)
{
    const auto p = hpShare(hp, mhp);
    if (!p)
        return std::nullopt;
    return hpBalloonWords(hpBand(*p), true);
}

int iconCount(int soldiers)
{
    // Also catches negative counts. Above it each full hundred is one icon, up to the 50 the
    // window holds: 250 gives 2, 7000 gives 50.
    if (soldiers < 100)
        return 0;
    return std::min(soldiers / 100, 50);
}

QString battleBackground(int kind)
{
    int n = 0;
    if (kind == 1) n = 1;
    else if (kind >= 2 && kind <= 3) n = 5;
    else if (kind >= 4 && kind <= 12) n = 4;
    else if (kind >= 13 && kind <= 16) n = 5;
    else if (kind >= 17 && kind <= 22) n = 8;
    else if (kind >= 23 && kind <= 26) n = 4;
    else if (kind >= 27 && kind <= 32) n = 7;
    else if (kind == 33) n = 3;
    else if (kind == 34) n = 2;
    else if (kind >= 35 && kind <= 37) n = 6;
    // Kinds outside 1 to 37 have no picture and give an empty name.
    if (n == 0)
        return QString();
    return QStringLiteral("\\map\\field%1.bmp").arg(n);
}

// ---- Whole exchanges

namespace {
void sub(i16& v, int d)
{
    v = sat16((long long)v - d);
}

// A god's troop loses soldiers; it is wiped out at 0, never fewer (a troop below 0 would make every later
// loss bigger and could never be refilled).
void loseSoldiers(i16& troop, int lost)
{
    troop = sat16(std::max(0LL, (long long)troop - lost));
}

// A demon troop below 100 is beaten; against the boss its fall starts the duel instead of ending the battle.
void troopFalls(GameState& g, int m, bool bossBattle, Exchange& e)
{
    if (g.dhei[m] >= 100)
        return;
    // Clears the remainder, so 99 survivors or an overshoot below zero both end as 0.
    g.dhei[m] = 0;
    if (!bossBattle) {
        e.decision = Decision::Victory;
        return;
    }
    g.dheilost = 1;
    e.duelBegins = true;
}

// A blow on the enemy troop: its soldiers fall, and a troop below 100 is beaten.
void hitTroop(GameState& g, int m, bool bossBattle, Exchange& e, i16 damage)
{
    // Records the full blow, not the soldiers actually lost: 3000 against 1200 is reported as
    // 3000.
    g.ddamage = e.ddamage = damage;
    sub(g.dhei[m], damage);
    troopFalls(g, m, bossBattle, e);
}

// A blow on the boss's hit points; below 1 the boss is beaten. True when it is.
bool hitBoss(GameState& g, Exchange& e, i16 damage)
{
    g.ddamage = e.ddamage = damage;
    sub(g.dhp, damage);
    if (g.dhp >= 1)
        return false;
    e.decision = Decision::BossVictory;
    return true;
}

// A blow on the god's hit points; below 1 the god is beaten.
void hitGod(GameState& g, int k, Exchange& e, i16 damage)
{
    g.gdamage = e.gdamage = damage;
    sub(g.ghp[k], damage);
    if (g.ghp[k] < 1)
        e.decision = Decision::Defeat;
}
} // namespace

Exchange resolveTroopAttack(GameState& g, bool bossBattle)
{
    const int k = g.battlechara, m = g.battlemons;
    Exchange e;
    // Computed before either troop shrinks. Only the enemy troop's fall can decide this exchange;
    // losing the god's whole troop does not.
    const TroopClash c = troopClash(g.ghstr[k], g.ghdef[k], g.ghei[k], g.dhstr[m], g.dhdef[m], g.dhei[m]);
    g.gdefpower = c.gdefpower;
    g.ddefpower = c.ddefpower;
    g.gdamage = e.gdamage = c.gdamage;
    loseSoldiers(g.ghei[k], c.gdamage);
    hitTroop(g, m, bossBattle, e, c.ddamage);
    return e;
}

Exchange resolveGodAttack(GameState& g, bool bossBattle)
{
    const int k = g.battlechara, m = g.battlemons;
    Exchange e;
    if (g.dheilost == 1) {
        e.duel = true;
        const DuelBlows b = duelBlows(g.dstr, g.ddef, g.gstr[k], g.gdef[k]);
        g.gdamage = e.gdamage = b.gdamage;
        // Both blows are already drawn, but the god takes his only if the boss survives. After a
        // boss victory gdamage holds a blow that was not dealt, and strikeBack stays false.
        if (hitBoss(g, e, b.ddamage))
            return e;
        e.strikeBack = true;
        hitGod(g, k, e, b.gdamage);
        return e;
    }
    g.ddefpower = g.dhdef[m];
    hitTroop(g, m, bossBattle, e, godBlowOnTroop(g.gstr[k], g.ddefpower));
    // A boss's troop falling leaves the decision at Continue, so the strike back still follows,
    // worked out with dhei at 0.
    if (e.decision != Decision::Continue)
        return e;
    e.strikeBack = true;
    hitGod(g, k, e, troopStrikeBack(g.dhei[m], g.dhstr[m], g.gdef[k]));
    return e;
}

Exchange resolveSpecial(GameState& g, bool bossBattle)
{
    const int k = g.battlechara, m = g.battlemons;
    Exchange e;
    if (g.dheilost == 1) {
        e.duel = true;
        // Unlike the god's attack, the special move draws no strike back in either mode.
        hitBoss(g, e, specialOnBoss(g.gint[k], g.gdef[k]));
        return e;
    }
    g.ddefpower = g.dhdef[m];
    hitTroop(g, m, bossBattle, e, specialOnTroop(g.gint[k], g.ddefpower, g.stageno));
    return e;
}

Exchange resolvePotion(GameState& g)
{
    const int k = g.battlechara, m = g.battlemons;
    Exchange e;
    // The caller must make sure a potion is left. The total is noted before the cap: 180 of 200
    // reports 230 in hpBeforeCap, then settles at 200, and the reply is taken from that.
    g.ghp[k] = sat16((long long)g.ghp[k] + 50);
    sub(g.gitem[k], 1);
    e.hpBeforeCap = g.ghp[k];
    e.lastPotion = g.gitem[k] == 0;
    if (g.ghp[k] > g.gmhp[k])
        g.ghp[k] = g.gmhp[k];
    if (g.dheilost == 1) {
        e.reply = Reply::Boss;
        hitGod(g, k, e, bossReply(g.dstr, g.gdef[k]));
    } else if (g.ghei[k] == 0) {
        e.reply = Reply::Bare;
        hitGod(g, k, e, troopReplyBare(g.dhstr[m], g.dhei[m], g.gdef[k]));
    } else {
        // With a troop left, the reply costs soldiers instead of the god's hit points, so this
        // branch cannot end in defeat.
        e.reply = Reply::Armed;
        const ArmedReply r = troopReplyArmed(g.ghdef[k], g.ghei[k], g.gdef[k], g.dhstr[m], g.dhei[m]);
        g.gdefpower = r.gdefpower;
        g.gdamage = e.gdamage = r.gdamage;
        loseSoldiers(g.ghei[k], r.gdamage);
    }
    return e;
}

} // namespace tvr::combat
