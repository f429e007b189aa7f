// The town shop and its purchase window: prices and limits by gold and by count, what OK and CANCEL leave
// behind, the windows' places, and one whole purchase from the town menu seen on the status panel.
#include "app/mainform.h"
#include "commands/buyform.h"
#include "commands/heiform.h"
#include "commands/menuform.h"
#include "commands/shopform.h"
#include "commands/statuspanel.h"
#include "platform/cues.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"
#include "tests/commands/viewsfixture.h"

#include <QtTest>

using namespace tvr;

// Drives the shop and purchase windows by clicking their buttons and checks the game state, the
// sounds and the status panel afterwards. A closure handed to test::whenModal does its clicks
// while a modal window is up, so it must be set before the call that opens that window, and
// closures are nested in the order the windows follow one another. The closures copy what they see
// into locals, which the test compares once the windows have closed. The game state from state()
// and the main window f are shared by the tests, so a test first sets the values it depends on.
class ShopTest : public QObject, test::ViewsFixture {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test, and init again before every test
    // function and every data row.
    void initTestCase() { startProgram(); }
    void init() { startTest(); }

    // presses: u = ↑, d = ↓; then OK if it is on, else CANCEL.
    void countLimitedByGoldAndWhatIsHeld_data()
    {
        // The values in a row must follow the order and types of these columns. The columns up,
        // down and ok are the button states after the presses, not at opening.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("gitem");
        QTest::addColumn<int>("ggold");
        QTest::addColumn<int>("gmhei");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("goldAfter");
        QTest::addColumn<int>("gitemAfter");
        QTest::addColumn<int>("gmheiAfter");
        // A second potion would bring the cost to 2000, above 1500, so ↑ is off; ↓ is off because
        // the count cannot go below 1. OK leaves 1500 - 1000 = 500.
        QTest::newRow("potion: gold for one only") << 1 << 0 << 1500 << 0 << "" << "1000" << false << false << true
                                                   << 500 << 1 << 0;
        // Here the limit of four stops the count, not the gold: one held plus three bought is
        // four, while 5000 would pay for five.
        QTest::newRow("potions: up to four held") << 1 << 1 << 5000 << 0 << "uu" << "3000" << false << true << true
                                                  << 2000 << 4 << 0;
        // Going back to 1 must turn ↑ on again, since two potions at 2000 are still within 2500.
        QTest::newRow("potions: gold for two, then back") << 1 << 0 << 2500 << 0 << "ud" << "1000" << true << false
                                                          << true << 1500 << 1 << 0;
        QTest::newRow("potions: gold for two") << 1 << 0 << 2500 << 0 << "u" << "2000" << false << true << true
                                               << 500 << 2 << 0;
        QTest::newRow("potions: three held") << 1 << 3 << 9000 << 0 << "" << "1000" << false << false << true
                                             << 8000 << 4 << 0;
        // With nothing to sell the window still opens showing a count of 1 and its price, but ↑, ↓
        // and OK are all off, so the test leaves by CANCEL.
        QTest::newRow("potions: four held") << 1 << 4 << 9000 << 0 << "" << "1000" << false << false << false
                                            << 9000 << 4 << 0;
        QTest::newRow("potions: gold 50") << 1 << 0 << 50 << 0 << "" << "1000" << false << false << false << 50 << 0
                                          << 0;
        // A number already above the limit blocks the purchase and is left at seven, not cut down
        // to four.
        QTest::newRow("potions: saved game with seven") << 1 << 7 << 9000 << 0 << "" << "1000" << false << false
                                                        << false << 9000 << 7 << 0;
        QTest::newRow("soldiers: gold 50") << 2 << 0 << 50 << 0 << "" << "100" << false << false << false << 50 << 0
                                           << 0;
        // A group is 100 soldiers for 100 gold. Two groups cost 200 and a third would need 300, so
        // 50 gold remain and the reserve grows by 200.
        QTest::newRow("soldiers: gold 250") << 2 << 0 << 250 << 0 << "u" << "200" << false << true << true << 50 << 0
                                            << 200;
        QTest::newRow("soldiers: gold 199") << 2 << 0 << 199 << 1000 << "" << "100" << false << false << true << 99
                                            << 0 << 1100;
        // Mended: the reserve is a 16-bit number, so the count stops where the soldiers would still fit.
        QTest::newRow("soldiers: reserve near the top stops at 7")
            << 2 << 0 << 30000 << 32000 << "uuuuuu" << "700" << false << true << true << 29300 << 0 << 32700;
        // 32700 + 100 = 32800 is past 32767, the largest 16-bit value, so even the first group is
        // refused despite the gold. In the row above, 32000 + 700 = 32700 still fits and an eighth
        // group would not.
        QTest::newRow("soldiers: reserve without room for a group")
            << 2 << 0 << 30000 << 32700 << "" << "100" << false << false << false << 30000 << 0 << 32700;
    }
    void countLimitedByGoldAndWhatIsHeld()
    {
        QFETCH(int, mode);
        QFETCH(int, gitem);
        QFETCH(int, ggold);
        QFETCH(int, gmhei);
        QFETCH(QString, presses);
        QFETCH(QString, cost);
        QFETCH(bool, up);
        QFETCH(bool, down);
        QFETCH(bool, ok);
        QFETCH(int, goldAfter);
        QFETCH(int, gitemAfter);
        QFETCH(int, gmheiAfter);
        GameState& g = state();
        // Purchases go to the entry numbered by nowchara, so the potions and the reserve are set
        // and checked at index 3, while the gold is one common sum.
        g.nowchara = 3;
        g.gitem[3] = i16(gitem);
        g.ggold = i16(ggold);
        g.gmhei[3] = i16(gmhei);
        ShopForm& shop = shopform().get();
        shop.setpos();
        const QPointF shopAt(shop.leftTw(), shop.topTw());

        // Results are kept here and compared after setform returns, because a failing QCOMPARE
        // inside a closure would leave only the closure and let the test run on.
        QString label, count, seenCost;
        bool seenUp = false, seenDown = false, seenOk = false, shopBack = false;
        QPointF shopBackAt;
        QStringList cues;
        test::whenModal([&] {
            // If the purchase window is not loaded the closure gives up, the label stays empty and
            // the first comparison below fails.
            BuyForm* b = buyform().peek();
            if (!b)
                return;
            for (QChar c : presses)
                (c == 'u' ? b->Command1 : b->Command2)->click();
            label = b->Label1->text();
            count = b->buybox->text();
            seenCost = b->goldbox->text();
            seenUp = b->Command1->isEnabled();
            seenDown = b->Command2->isEnabled();
            seenOk = b->Command4->isEnabled();
            // OK and CANCEL both bring the shop back, so its closure is set before either is
            // clicked. It has to hide the shop, or the click would not return.
            test::whenModal([&] {
                shopBack = shop.isVisible();
                shopBackAt = QPointF(shop.leftTw(), shop.topTw());
                shop.hideForm();
            });
            // The sounds of the ↑ and ↓ presses are dropped here, so the list holds just what OK
            // or CANCEL plays.
            playedCues().clear();
            (seenOk ? b->Command4 : b->Command5)->click();
            cues = playedCues();
        });
        g.shopmode = i16(mode);
        buyform().get().setform(g.shopmode);

        QCOMPARE(label, mode == 1 ? QString("個数/費用") : QString("グループ数/費用"));
        // The count opens at 1 and moves by one a press: six times u gives 7, and "ud" gives 1
        // again. This holds because no row presses beyond a limit.
        QCOMPARE(count, QString::number(1 + presses.count('u') - presses.count('d')));
        QCOMPARE(seenCost, cost);
        QCOMPARE(seenUp, up);
        QCOMPARE(seenDown, down);
        QCOMPARE(seenOk, ok);
        QCOMPARE(cues, QStringList { ok ? "cash" : "cancel" });
        QVERIFY(!buyform().loaded());
        QVERIFY(shopBack);
        QCOMPARE(shopBackAt, shopAt);
        QCOMPARE(int(g.ggold), goldAfter);
        QCOMPARE(int(g.gitem[3]), gitemAfter);
        QCOMPARE(int(g.gmhei[3]), gmheiAfter);
        // The test changes ggold without redrawing the panel, so the right figure here shows that
        // the purchase window's code refreshed it, after CANCEL as well as after OK.
        QCOMPARE(f->status->moneybox->text(), QString::number(goldAfter));
    }

    // Both windows as designed: the shop's three buttons, the purchase window's strip left to right, its
    // count and cost right-aligned.
    void shopAndPurchaseWindowsAsDesigned()
    {
        ShopForm& shop = shopform().get();
        QCOMPARE(shop.size(), QSize(105, 145));
        QVERIFY(test::hasBackground(shop));
        // The helper's answer is compared with an empty string, so on a failure Qt Test prints
        // what it returned.
        QCOMPARE(test::misplaced({ { shop.Command1, { 10, 10, 85, 25 }, "回復薬" },
                                   { shop.Command2, { 10, 35, 85, 25 }, "兵士" },
                                   { shop.Command3, { 10, 110, 85, 25 }, "店を出る" } }),
                 QString());
        BuyForm& buy = buyform().get();
        QCOMPARE(buy.size(), QSize(380, 37));
        QVERIFY(test::hasBackground(buy));
        // The caption may stand taller than its 11 pixels, so that its text is not cut; the count sits
        // inside its single border.
        QCOMPARE(buy.Label1->geometry().topLeft(), QPoint(10, 10));
        QCOMPARE(buy.Label1->width(), 103);
        QVERIFY(buy.Label1->height() >= 11);
        QCOMPARE(buy.buybox->text(), QStringLiteral("1"));
        // The position is relative to the bordered parent of 25 by 15; one pixel of border on
        // every side leaves 23 by 13.
        QCOMPARE(buy.buybox->geometry(), QRect(1, 1, 23, 13));
        // Neighbouring buttons share one pixel column: OK starts at 224 and is 41 wide, so it ends
        // on 264, where ↓ begins. The cost is given its own text, so only its place is tested
        // here.
        QCOMPARE(test::misplaced({ { buy.buybox->parentWidget(), { 120, 10, 25, 15 }, "" },
                                   { buy.Label2, { 152, 10, 9, 17 }, "/" },
                                   { buy.goldbox, { 160, 10, 57, 17 }, buy.goldbox->text() },
                                   { buy.Command4, { 224, 10, 41, 16 }, "OK" },
                                   { buy.Command2, { 264, 10, 25, 16 }, "↓" },
                                   { buy.Command1, { 288, 10, 25, 16 }, "↑" },
                                   { buy.Command5, { 312, 10, 57, 16 }, "CANCEL" } }),
                 QString());
        // testFlag looks at the right-align bit alone, so a vertical alignment set beside it does
        // not matter.
        for (const Label* l : { buy.Label1, buy.buybox, buy.goldbox })
            QVERIFY(l->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(buy.Label1->color(), QColor(Qt::cyan));
        QCOMPARE(buy.Label2->color(), QColor(Qt::cyan));
        QCOMPARE(buy.goldbox->color(), QColor(Qt::white));
        // No button closed the window in this test, so it is unloaded by hand and the next test
        // does not find it still loaded.
        buyform().unload();
    }

    // Each kind of goods in the shop opens the purchase window for it.
    void eachKindOpensItsPurchase_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cost");
        QTest::newRow("回復薬") << 1 << "個数/費用" << "1000";
        QTest::newRow("兵士") << 2 << "グループ数/費用" << "100";
    }
    void eachKindOpensItsPurchase()
    {
        QFETCH(int, kind);
        GameState& g = state();
        g.nowchara = 1;
        // Gold for five potions and none held, so neither limit comes into play. The sum must be
        // the same at the end, because the closure leaves by CANCEL.
        g.ggold = 5000;
        g.gitem[1] = 0;
        ShopForm& shop = shopform().get();
        // Shown modeless, the shop does not block, and the test itself can click its buttons
        // below.
        shop.showModeless();
        QString label, cost;
        int mode = 0;
        test::whenModal([&] {
            BuyForm& b = buyform().get();
            label = b.Label1->text();
            cost = b.goldbox->text();
            mode = g.shopmode;
            test::whenModal([] { shopform().get().hideForm(); });
            b.Command5->click();
        });
        (kind == 1 ? shop.Command1 : shop.Command2)->click();
        QCOMPARE(mode, kind);
        // QTEST fetches the expected value from the named column itself, which is why only kind is
        // fetched above.
        QTEST(label, "label");
        QTEST(cost, "cost");
        QCOMPARE(int(g.ggold), 5000);
    }

    // Places in twips for the main window at (132, 95) pixels: the resupply window centred across and 1000
    // below the centre, the shop over the panel's right part, the purchase window at its own screen place.
    void windowsPlacedByTheMainWindow()
    {
        // A pixel is 15 twips here: 132 * 15 = 1980 and 95 * 15 = 1425.
        f->moveTw(1980, 1425);
        heiform().get().setpos();
        shopform().get().setpos();
        menuform().get().setpos();
        // setpos is not called for the purchase window, since its place does not depend on the
        // main window.
        const QList<QPointF> at = { { heiform()->leftTw(), heiform()->topTw() },
            { shopform()->leftTw(), shopform()->topTw() }, { buyform()->leftTw(), buyform()->topTw() },
            { menuform()->leftTw(), menuform()->topTw() } };
        QCOMPARE(at, (QList<QPointF> { { 3150, 5222.5 }, { 5295, 1605 }, { 2925, 2970 }, { 5220, 3412.5 } }));
    }

    // The whole road from the town menu: 購入, 回復薬, two potions for all the gold, OK, and the shop again
    // with the status panel showing them; 店を出る brings back the map and the menu, with 購入 now off.
    void buyPotionsOnATown()
    {
        GameState& g = state();
        g.nowchara = 1;
        // Exactly the price of two potions, so the gold ends at 0, which the check on 購入 at the
        // end relies on.
        g.ggold = 2000;
        g.gitem[1] = 0;
        g.gmhei[1] = 0;
        test::putGodOnTown(*f, 1);
        // The map is shown first, so that finding it hidden under the shop proves that opening the
        // shop hid it.
        f->map->show();
        f->showModeless();
        MenuForm& menu = menuform().get();
        menu.setbutton3();
        menu.setpos();

        // -1 cannot be a real count, so a failure with this value tells that the closure for the
        // returned shop never ran.
        int iconsOnPanel = -1;
        QString goldOnPanel, potionBox;
        bool buyOff = false, buyShown = false, mapBack = false, panelUnderShop = false;
        // The closures run from the outside in: town menu, shop, purchase window, shop again, menu
        // again. Each sets the next one before its own click, and the clicks return in reverse
        // order once the innermost has unloaded the menu.
        test::whenModal([&] {
            test::whenModal([&] {
                ShopForm& shop = shopform().get();
                panelUnderShop = shop.isVisible() && f->map->isHidden() && g.backwait == 1;
                test::whenModal([&] {
                    BuyForm& buy = buyform().get();
                    test::whenModal([&] {
                        iconsOnPanel = 0;
                        for (const Sprite* s : f->status->itempic)
                            iconsOnPanel += s->shown() ? 1 : 0;
                        goldOnPanel = f->status->moneybox->text();
                        test::whenModal([&] {
                            MenuForm* again = menuform().peek();
                            // 購入 must stay visible and only be disabled, so the two states are
                            // recorded separately.
                            buyShown = again && !again->Command6->isHidden();
                            buyOff = again && !again->Command6->isEnabled();
                            mapBack = !f->map->isHidden();
                            menuform().unload();
                        });
                        shop.Command3->click();
                    });
                    buy.Command1->click();
                    potionBox = buy.buybox->text();
                    buy.Command4->click();
                });
                shop.Command1->click();
            });
            menu.Command6->click();
        });
        menu.showModal();

        QVERIFY(panelUnderShop);
        QCOMPARE(potionBox, QString("2"));
        QCOMPARE(iconsOnPanel, 2);
        QCOMPARE(goldOnPanel, QString("0"));
        QVERIFY(mapBack);
        QVERIFY(buyShown);
        QVERIFY(buyOff);
        QCOMPARE(int(g.gitem[1]), 2);
        QCOMPARE(int(g.ggold), 0);
        QCOMPARE(g.backwait, i16(0));
        QCOMPARE(g.menulock[2], i16(0));
        // The three buttons pressed before OK give the clicks and OK gives "cash". Both "cancel"
        // sounds follow from the single press of 店を出る.
        QCOMPARE(playedCues(),
            (QStringList { "click", "click", "click", "cash", "cancel", "cancel" }));
    }
};

// Supplies main() with the application object the widgets need. The .moc include below is required
// because a Q_OBJECT class is declared in a source file.
QTEST_MAIN(ShopTest)
#include "test_shop.moc"
