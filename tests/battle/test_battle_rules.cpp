// The battle's formulas and tables, with the random draws scripted: every case also checks that the rule
// took exactly the draws the game makes.
#include "battle/combat.h"
#include "state/gamestate.h"
#include "tests/support/draws.h"

#include <QtTest>

using namespace tvr;
using namespace tvr::combat;

Q_DECLARE_METATYPE(std::deque<double>)
Q_DECLARE_METATYPE(tvr::combat::Place)

namespace {
std::deque<double> draws(std::initializer_list<double> l) { return std::deque<double>(l); }
std::deque<double> halves(int n) { return std::deque<double>(std::size_t(n), 0.5); }

// God 1 against demon unit 0 with the game's troop values, everything else at the program-start zeros.
GameState& battleState(int ghei, int dhei)
{
    resetStateForTest();
    GameState& g = state();
    writeGodstats(g);
    g.stageno = 1;
    g.battlechara = 1;
    g.battlemons = 0;
    g.ghei[1] = sat16(ghei);
    g.dhei[0] = sat16(dhei);
    g.dhei[10] = sat16(dhei);
    for (int m = 0; m <= 10; ++m)
        g.dhstr[m] = g.dhdef[m] = 14;
    g.dhp = g.dmhp = 100;
    g.dstr = 90;
    g.ddef = 80;
    return g;
}
// Towns 1..5 and both castles of a field, each at a place of its own.
Landmarks landmarks()
{
    Landmarks l;
    const QPoint towns[6] = { {}, { 128, 64 }, { 320, 96 }, { 512, 288 }, { 224, 544 }, { 736, 416 } };
    for (int t = 1; t <= 5; ++t)
        l.town[std::size_t(t)] = { double(towns[t].x()), double(towns[t].y()), true };
    l.gcastle = { 32, 32, true };
    l.dcastle = { 864, 864, true };
    return l;
}
} // namespace

namespace tvr::combat {
bool operator==(const Place& a, const Place& b)
{
    return a.x == b.x && a.y == b.y && a.shown == b.shown;
}
} // namespace tvr::combat

namespace QTest {
template <>
char* toString(const Place& p)
{
    return qstrdup(qPrintable(QStringLiteral("(%1, %2%3)").arg(p.x).arg(p.y).arg(p.shown ? ", shown" : ", hidden")));
}
} // namespace QTest

class BattleRules : public QObject {
    Q_OBJECT
private slots:

    void openingSetsTheFightersAndTheDuel_data();
    void openingSetsTheFightersAndTheDuel();
    void troopClashLossesAndFallbacks_data();
    void troopClashLossesAndFallbacks();
    void troopNeverFallsBelowZero();
    void troopAttackEndsOrStartsTheDuel_data();
    void troopAttackEndsOrStartsTheDuel();
    void godAttackBlowAndStrikeBack_data();
    void godAttackBlowAndStrikeBack();
    void duelBlowBelowZeroFallsBack_data();
    void duelBlowBelowZeroFallsBack();
    void specialMoveDamageInTheDuelAndOnATroop_data();
    void specialMoveDamageInTheDuelAndOnATroop();
    void potionHealsThenTheEnemyReplies_data();
    void potionHealsThenTheEnemyReplies();
    void respawnedUnitDrawsItsStagesSpeedAndTroop_data();
    void respawnedUnitDrawsItsStagesSpeedAndTroop();
    void retreatPushAndClamp();
    void victoryHandOver_data();
    void victoryHandOver();
    void retreatHandOver_data();
    void retreatHandOver();
    void goldByTownsHeld_data();
    void goldByTownsHeld();
    void victoryPaysAtOnce_data();
    void victoryPaysAtOnce();
    void bossVictoryAndDefeatStopTheGods_data();
    void bossVictoryAndDefeatStopTheGods();
    void bossVictoryHandOverStartsTheNextScene_data();
    void bossVictoryHandOverStartsTheNextScene();
    void defeatHandOver_data();
    void defeatHandOver();
    void defeatPenaltiesOfEachBeatenGod_data();
    void defeatPenaltiesOfEachBeatenGod();
    void balloonTextByHitPointShare_data();
    void balloonTextByHitPointShare();
    void iconsBySoldiersAndBackgroundsByTerrain();

private:
};

// Who fights whom where, and whether a boss battle opens as the duel: only a boss troop of 0 or below; one of
// 1..99 does not (no rule leaves one there).
void BattleRules::openingSetsTheFightersAndTheDuel_data()
{
    QTest::addColumn<int>("god");
    QTest::addColumn<int>("mons");
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("troop"); // dhei of the enemy
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("duel");
    QTest::newRow("ガイア against unit 7") << 3 << 7 << 455 << 3000 << "ガイア" << false;
    QTest::newRow("ガルシオン against unit 0 on the first cell") << 6 << 0 << 1 << 2500 << "ガルシオン" << false;
    QTest::newRow("エロール against the boss's troop") << 1 << 10 << 900 << 4000 << "エロール" << false;
    QTest::newRow("the boss's troop gone: the duel") << 2 << 10 << 30 << 0 << "ディッシュ" << true;
    QTest::newRow("the boss's troop below 0: the duel") << 2 << 10 << 30 << -5 << "ディッシュ" << true;
    QTest::newRow("the boss's troop at 1: no duel yet") << 4 << 10 << 30 << 1 << "イグナストス" << false;
    QTest::newRow("the boss's troop at 99: no duel yet") << 5 << 10 << 30 << 99 << "ナルティトー" << false;
    QTest::newRow("no god: the name stays") << 0 << 3 << 30 << 3000 << "前の名前" << false;
}

void BattleRules::openingSetsTheFightersAndTheDuel()
{
    QFETCH(int, god);
    QFETCH(int, mons);
    QFETCH(int, chip);
    QFETCH(int, troop);
    QFETCH(bool, duel);
    GameState& g = battleState(3000, 0);
    g.battlename = QStringLiteral("前の名前");
    g.dhei[mons] = i16(troop);
    combat::meetEnemy(g, god, mons, chip);
    QCOMPARE(int(g.battlechara), god);
    QCOMPARE(int(g.battlemons), mons);
    QCOMPARE(int(g.battlechip), chip);
    QTEST(g.battlename, "name");
    if (mons == 10) {
        QCOMPARE(combat::duelAtOpening(g), duel);
        QCOMPARE(int(g.dheilost), duel ? 1 : 0);
        QCOMPARE(int(g.dhei[10]), troop);
    }
}

void BattleRules::troopClashLossesAndFallbacks_data()
{
    QTest::addColumn<int>("ghei");
    QTest::addColumn<int>("dhei");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("gdefpower");
    QTest::addColumn<int>("ddefpower");
    QTest::addColumn<int>("ddamage");
    QTest::addColumn<int>("gdamage");
    QTest::newRow("even troops: demons fall back to k1 x 50") << 3000 << 3000 << draws({ .5, .5, .5, .5 }) << 300 << 420 << 150 << 3000;
    QTest::newRow("strong god: the god side falls back") << 5000 << 3000 << draws({ .5, .5, .5, .5 }) << 500 << 420 << 2000 << 150;
    // 400.5 and 1060.5 both go to the even neighbour; rounding half up would give 401 and 1061.
    QTest::newRow("ties go to the even neighbour") << 4005 << 2500 << draws({ .1, .5, .5, .5 }) << 400 << 350 << 1060 << 150;
    QTest::newRow("lowest and highest factors") << 3000 << 3000 << draws({ 0, 0, .99, .99 }) << 300 << 420 << 50 << 3480;
}

void BattleRules::troopClashLossesAndFallbacks()
{
    QFETCH(int, ghei);
    QFETCH(int, dhei);
    QFETCH(std::deque<double>, script);
    test::ScriptedDraws d(script);
    const TroopClash c = troopClash(10, 10, ghei, 14, 14, dhei);
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(c.gdefpower), "gdefpower");
    QTEST(int(c.ddefpower), "ddefpower");
    QTEST(int(c.ddamage), "ddamage");
    QTEST(int(c.gdamage), "gdamage");
}

// A small troop against a large one is wiped out at 0, not driven below it: three troop attacks of 1669
// soldiers against 3000 leave 0 each time (not -4656 and then the 16-bit floor), and a troop of 0 still
// clashes, inflicting the fallback loss of k1 x 50.
void BattleRules::troopNeverFallsBelowZero()
{
    GameState& g = battleState(1669, 3000);
    test::ScriptedDraws d(halves(12));
    for (int dhei : { 2850, 2700, 2550 }) {
        const Exchange e = resolveTroopAttack(g, false);
        QVERIFY(e.gdamage > 0);
        QCOMPARE(int(g.ghei[1]), 0);
        QCOMPARE(int(g.dhei[0]), dhei);
    }
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.gdefpower), 0);
}

void BattleRules::troopAttackEndsOrStartsTheDuel_data()
{
    QTest::addColumn<int>("ghei");
    QTest::addColumn<int>("dhei");
    QTest::addColumn<double>("c1");
    QTest::addColumn<bool>("boss");
    QTest::addColumn<int>("decision");
    QTest::addColumn<int>("dheilost");
    QTest::addColumn<int>("left");
    QTest::newRow("unit troop beaten") << 5000 << 2500 << .5 << false << int(Decision::Victory) << 0 << 0;
    // (523.6 - 420) x 28 = 2900.8 kills 2901 of 3000.
    QTest::newRow("99 left counts as beaten") << 5236 << 3000 << .8 << false << int(Decision::Victory) << 0 << 0;
    QTest::newRow("100 left fights on") << 5360 << 3000 << .5 << false << int(Decision::Continue) << 0 << 100;
    QTest::newRow("boss troop gone: the duel begins") << 5000 << 2500 << .5 << true << int(Decision::Continue) << 1 << 0;
}

void BattleRules::troopAttackEndsOrStartsTheDuel()
{
    QFETCH(int, ghei);
    QFETCH(int, dhei);
    QFETCH(double, c1);
    QFETCH(bool, boss);
    GameState& g = battleState(ghei, dhei);
    if (boss)
        g.battlemons = 10;
    test::ScriptedDraws d(draws({ c1, .5, .5, .5 }));
    const Exchange e = resolveTroopAttack(g, boss);
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(e.decision), "decision");
    QTEST(int(g.dheilost), "dheilost");
    QTEST(int(g.dhei[g.battlemons]), "left");
    QCOMPARE(e.duelBegins, boss);
}

void BattleRules::godAttackBlowAndStrikeBack_data()
{
    QTest::addColumn<int>("dhei");
    QTest::addColumn<int>("mons");
    QTest::addColumn<int>("dheilost");
    QTest::addColumn<int>("dhp");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("decision");
    QTest::addColumn<int>("ddamage");
    QTest::addColumn<int>("gdamage");
    QTest::addColumn<int>("ghp");
    QTest::addColumn<int>("dheiAfter");
    QTest::addColumn<int>("dhpAfter");
    const auto four = draws({ .5, .5, .5, .5 });
    // (130 - 14) x 130 / 13 = 1160; the strike back (18.4 x 17 - 100) / 5 = 42.56.
    QTest::newRow("blow on a troop, strike back") << 3000 << 0 << 0 << 100 << four << int(Decision::Continue) << 1160 << 43 << 77 << 1840 << 100;
    QTest::newRow("unit beaten: no strike back, two draws") << 1100 << 0 << 0 << 100 << draws({ .5, .5 }) << int(Decision::Victory) << 1160 << 0 << 120 << 0 << 100;
    QTest::newRow("boss troop emptied: it still strikes") << 1100 << 10 << 0 << 100 << four << int(Decision::Continue) << 1160 << 10 << 110 << 0 << 100;
    // 660 soldiers with a = 1 against gdef 100: (6.6 x 15 - 100) / 5 = -0.2, rounded to 0, which is no
    // fallback; 600 give -2, which falls back to k x 5 = 10.
    QTest::newRow("strike back rounded to 0 does no harm") << 1820 << 0 << 0 << 100 << draws({ .5, .5, 0, .5 }) << int(Decision::Continue) << 1160 << 0 << 120 << 660 << 100;
    QTest::newRow("strike back below 0: k x 5") << 1760 << 0 << 0 << 100 << draws({ .5, .5, 0, .5 }) << int(Decision::Continue) << 1160 << 10 << 110 << 600 << 100;
    // 6 x 90 / 30 - 2 = 16 and 6 x 130 / 30 - 1.6 = 24.4.
    QTest::newRow("duel blows") << 0 << 10 << 1 << 100 << four << int(Decision::Continue) << 24 << 16 << 104 << 0 << 76;
    QTest::newRow("duel: boss falls at 0 and does not strike") << 0 << 10 << 1 << 24 << four << int(Decision::BossVictory) << 24 << 16 << 120 << 0 << 0;
    // a = 1 against gdef 150 would be 0 exactly: it stays 0, the fallback is only for a negative blow.
    QTest::newRow("duel: a blow of exactly 0 stays 0") << 0 << 10 << 1 << 100 << draws({ 0, .5, .99, .5 }) << int(Decision::Continue) << 24 << 0 << 120 << 0 << 76;
}

void BattleRules::godAttackBlowAndStrikeBack()
{
    QFETCH(int, dhei);
    QFETCH(int, mons);
    QFETCH(int, dhp);
    QFETCH(std::deque<double>, script);
    GameState& g = battleState(3000, dhei);
    g.battlemons = sat16(mons);
    QFETCH(int, dheilost);
    g.dheilost = sat16(dheilost);
    g.dhp = sat16(dhp);
    if (QByteArray(QTest::currentDataTag()).contains("exactly 0"))
        g.gdef[1] = 150;
    test::ScriptedDraws d(script);
    const Exchange e = resolveGodAttack(g, mons == 10);
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(e.decision), "decision");
    QTEST(int(e.ddamage), "ddamage");
    QTEST(int(e.gdamage), "gdamage");
    QTEST(int(g.ghp[1]), "ghp");
    QTEST(int(g.dhei[mons]), "dheiAfter");
    QTEST(int(g.dhp), "dhpAfter");
    // The enemy hits back unless the god's blow has decided the battle.
    QCOMPARE(e.strikeBack, e.decision == Decision::Continue || e.decision == Decision::Defeat);
}

// A duel blow below 0 falls back to k x 5: the boss's with the first k, the god's with the second.
void BattleRules::duelBlowBelowZeroFallsBack_data()
{
    QTest::addColumn<int>("ddef");
    QTest::addColumn<int>("gstr");
    QTest::addColumn<int>("gdef");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("gdamage");
    QTest::addColumn<int>("ddamage");
    // 1 x 90 / 30 - 200 / 50 = -1: k1 = 2 gives 10; 6 x 130 / 30 - 80 / 50 = 24.4.
    QTest::newRow("the boss's blow") << 80 << 130 << 200 << draws({ 0, .5, .5, 0 }) << 10 << 24;
    // 6 x 90 / 30 - 100 / 50 = 16; 1 x 10 / 30 - 400 / 50 = -7.7: k2 = 3 gives 15.
    QTest::newRow("the god's blow") << 400 << 10 << 100 << draws({ .5, 0, 0, .99 }) << 16 << 15;
}

void BattleRules::duelBlowBelowZeroFallsBack()
{
    QFETCH(int, ddef);
    QFETCH(int, gstr);
    QFETCH(int, gdef);
    QFETCH(std::deque<double>, script);
    test::ScriptedDraws d(script);
    const DuelBlows b = duelBlows(90, ddef, gstr, gdef);
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(b.gdamage), "gdamage");
    QTEST(int(b.ddamage), "ddamage");
}

void BattleRules::specialMoveDamageInTheDuelAndOnATroop_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("gint");
    QTest::addColumn<int>("dheilost");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("ddamage");
    QTest::addColumn<int>("left"); // the boss's hit points of 100 in the duel, else the unit's 3000 soldiers
    // 95.5 and 30.5: half up would give 96 and 31, ties to even 96 and 30.
    QTest::newRow("duel 95.5") << 1 << 130 << 1 << draws({ .5, .5 }) << 96 << 4;
    QTest::newRow("duel 30.5") << 1 << 130 << 1 << draws({ 0, .5 }) << 30 << 70;
    QTest::newRow("duel gint 80 v 5") << 1 << 80 << 1 << draws({ 0, 0 }) << 18 << 82;
    QTest::newRow("troop stage 1 d 7") << 1 << 130 << 0 << draws({ .5 }) << 2154 << 846;
    QTest::newRow("troop stage 1 d 8") << 1 << 80 << 0 << draws({ .99 }) << 660 << 2340;
    QTest::newRow("troop stage 3 capped at 5000") << 3 << 150 << 0 << draws({ 0 }) << 5000 << 0;
    QTest::newRow("troop stage 2 d 6") << 2 << 150 << 0 << draws({ .5 }) << 3400 << 0;
}

void BattleRules::specialMoveDamageInTheDuelAndOnATroop()
{
    QFETCH(int, stage);
    QFETCH(int, gint);
    QFETCH(int, dheilost);
    QFETCH(std::deque<double>, script);
    GameState& g = battleState(3000, 3000);
    g.stageno = sat16(stage);
    g.gint[1] = sat16(gint);
    g.dheilost = sat16(dheilost);
    test::ScriptedDraws d(script);
    const Exchange e = resolveSpecial(g, false);
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(e.ddamage), "ddamage");
    QTEST(int(dheilost ? g.dhp : g.dhei[0]), "left");
}

void BattleRules::potionHealsThenTheEnemyReplies_data()
{
    QTest::addColumn<int>("ghp");
    QTest::addColumn<int>("ghei");
    QTest::addColumn<int>("gdef");
    QTest::addColumn<int>("dheilost");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("gdamage");
    QTest::addColumn<int>("ghpAfter");
    QTest::addColumn<int>("gheiAfter");
    // 140 is capped to 120; the troop's reply: gdefpower 310, 5 x (420 - (186 + 20)) = 1070 soldiers.
    QTest::newRow("armed reply") << 90 << 3000 << 100 << 0 << draws({ .5, .5 }) << int(Reply::Armed) << 1070 << 120 << 1930;
    // gdefpower 50 + 10, 5 x (420 - (36 + 20)) = 1820 soldiers: the troop of 500 is wiped out at 0.
    QTest::newRow("armed reply wipes the troop out") << 90 << 500 << 100 << 0 << draws({ .5, .5 }) << int(Reply::Armed) << 1820 << 120 << 0;
    // gdefpower 800 + 10: 5 x (420 - (486 + 20)) = -430, so the troop loses 50 x w = 150 instead.
    QTest::newRow("armed reply at 0 or below falls back") << 90 << 8000 << 100 << 0 << draws({ .5, .5 }) << int(Reply::Armed) << 150 << 120 << 7850;
    QTest::newRow("bare reply 105 - 100") << 90 << 0 << 100 << 0 << draws({ .5, .5 }) << int(Reply::Bare) << 5 << 115 << 0;
    QTest::newRow("bare reply below 0 falls back") << 90 << 0 << 150 << 0 << draws({ .5, .5 }) << int(Reply::Bare) << 10 << 110 << 0;
    QTest::newRow("boss reply of 0") << 90 << 3000 << 150 << 1 << draws({ 0 }) << int(Reply::Boss) << 0 << 120 << 3000;
    QTest::newRow("boss reply 16") << 90 << 3000 << 100 << 1 << draws({ .5 }) << int(Reply::Boss) << 16 << 104 << 3000;
}

void BattleRules::potionHealsThenTheEnemyReplies()
{
    QFETCH(int, ghp);
    QFETCH(int, ghei);
    QFETCH(int, gdef);
    QFETCH(int, dheilost);
    QFETCH(std::deque<double>, script);
    GameState& g = battleState(ghei, 3000);
    g.ghp[1] = sat16(ghp);
    g.gdef[1] = sat16(gdef);
    g.gitem[1] = 1;
    g.dheilost = sat16(dheilost);
    test::ScriptedDraws d(script);
    const Exchange e = resolvePotion(g);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(e.hpBeforeCap), ghp + 50);
    QVERIFY(e.lastPotion);
    QCOMPARE(int(g.gitem[1]), 0);
    QTEST(int(e.reply), "reply");
    QTEST(int(e.gdamage), "gdamage");
    QTEST(int(g.ghp[1]), "ghpAfter");
    QTEST(int(g.ghei[1]), "gheiAfter");
}

void BattleRules::respawnedUnitDrawsItsStagesSpeedAndTroop_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("troop");
    const auto half = draws({ .5, .5, .5, .5 });
    QTest::newRow("stage 1") << 1 << half << 4 << 200 << 3000;
    QTest::newRow("stage 2") << 2 << half << 4 << 225 << 3800;
    QTest::newRow("stage 3") << 3 << half << 4 << 250 << 4000;
    QTest::newRow("stage 1 toward the gods' castle") << 1 << draws({ .99, 0, 0, 0 }) << 6 << 500 << 2500;
    QTest::newRow("stage 3 highest") << 3 << draws({ 0, .99, .99, .99 }) << 1 << 201 << 4490;
    // The ends of each stage's ranges: 400 + (floor(r x U) + 100) either way, B + floor(r x T) + C.
    QTest::newRow("stage 1 slowest, most soldiers") << 1 << draws({ 0, .999, 0, .999 }) << 1 << 699 << 3499;
    QTest::newRow("stage 1 fastest") << 1 << draws({ .2, .999, .9, .5 }) << 2 << 101 << 3000;
    QTest::newRow("stage 1 nearest 400, fewest") << 1 << draws({ .999, 0, .5, 0 }) << 6 << 300 << 2500;
    QTest::newRow("stage 2 slowest, most soldiers") << 2 << draws({ 0, .999, 0, .999 }) << 1 << 649 << 3899;
    QTest::newRow("stage 2 fastest") << 2 << draws({ .5, .999, .9, .5 }) << 4 << 151 << 3800;
    QTest::newRow("stage 2 nearest 400, fewest") << 2 << draws({ .999, 0, .5, 0 }) << 6 << 300 << 3700;
    QTest::newRow("stage 3 slowest, most soldiers") << 3 << draws({ 0, .999, 0, .999 }) << 1 << 599 << 4499;
    QTest::newRow("stage 3 nearest 400, fewest") << 3 << draws({ .999, 0, .5, 0 }) << 6 << 300 << 3500;
}

void BattleRules::respawnedUnitDrawsItsStagesSpeedAndTroop()
{
    QFETCH(int, stage);
    QFETCH(std::deque<double>, script);
    test::ScriptedDraws d(script);
    const Respawn r = combat::respawn(stage);
    QCOMPARE(d.mismatch(), QString());
    QTEST(r.target, "target");
    QTEST(int(r.speed), "speed");
    QTEST(int(r.troop), "troop");
}

// Three cells toward the corner where the gods' castle stands: stage 1 top left, 2 bottom left, 3 top right;
// a god pushed past the map's edge stands on its last cell.
void BattleRules::retreatPushAndClamp()
{
    QCOMPARE(retreatPush(1), QPoint(-96, -96));
    QCOMPARE(retreatPush(2), QPoint(-96, 96));
    QCOMPARE(retreatPush(3), QPoint(96, -96));
    const QList<QPair<double, double>> clamp { { -56, 0 }, { -0.5, 0 }, { 0, 0 }, { 40, 40 }, { 928, 928 },
        { 929, 928 }, { 936, 928 }, { 992, 928 } };
    for (const auto& [v, kept] : clamp)
        QCOMPARE(clampToMap(v), kept);
}

// The Enter after a victory over demon unit m: one victory fewer still needed; the unit sets out again from
// the demons' castle (its respawn's four draws) while victories are still needed, else it is parked off the
// map and the stage's boss comes out on the demons' castle, at every later victory too.
void BattleRules::victoryHandOver_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("daccount");
    QTest::addColumn<int>("mons");
    QTest::addColumn<std::deque<double>>("script");
    QTest::addColumn<int>("daccountAfter");
    QTest::addColumn<bool>("setsOut");
    QTest::addColumn<Place>("unit");
    QTest::addColumn<QPoint>("dend"); // the new destination of a unit that sets out
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("troop");
    const auto half = draws({ .5, .5, .5, .5 });
    const Place out { 864, 864, true }, parked { 992, 992, false };
    QTest::newRow("stage 1, two needed: toward town 4") << 1 << 2 << 3 << half << 1 << true << out << QPoint(224, 544)
                                                        << 200 << 3000;
    QTest::newRow("stage 2, five needed") << 2 << 5 << 0 << half << 4 << true << out << QPoint(224, 544) << 225
                                          << 3800;
    QTest::newRow("stage 3, twenty needed") << 3 << 20 << 9 << half << 19 << true << out << QPoint(224, 544) << 250
                                            << 4000;
    QTest::newRow("first draw 6: toward the gods' castle") << 1 << 2 << 3 << draws({ .99, 0, 0, 0 }) << 1 << true
                                                           << out << QPoint(32, 32) << 500 << 2500;
    QTest::newRow("first draw 0: toward town 1") << 2 << 2 << 3 << draws({ 0, .999, 0, .999 }) << 1 << true << out
                                                 << QPoint(128, 64) << 649 << 3899;
    QTest::newRow("stage 1, the last one needed: バルダース") << 1 << 1 << 3 << draws({}) << 0 << false << parked
                                                          << QPoint() << 0 << 0;
    QTest::newRow("stage 2, the last one needed: ベルゼビュート") << 2 << 1 << 0 << draws({}) << 0 << false << parked
                                                              << QPoint() << 0 << 0;
    QTest::newRow("stage 3, the last one needed: サタン") << 3 << 1 << 9 << draws({}) << 0 << false << parked
                                                       << QPoint() << 0 << 0;
    QTest::newRow("boss already out: parked again") << 1 << 0 << 5 << draws({}) << -1 << false << parked << QPoint()
                                                    << 0 << 0;
    QTest::newRow("long after the boss came out") << 3 << -2 << 5 << draws({}) << -3 << false << parked << QPoint()
                                                  << 0 << 0;
}

void BattleRules::victoryHandOver()
{
    QFETCH(int, daccount);
    QFETCH(int, mons);
    QFETCH(std::deque<double>, script);
    QFETCH(bool, setsOut);
    QFETCH(QPoint, dend);
    GameState& g = battleState(3000, 0);
    QFETCH(int, stage);
    g.stageno = i16(stage);
    g.daccount = i16(daccount);
    g.battlemons = i16(mons);
    for (int i = 1; i <= 16; ++i)
        g.timerflag[i] = 1;
    g.dendx[mons] = 100;
    g.dendy[mons] = 200;
    g.dheispeed[mons] = 444;
    g.dhstr[mons] = g.dhdef[mons] = 20;
    g.dwait[mons] = 7;
    g.ddir[mons] = 1;
    const GameState before = g;
    test::ScriptedDraws d(script);
    const VictoryEnd v = combat::victoryHandOver(g, landmarks());
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(g.daccount), "daccountAfter");
    QVERIFY(v.onField);
    QCOMPARE(v.setsOut, setsOut);
    QTEST(v.unit, "unit");
    // The unit's timer is stopped or started here, not by the resumption of the field.
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(int(g.timerflag[i]), i == mons + 7 ? 0 : 1);
    // The boss comes out exactly when the unit is parked.
    QCOMPARE(v.bossOut, !setsOut);
    if (v.bossOut)
        QCOMPARE(v.boss, (Place { 864, 864, true }));
    if (setsOut) {
        QCOMPARE(QPoint(g.dendx[mons], g.dendy[mons]), dend);
        QTEST(int(g.dheispeed[mons]), "speed");
        QTEST(int(g.dhei[mons]), "troop");
        QCOMPARE(int(g.dhstr[mons]), 14);
        QCOMPARE(int(g.dhdef[mons]), 14);
    } else {
        QCOMPARE(g.dendx[mons], before.dendx[mons]);
        QCOMPARE(g.dendy[mons], before.dendy[mons]);
        QCOMPARE(g.dheispeed[mons], before.dheispeed[mons]);
        QCOMPARE(g.dhei[mons], before.dhei[mons]);
        QCOMPARE(g.dhstr[mons], before.dhstr[mons]);
    }
    // The detour code, the terrain delay and the other units are left as they were.
    QCOMPARE(g.dwait[mons], before.dwait[mons]);
    QCOMPARE(g.ddir[mons], before.ddir[mons]);
    for (int i = 0; i <= 9; ++i) {
        if (i == mons)
            continue;
        QCOMPARE(g.dendx[i], before.dendx[i]);
        QCOMPARE(g.dhei[i], before.dhei[i]);
    }
}

// The retreat of god `god`, three cells toward the gods' castle's corner and kept on the map. Around it: god 1
// beaten at (-32, -32), god 3 on the field, god 4 waiting hidden in the castle, god 5 on the map's left edge,
// god 6 on the field (unless it is the one retreating).
void BattleRules::retreatHandOver_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("god");
    QTest::addColumn<Place>("at");
    QTest::addColumn<QPointF>("after");
    QTest::newRow("stage 1: both axes clamped to 0") << 1 << 2 << Place { 64, 40, true } << QPointF(0, 0);
    QTest::newRow("stage 1: left and up") << 1 << 2 << Place { 480, 320, true } << QPointF(384, 224);
    QTest::newRow("stage 1: onto the last cell corner") << 1 << 2 << Place { 96, 96, true } << QPointF(0, 0);
    QTest::newRow("stage 2: left and down") << 2 << 2 << Place { 480, 320, true } << QPointF(384, 416);
    QTest::newRow("stage 2: clamped at the bottom") << 2 << 6 << Place { 64, 880, true } << QPointF(0, 928);
    QTest::newRow("stage 3: clamped at the right and the top") << 3 << 2 << Place { 896, 40, true }
                                                               << QPointF(928, 0);
    QTest::newRow("stage 3: between cell corners") << 3 << 6 << Place { 408, 600, true } << QPointF(504, 504);
    QTest::newRow("stage 3: from the far corner") << 3 << 2 << Place { 928, 0, true } << QPointF(928, 0);
    // Mended: the push may end exactly where beaten gods are kept; the god that retreated is on the field
    // all the same and is kept on the map, not left off it where it could never be clicked again.
    QTest::newRow("stage 1 from (64, 64): pushed onto (-32, -32)") << 1 << 2 << Place { 64, 64, true }
                                                                 << QPointF(0, 0);
    // Mended: a god that met the enemy while waiting inside the castle is out on the field afterwards.
    QTest::newRow("met while waiting in the castle: shown") << 2 << 2 << Place { 32, 896, false }
                                                            << QPointF(0, 928);
}

void BattleRules::retreatHandOver()
{
    QFETCH(int, stage);
    QFETCH(int, god);
    QFETCH(Place, at);
    QFETCH(QPointF, after);
    GameState& g = battleState(3000, 3000);
    g.stageno = i16(stage);
    g.battlechara = i16(god);
    for (int i = 1; i <= 16; ++i)
        g.timerflag[i] = 1;
    g.dheilost = 1;
    GodPlaces gods;
    gods[1] = { -32, -32, true };
    gods[2] = { 600, 600, true };
    gods[3] = { 200, 200, true };
    gods[4] = { 400, 400, false };
    gods[5] = { -32, 40, true };
    gods[6] = { 600, 600, true };
    gods[std::size_t(god)] = at;
    const GameState before = g;
    const RetreatEnd r = combat::retreatHandOver(g, gods);
    QCOMPARE(r.gods[std::size_t(god)], (Place { after.x(), after.y(), true }));
    QVERIFY(r.stopGod);
    // The god stands still until its next order; every other paused timer resumes.
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(int(g.timerflag[i]), i == god ? 0 : 1);
    QCOMPARE(r.gods[1], (Place { -32, -32, true }));
    QCOMPARE(r.gods[3], (Place { 200, 200, true }));
    QCOMPARE(r.gods[4], (Place { 400, 400, false }));
    QCOMPARE(r.gods[5], (Place { 0, 40, true }));
    if (god != 6)
        QCOMPARE(r.gods[6], (Place { 600, 600, true }));
    QCOMPARE(int(g.dheilost), 0); // a retreat in the duel ends it
    // Nothing of the fight is undone.
    QCOMPARE(g.ghei[1], before.ghei[1]);
    QCOMPARE(g.dhei[0], before.dhei[0]);
    QCOMPARE(g.endx[god], before.endx[god]);
}

void BattleRules::goldByTownsHeld_data()
{
    QTest::addColumn<int>("townmons");
    QTest::addColumn<int>("gold");
    const int gold[] = { 300, 250, 200, 150, 100, 50, 20, 20, 20 };
    for (int t = 0; t <= 8; ++t)
        QTest::addRow("%d on towns", t) << t << gold[t];
}

void BattleRules::goldByTownsHeld()
{
    QFETCH(int, townmons);
    QTEST(int(victoryGold(townmons)), "gold");
}

Q_DECLARE_METATYPE(tvr::combat::UnitPlaces)

// The victory over a demon unit counts the (unit, town) pairs by exact places, shown or not, and pays the gold
// they leave into the party's purse before any Enter. The towns are those of `landmarks()`.
void BattleRules::victoryPaysAtOnce_data()
{
    QTest::addColumn<UnitPlaces>("units");
    QTest::addColumn<int>("townmons");
    QTest::addColumn<int>("gold");
    const Place parked { 992, 992, false }, field { 608, 608, true };
    const Place t1 { 128, 64, true }, t2 { 320, 96, true }, t3 { 512, 288, true }, t4 { 224, 544, true },
        t5 { 736, 416, true };
    auto units = [&](std::initializer_list<Place> first) {
        UnitPlaces u;
        u.fill(parked);
        std::copy(first.begin(), first.end(), u.begin());
        return u;
    };
    QTest::newRow("none on a town, the beaten one in the field") << units({ field, field }) << 0 << 300;
    QTest::newRow("the beaten one on a town counts") << units({ t3, field }) << 1 << 250;
    QTest::newRow("two on one town count twice") << units({ t2, t2 }) << 2 << 200;
    QTest::newRow("a hidden unit on a town counts") << units({ field, Place { 128, 64, false }, t5 }) << 2 << 200;
    QTest::newRow("five on towns") << units({ t1, t2, t3, t4, t5, field }) << 5 << 50;
    QTest::newRow("six on towns") << units({ t1, t2, t3, t4, t5, t1 }) << 6 << 20;
    QTest::newRow("all ten on towns") << units({ t1, t2, t3, t4, t5, t1, t2, t3, t4, t5 }) << 10 << 20;
    // Exactly on it, on both axes: a town's own column or row, or half a step away, is not the town.
    QTest::newRow("beside a town") << units({ Place { 128, 96, true }, Place { 160, 64, true }, Place { 128.5, 64, true } })
                                   << 0 << 300;
    QTest::newRow("every unit parked") << units({}) << 0 << 300;
}

void BattleRules::victoryPaysAtOnce()
{
    QFETCH(UnitPlaces, units);
    QFETCH(int, gold);
    GameState& g = battleState(3000, 0);
    g.ggold = 1234;
    g.townmons = 7; // what the last victory left
    const GameState before = g;
    test::ScriptedDraws d(draws({}));
    QCOMPARE(int(combat::victoryResult(g, units, landmarks())), gold);
    QCOMPARE(d.mismatch(), QString());
    QTEST(int(g.townmons), "townmons");
    QCOMPARE(int(g.ggold), 1234 + gold);
    // The unit itself is handed over at Enter, not here.
    QCOMPARE(g.daccount, before.daccount);
    QCOMPARE(g.dhei[0], before.dhei[0]);
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(g.timerflag[i], before.timerflag[i]);
}

// The boss beaten stops all six gods and clears their marks, the demon units' marks stay; the god beaten stops
// alone. Either way the duel is over.
void BattleRules::bossVictoryAndDefeatStopTheGods_data()
{
    QTest::addColumn<bool>("bossBeaten");
    QTest::addColumn<int>("god");
    QTest::addColumn<QList<int>>("cleared"); // pause marks cleared, of 1..16
    QTest::newRow("the boss beaten by god 2") << true << 2 << QList<int> { 1, 2, 3, 4, 5, 6 };
    QTest::newRow("the boss beaten by god 6") << true << 6 << QList<int> { 1, 2, 3, 4, 5, 6 };
    QTest::newRow("god 1 beaten") << false << 1 << QList<int> { 1 };
    QTest::newRow("god 6 beaten") << false << 6 << QList<int> { 6 };
}

void BattleRules::bossVictoryAndDefeatStopTheGods()
{
    QFETCH(bool, bossBeaten);
    QFETCH(int, god);
    QFETCH(QList<int>, cleared);
    GameState& g = battleState(3000, 0);
    g.battlechara = i16(god);
    g.dheilost = 1;
    for (int i = 1; i <= 16; ++i)
        g.timerflag[i] = 1;
    const GameState before = g;
    if (bossBeaten)
        combat::bossVictoryResult(g);
    else
        QVERIFY(combat::defeatResult(g)); // the god's own timer stops too
    QCOMPARE(int(g.dheilost), 0);
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(int(g.timerflag[i]), cleared.contains(i) ? 0 : 1);
    // Nothing is paid and nothing counted down before Enter.
    QCOMPARE(g.ggold, before.ggold);
    QCOMPARE(g.gcount, before.gcount);
    QCOMPARE(g.ghp[god], before.ghp[god]);
}

// The Enter after the boss's defeat: the map stops scrolling, and each stage leads to its own scene.
void BattleRules::bossVictoryHandOverStartsTheNextScene_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("scene");
    QTest::newRow("stage 1: the stage 2 introduction") << 1 << 2;
    QTest::newRow("stage 2: the stage 3 introduction") << 2 << 3;
    QTest::newRow("stage 3: the ending") << 3 << 4;
    QTest::newRow("no stage: no scene") << 0 << 0;
    QTest::newRow("a stage past the last: no scene") << 4 << 0;
}

void BattleRules::bossVictoryHandOverStartsTheNextScene()
{
    QFETCH(int, stage);
    QFETCH(int, scene);
    GameState& g = battleState(3000, 0);
    g.stageno = i16(stage);
    g.mapscroll = 1;
    QCOMPARE(combat::bossVictoryHandOver(g), scene);
    QCOMPARE(int(g.mapscroll), 0);
    QCOMPARE(int(g.stageno), stage);
}

// Enter after a defeat: one god fewer in the field. The last one ends the game with nothing moved or changed;
// otherwise the beaten god goes off the map to (-32, -32), its visibility kept, and the gods' values change by
// who was beaten, the beaten one's own included. Around it: god 4 beaten earlier, god 5 waiting in the castle.
void BattleRules::defeatHandOver_data()
{
    QTest::addColumn<int>("god");
    QTest::addColumn<int>("gcount");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("gcountAfter");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<QList<int>>("str"); // change of gstr, gods 1..6
    QTest::addColumn<QList<int>>("def");
    const QList<int> none { 0, 0, 0, 0, 0, 0 };
    QTest::newRow("ガイア beaten, five left") << 3 << 6 << true << 5 << false << none << QList<int> { -5, -5, -5, -5, -5, -5 };
    QTest::newRow("エロール beaten, one left") << 1 << 2 << true << 1 << false << QList<int> { 0, 10, 0, 0, 0, 0 }
                                                  << QList<int> { 0, -10, 0, 0, 0, 0 };
    QTest::newRow("beaten while hidden: it stays hidden") << 6 << 4 << false << 3 << false << none
                                                         << QList<int> { 0, 0, 0, 0, -10, 0 };
    QTest::newRow("the last god: game over") << 3 << 1 << true << 0 << true << none << none;
    QTest::newRow("none counted: game over, no count of -1") << 3 << 0 << true << 0 << true << none << none;
}

void BattleRules::defeatHandOver()
{
    QFETCH(int, god);
    QFETCH(int, gcount);
    QFETCH(bool, shown);
    QFETCH(bool, gameOver);
    QFETCH(QList<int>, str);
    QFETCH(QList<int>, def);
    GameState& g = battleState(3000, 3000);
    g.battlechara = i16(god);
    g.gcount = i16(gcount);
    g.ghp[god] = -4;
    for (int i = 1; i <= 16; ++i)
        g.timerflag[i] = 1;
    GodPlaces gods;
    for (int k = 1; k <= 6; ++k)
        gods[std::size_t(k)] = { 64.0 * k, 96, true };
    gods[4] = { -32, -32, true };
    gods[5] = { 32, 32, false };
    gods[std::size_t(god)] = { 416, 424, shown };
    const GameState before = g;
    const DefeatEnd d = combat::defeatHandOver(g, gods);
    QTEST(int(g.gcount), "gcountAfter");
    QCOMPARE(d.gameOver, gameOver);
    for (int k = 1; k <= 6; ++k) {
        const Place want = k == god && !gameOver ? Place { -32, -32, shown } : gods[std::size_t(k)];
        QCOMPARE(d.gods[std::size_t(k)], want);
        QCOMPARE(g.gstr[k] - before.gstr[k], str[k - 1]);
        QCOMPARE(g.gdef[k] - before.gdef[k], def[k - 1]);
    }
    // The god keeps its hit points, troop and destination; the timers are resumed by the field, not here.
    QCOMPARE(g.ghp[god], before.ghp[god]);
    QCOMPARE(g.ghei[god], before.ghei[god]);
    QCOMPARE(g.endx[god], before.endx[god]);
    for (int i = 1; i <= 16; ++i)
        QCOMPARE(g.timerflag[i], before.timerflag[i]);
}

void BattleRules::defeatPenaltiesOfEachBeatenGod_data()
{
    using V = QList<int>;
    QTest::addColumn<int>("beaten");
    QTest::addColumn<V>("str");
    QTest::addColumn<V>("def");
    QTest::addColumn<V>("intel");
    QTest::newRow("エロール") << 1 << V { 0, 10, 0, 0, 0, 0 } << V { 0, -10, 0, 0, 0, 0 } << V { 0, 0, 0, 0, 0, 0 };
    QTest::newRow("ディッシュ") << 2 << V { 10, 0, 0, 0, 0, 0 } << V { -20, 0, 0, 0, 0, 0 } << V { 10, 0, 0, 0, 0, 0 };
    QTest::newRow("ガイア") << 3 << V { 0, 0, 0, 0, 0, 0 } << V { -5, -5, -5, -5, -5, -5 } << V { 0, 0, 0, 0, 0, 0 };
    QTest::newRow("イグナストス") << 4 << V { 0, 0, 0, 0, 0, 0 } << V { 0, 0, 0, 0, 0, 0 } << V { -5, -5, -5, -5, -5, -5 };
    QTest::newRow("ナルティトー") << 5 << V { 0, 0, 0, 0, 0, -10 } << V { 0, 0, 0, 0, 0, 0 } << V { 0, 0, 0, 0, 0, 0 };
    QTest::newRow("ガルシオン") << 6 << V { 0, 0, 0, 0, 0, 0 } << V { 0, 0, 0, 0, -10, 0 } << V { 0, 0, 0, 0, 0, 0 };
}

void BattleRules::defeatPenaltiesOfEachBeatenGod()
{
    QFETCH(int, beaten);
    QFETCH(QList<int>, str);
    QFETCH(QList<int>, def);
    QFETCH(QList<int>, intel);
    GameState& g = battleState(0, 0);
    const GameState before = g;
    defeatPenalty(g, beaten);
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(g.gstr[k] - before.gstr[k], str[k - 1]);
        QCOMPARE(g.gdef[k] - before.gdef[k], def[k - 1]);
        QCOMPARE(g.gint[k] - before.gint[k], intel[k - 1]);
    }
}

void BattleRules::balloonTextByHitPointShare_data()
{
    QTest::addColumn<int>("hp");
    QTest::addColumn<int>("mhp");
    QTest::addColumn<QString>("god");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("boss");
    QTest::newRow("0 of 120") << 0 << 120 << "もうだめだぁ！" << 432 << "もうだめだぁ！";
    QTest::newRow("10 of 100") << 10 << 100 << "もうだめだぁ！" << 432 << "もうだめだぁ！";
    QTest::newRow("11 of 100") << 11 << 100 << "かなり辛いよぉ" << 432 << "かなり辛いよぉ";
    QTest::newRow("29 of 100") << 29 << 100 << "ちょっと苦しいや" << 432 << "ちょっと苦しいや";
    QTest::newRow("30 of 100") << 30 << 100 << "ちょっと苦しいや" << 432 << "ちょっと苦しいや";
    QTest::newRow("31 of 100") << 31 << 100 << "まだ大丈夫" << 432 << "まだ大丈夫";
    QTest::newRow("40 of 100") << 40 << 100 << "まだ大丈夫" << 432 << "まだ大丈夫";
    QTest::newRow("41 of 100") << 41 << 100 << "元気だよ" << 462 << "元気だよ";
    QTest::newRow("60 of 100") << 60 << 100 << "元気だよ" << 462 << "元気だよ";
    QTest::newRow("61 of 100") << 61 << 100 << "けっこう元気" << 432 << "かなり元気";
    QTest::newRow("70 of 100") << 70 << 100 << "けっこう元気" << 432 << "かなり元気";
    QTest::newRow("81 of 100") << 81 << 100 << "超元気！" << 462 << "超元気！";
    QTest::newRow("140 of 120") << 140 << 120 << "超元気！" << 462 << "超元気！";
    QTest::newRow("200 of 100") << 200 << 100 << "超元気！" << 462 << "超元気！";
    // -1 of 120 is -0.83 %: rounded down that is -1, outside every band.
    QTest::newRow("-1 of 120: none") << -1 << 120 << "" << 0 << "";
    QTest::newRow("201 of 100: none") << 201 << 100 << "" << 0 << "";
    QTest::newRow("maximum 0: none") << 50 << 0 << "" << 0 << "";
    QTest::newRow("maximum below 0: none") << -50 << -100 << "" << 0 << "";
}

void BattleRules::balloonTextByHitPointShare()
{
    QFETCH(int, hp);
    QFETCH(int, mhp);
    QFETCH(QString, god);
    QFETCH(QString, boss);
    const auto b = godBalloon(hp, mhp);
    QCOMPARE(b ? b->text : QString(), god);
    if (b)
        QTEST(b->x, "x");
    QCOMPARE(bossBalloon(hp, mhp).value_or(QString()), boss);
}

void BattleRules::iconsBySoldiersAndBackgroundsByTerrain()
{
    const QList<QPair<int, int>> icons { { -50, 0 }, { 0, 0 }, { 99, 0 }, { 100, 1 }, { 250, 2 }, { 5000, 50 }, { 9000, 50 } };
    for (const auto& [soldiers, n] : icons)
        QCOMPARE(iconCount(soldiers), n);
    const QList<QPair<int, int>> backs { { 0, 0 }, { 1, 1 }, { 2, 5 }, { 3, 5 }, { 4, 4 }, { 12, 4 }, { 13, 5 }, { 16, 5 },
        { 17, 8 }, { 22, 8 }, { 23, 4 }, { 26, 4 }, { 27, 7 }, { 32, 7 }, { 33, 3 }, { 34, 2 }, { 35, 6 }, { 37, 6 }, { 38, 0 } };
    for (const auto& [kind, n] : backs)
        QCOMPARE(battleBackground(kind), n ? QStringLiteral("\\map\\field%1.bmp").arg(n) : QString());
}

QTEST_MAIN(BattleRules)
#include "test_battle_rules.moc"
