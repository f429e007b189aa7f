// The trade of a god without a window: groups of 100 soldiers from the reserve into the troop, and potions and
// groups of soldiers bought in a town with the party's gold.
#include "commands/trade.h"
#include "state/gamestate.h"

#include <QtTest>

using namespace tvr;
using namespace tvr::trade;

namespace {
// God 4 selected, every other value at the program-start zeros; god 3 beside it holds values of its own, so
// that a rule reading or writing the wrong god shows.
GameState& godFour()
{
    resetStateForTest();
    GameState& g = state();
    g.nowchara = 4;
    g.ghei[3] = 100;
    g.gcarry[3] = 50;
    g.gmhei[3] = 9000;
    g.gitem[3] = 2;
    return g;
}

// The columns of every shop row: the kind of goods, then god 4's potions, the party's gold and god 4's reserve.
void shopColumns()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("gitem");
    QTest::addColumn<int>("ggold");
    QTest::addColumn<int>("gmhei");
}

// God 4 in a town with the current row's potions, gold and reserve.
GameState& shopper()
{
    QFETCH(int, gitem);
    QFETCH(int, ggold);
    QFETCH(int, gmhei);
    GameState& g = godFour();
    g.gitem[4] = i16(gitem);
    g.ggold = i16(ggold);
    g.gmhei[4] = i16(gmhei);
    return g;
}
} // namespace

class TradeTest : public QObject {
    Q_OBJECT
private slots:
    void resupplyRoomLimitAndButtons_data();
    void resupplyRoomLimitAndButtons();
    void mostUnitsThatFitNow_data();
    void mostUnitsThatFitNow();
    void purchaseTakesOnlyWhatFits_data();
    void purchaseTakesOnlyWhatFits();
};

// Room, the count's limit and the buttons at the opening, then OK with n groups chosen.
void TradeTest::resupplyRoomLimitAndButtons_data()
{
    QTest::addColumn<int>("ghei");
    QTest::addColumn<int>("gcarry");
    QTest::addColumn<int>("gmhei");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("up");  // ↑ at the opening's count of 1
    QTest::addColumn<bool>("max");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("gheiAfter");
    QTest::addColumn<int>("gmheiAfter");
    // Mended: a full troop used to take a group from the reserve only to throw it away.
    QTest::newRow("troop full: nothing moves") << 3000 << 30 << 500 << 0 << 1 << false << false << 1 << 3000 << 500;
    QTest::newRow("room for a part group: 50 lost") << 2950 << 30 << 500 << 1 << 1 << false << false << 1 << 3000
                                                    << 400;
    QTest::newRow("troop 2901: its last group counts as used") << 2901 << 30 << 1000 << 1 << 1 << false << false << 1
                                                               << 3000 << 900;
    QTest::newRow("room 2") << 2800 << 30 << 1000 << 2 << 2 << true << true << 2 << 3000 << 800;
    QTest::newRow("room 5, reserve 300") << 2500 << 30 << 300 << 5 << 3 << true << true << 3 << 2800 << 0;
    QTest::newRow("room 5, reserve 300, one group") << 2500 << 30 << 300 << 5 << 3 << true << true << 1 << 2600
                                                    << 200;
    QTest::newRow("room 3, reserve 1000") << 2700 << 30 << 1000 << 3 << 3 << true << true << 3 << 3000 << 700;
    QTest::newRow("room 4, reserve 100") << 2600 << 30 << 100 << 4 << 1 << false << true << 1 << 2700 << 0;
    QTest::newRow("reserve 200: two groups") << 2500 << 30 << 200 << 5 << 2 << true << true << 2 << 2700 << 0;
    QTest::newRow("reserve 199: one group") << 2500 << 30 << 199 << 5 << 1 << false << true << 1 << 2600 << 99;
    QTest::newRow("reserve 270: whole groups only") << 2000 << 30 << 270 << 10 << 2 << true << true << 2 << 2200
                                                    << 70;
    // The reserve never falls below 0: what it holds is all it can give.
    QTest::newRow("reserve 50, smaller than a group") << 2000 << 30 << 50 << 10 << 1 << false << true << 1 << 2050
                                                      << 0;
    QTest::newRow("reserve empty") << 2000 << 30 << 0 << 10 << 1 << false << true << 1 << 2000 << 0;
    QTest::newRow("troop below zero after a battle") << -50 << 30 << 5000 << 31 << 31 << true << true << 31 << 3000
                                                     << 1900;
    QTest::newRow("leadership 50, empty troop") << 0 << 50 << 9000 << 50 << 50 << true << true << 50 << 5000 << 4000;
}

void TradeTest::resupplyRoomLimitAndButtons()
{
    QFETCH(int, ghei);
    QFETCH(int, gcarry);
    QFETCH(int, gmhei);
    QFETCH(int, limit);
    QFETCH(bool, max);
    QFETCH(int, n);
    GameState& g = godFour();
    g.ghei[4] = i16(ghei);
    g.gcarry[4] = i16(gcarry);
    g.gmhei[4] = i16(gmhei);
    QTEST(heiroom(g), "room");
    QCOMPARE(heilimit(g), limit);
    QTEST(heiButtons(g, 1).up, "up");
    // Along the whole way from 1 to the limit: ↓ above 1, ↑ below the limit, MAX by the room alone.
    for (int count = 1; count <= limit; ++count) {
        const HeiButtons b = heiButtons(g, count);
        QCOMPARE(b.up, count < limit);
        QCOMPARE(b.down, count > 1);
        QCOMPARE(b.max, max);
    }
    const GameState before = g;
    trade::resupply(g, n);
    QTEST(int(g.ghei[4]), "gheiAfter");
    QTEST(int(g.gmhei[4]), "gmheiAfter");
    QCOMPARE(g.ghei[3], before.ghei[3]);
    QCOMPARE(g.gmhei[3], before.gmhei[3]);
}

// The most units that fit now: counts 1 to `most` can be bought, one more cannot (nor can none).
void TradeTest::mostUnitsThatFitNow_data()
{
    shopColumns();
    QTest::addColumn<int>("most");
    QTest::newRow("potions: gold 1500") << 1 << 0 << 1500 << 0 << 1;
    QTest::newRow("potions: gold 2500") << 1 << 0 << 2500 << 0 << 2;
    QTest::newRow("potions: gold 5000, one held") << 1 << 1 << 5000 << 0 << 3;
    QTest::newRow("potions: three held, gold 1000") << 1 << 3 << 1000 << 0 << 1;
    QTest::newRow("potions: three held, gold 999") << 1 << 3 << 999 << 0 << 0;
    QTest::newRow("potions: four held") << 1 << 4 << 9000 << 0 << 0;
    QTest::newRow("potions: gold 50") << 1 << 0 << 50 << 0 << 0;
    QTest::newRow("potions: saved game with seven") << 1 << 7 << 9000 << 0 << 0;
    QTest::newRow("potions: saved game with -2 counts none") << 1 << -2 << 9000 << 0 << 4;
    QTest::newRow("soldiers: gold 50") << 2 << 0 << 50 << 0 << 0;
    QTest::newRow("soldiers: gold 199") << 2 << 0 << 199 << 0 << 1;
    QTest::newRow("soldiers: gold 250") << 2 << 0 << 250 << 0 << 2;
    QTest::newRow("soldiers: all the gold there can be") << 2 << 0 << 32767 << 0 << 327;
    QTest::newRow("soldiers: gold below zero") << 2 << 0 << -100 << 0 << 0;
    // Mended: the reserve is a 16-bit number, so the count stops where the soldiers would still fit.
    QTest::newRow("soldiers: reserve 32000") << 2 << 0 << 30000 << 32000 << 7;
    QTest::newRow("soldiers: reserve 32667, one group to the top") << 2 << 0 << 30000 << 32667 << 1;
    QTest::newRow("soldiers: reserve 32700") << 2 << 0 << 30000 << 32700 << 0;
}

void TradeTest::mostUnitsThatFitNow()
{
    QFETCH(int, mode);
    QFETCH(int, most);
    GameState& g = shopper();
    QVERIFY(!fits(g, mode, 0));
    for (int n = 1; n <= most; ++n)
        QVERIFY2(fits(g, mode, n), qPrintable(QString::number(n)));
    QVERIFY(!fits(g, mode, most + 1));
}

// OK with `count` chosen: what the god takes and what the party pays; only what fits is bought.
void TradeTest::purchaseTakesOnlyWhatFits_data()
{
    shopColumns();
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bought");
    QTest::addColumn<int>("goldAfter");
    QTest::addColumn<int>("gitemAfter");
    QTest::addColumn<int>("gmheiAfter");
    QTest::newRow("a potion for 1000") << 1 << 0 << 1500 << 0 << 1 << 1 << 500 << 1 << 0;
    QTest::newRow("three potions up to four held") << 1 << 1 << 5000 << 0 << 3 << 3 << 2000 << 4 << 0;
    QTest::newRow("potions past four: up to four only") << 1 << 1 << 9000 << 0 << 4 << 3 << 6000 << 4 << 0;
    QTest::newRow("potions past the gold: what it pays for") << 1 << 0 << 1500 << 0 << 2 << 1 << 500 << 1 << 0;
    QTest::newRow("saved game with seven: nothing") << 1 << 7 << 9000 << 0 << 1 << 0 << 9000 << 7 << 0;
    QTest::newRow("saved game with -2: counted from none") << 1 << -2 << 5000 << 0 << 2 << 2 << 3000 << 2 << 0;
    QTest::newRow("two groups for 200") << 2 << 0 << 250 << 0 << 2 << 2 << 50 << 0 << 200;
    QTest::newRow("a group onto the reserve") << 2 << 0 << 199 << 1000 << 1 << 1 << 99 << 0 << 1100;
    QTest::newRow("327 groups for all the gold") << 2 << 0 << 32767 << 0 << 327 << 327 << 67 << 0 << 32700;
    QTest::newRow("reserve near the top: paid only for 7") << 2 << 0 << 30000 << 32000 << 10 << 7 << 29300 << 0
                                                           << 32700;
    QTest::newRow("reserve full: nothing paid") << 2 << 0 << 30000 << 32700 << 1 << 0 << 30000 << 0 << 32700;
    QTest::newRow("none chosen") << 2 << 0 << 5000 << 0 << 0 << 0 << 5000 << 0 << 0;
}

void TradeTest::purchaseTakesOnlyWhatFits()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    GameState& g = shopper();
    const GameState before = g;
    QTEST(trade::purchase(g, mode, count), "bought");
    QTEST(int(g.ggold), "goldAfter");
    QTEST(int(g.gitem[4]), "gitemAfter");
    QTEST(int(g.gmhei[4]), "gmheiAfter");
    QCOMPARE(g.gitem[3], before.gitem[3]);
    QCOMPARE(g.gmhei[3], before.gmhei[3]);
}

QTEST_GUILESS_MAIN(TradeTest)
#include "test_trade.moc"
