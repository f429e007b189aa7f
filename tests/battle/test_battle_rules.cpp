// The battle's formulas and tables, with the random draws scripted: every case also checks that the rule
// took exactly the draws the game makes.
#include "battle/combat.h"
#include "state/gamestate.h"
#include "tests/support/draws.h"

#include <QtTest>

using namespace tvr;
using namespace tvr::combat;

Q_DECLARE_METATYPE(std::deque<double>)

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
} // namespace

class BattleRules : public QObject {
    Q_OBJECT
private slots:

    void troopClashes_data();
    void troopClashes();
    void troopNeverFallsBelowZero();
    void troopAttackEndsOrStartsTheDuel_data();
    void troopAttackEndsOrStartsTheDuel();
    void godAttack_data();
    void godAttack();
    void special_data();
    void special();
    void potion_data();
    void potion();
    void respawn_data();
    void respawn();
    void retreatPushAndClamp();
    void goldByTownsHeld_data();
    void goldByTownsHeld();
    void penalties_data();
    void penalties();
    void balloons_data();
    void balloons();
    void iconsAndBackgrounds();

private:
};

void BattleRules::troopClashes_data()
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

void BattleRules::troopClashes()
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

void BattleRules::godAttack_data()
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
    // 6 x 90 / 30 - 2 = 16 and 6 x 130 / 30 - 1.6 = 24.4.
    QTest::newRow("duel blows") << 0 << 10 << 1 << 100 << four << int(Decision::Continue) << 24 << 16 << 104 << 0 << 76;
    QTest::newRow("duel: boss falls at 0 and does not strike") << 0 << 10 << 1 << 24 << four << int(Decision::BossVictory) << 24 << 16 << 120 << 0 << 0;
    // a = 1 against gdef 150 would be 0 exactly: it stays 0, the fallback is only for a negative blow.
    QTest::newRow("duel: a blow of exactly 0 stays 0") << 0 << 10 << 1 << 100 << draws({ 0, .5, .99, .5 }) << int(Decision::Continue) << 24 << 0 << 120 << 0 << 76;
}

void BattleRules::godAttack()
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
}

void BattleRules::special_data()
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

void BattleRules::special()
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

void BattleRules::potion_data()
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
    QTest::newRow("bare reply 105 - 100") << 90 << 0 << 100 << 0 << draws({ .5, .5 }) << int(Reply::Bare) << 5 << 115 << 0;
    QTest::newRow("bare reply below 0 falls back") << 90 << 0 << 150 << 0 << draws({ .5, .5 }) << int(Reply::Bare) << 10 << 110 << 0;
    QTest::newRow("boss reply of 0") << 90 << 3000 << 150 << 1 << draws({ 0 }) << int(Reply::Boss) << 0 << 120 << 3000;
    QTest::newRow("boss reply 16") << 90 << 3000 << 100 << 1 << draws({ .5 }) << int(Reply::Boss) << 16 << 104 << 3000;
}

void BattleRules::potion()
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

void BattleRules::respawn_data()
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

void BattleRules::respawn()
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
        { 936, 928 }, { 992, 928 } };
    for (const auto& [v, kept] : clamp)
        QCOMPARE(clampToMap(v), kept);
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

void BattleRules::penalties_data()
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

void BattleRules::penalties()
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

void BattleRules::balloons_data()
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
    QTest::newRow("40 of 100") << 40 << 100 << "まだ大丈夫" << 432 << "まだ大丈夫";
    QTest::newRow("41 of 100") << 41 << 100 << "元気だよ" << 462 << "元気だよ";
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

void BattleRules::balloons()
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

void BattleRules::iconsAndBackgrounds()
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
