// Troop resupply: groups of 100 from the reserve into the troop, up to gcarry hundred, the buttons that
// keep the count within what fits and what the reserve holds, and where each way out leads.
#include "app/mainform.h"
#include "commands/heiform.h"
#include "commands/menuform.h"
#include "commands/statuspanel.h"
#include "platform/cues.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"
#include "tests/commands/viewsfixture.h"

#include <QtTest>

using namespace tvr;

class ResupplyTest : public QObject, test::ViewsFixture {
    Q_OBJECT

    void press(HeiForm& h, const QString& presses)
    {
        for (QChar c : presses) {
            AniButton* b = c == 'u' ? h.Command1 : c == 'd' ? h.Command2 : h.Command3;
            QVERIFY2(b->isEnabled(), qPrintable(QStringLiteral("'%1' pressed while off").arg(c)));
            b->click();
        }
    }

private slots:
    void initTestCase() { startProgram(); }
    void init() { startTest(); }

    // presses: u = ↑, d = ↓, M = MAX; then OK.
    void soldiersMoveInGroupsOfAHundred_data()
    {
        QTest::addColumn<int>("ghei");
        QTest::addColumn<int>("gcarry");
        QTest::addColumn<int>("gmhei");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("max");
        QTest::addColumn<int>("gheiAfter");
        QTest::addColumn<int>("gmheiAfter");
        // Mended: a full troop used to take a group from the reserve only to throw it away.
        QTest::newRow("troop full: OK moves nothing") << 3000 << 30 << 500 << "" << 1 << false << false << false
                                                      << 3000 << 500;
        QTest::newRow("room for a part group: 50 lost") << 2950 << 30 << 500 << "" << 1 << false << false << false
                                                        << 3000 << 400;
        QTest::newRow("room 5, reserve 300: opening") << 2500 << 30 << 300 << "" << 1 << true << false << true
                                                      << 2600 << 200;
        QTest::newRow("room 5, reserve 300: up to the reserve") << 2500 << 30 << 300 << "uu" << 3 << false << true
                                                                << true << 2800 << 0;
        QTest::newRow("room 5, reserve 300: MAX") << 2500 << 30 << 300 << "M" << 3 << false << true << true << 2800
                                                  << 0;
        QTest::newRow("room 3, reserve 1000: MAX to the room") << 2700 << 30 << 1000 << "M" << 3 << false << true
                                                               << true << 3000 << 700;
        QTest::newRow("room 3, reserve 1000: MAX then down to 1") << 2700 << 30 << 1000 << "Mdd" << 1 << true
                                                                  << false << true << 2800 << 900;
        QTest::newRow("room 4, reserve 100: MAX gives one") << 2600 << 30 << 100 << "M" << 1 << false << false
                                                            << true << 2700 << 0;
        QTest::newRow("troop below zero after a battle") << -50 << 30 << 5000 << "M" << 31 << false << true << true
                                                         << 3000 << 1900;
        QTest::newRow("leadership 50, empty troop") << 0 << 50 << 9000 << "M" << 50 << false << true << true << 5000
                                                    << 4000;
    }
    void soldiersMoveInGroupsOfAHundred()
    {
        QFETCH(int, ghei);
        QFETCH(int, gcarry);
        QFETCH(int, gmhei);
        QFETCH(QString, presses);
        QFETCH(int, count);
        QFETCH(bool, up);
        QFETCH(bool, down);
        QFETCH(bool, max);
        QFETCH(int, gheiAfter);
        QFETCH(int, gmheiAfter);
        GameState& g = state();
        g.nowchara = 5;
        g.ghei[5] = i16(ghei);
        g.gcarry[5] = i16(gcarry);
        g.gmhei[5] = i16(gmhei);
        HeiForm& h = heiform().get();
        h.setpos();
        h.sethei();
        h.showModeless();
        press(h, presses);
        QCOMPARE(h.heibox->text(), QString::number(count));
        QCOMPARE(h.Command1->isEnabled(), up);
        QCOMPARE(h.Command2->isEnabled(), down);
        QCOMPARE(h.Command3->isEnabled(), max);
        QVERIFY(h.Command5->isEnabled());
        playedCues().clear();
        h.Command4->click();
        QCOMPARE(playedCues(), QStringList { "ok" });
        QVERIFY(h.isHidden());
        QCOMPARE(int(g.ghei[5]), gheiAfter);
        QCOMPARE(int(g.gmhei[5]), gmheiAfter);
        QCOMPARE(f->status->heibox->text(), QString::number(gheiAfter));
        QCOMPARE(f->status->maxheibox->text(), QString::number(gmheiAfter));
    }

    // The window as designed: its question, the count right-aligned and the five buttons left to right.
    void windowAsDesigned()
    {
        HeiForm& h = heiform().get();
        QCOMPARE(h.size(), QSize(380, 37));
        QVERIFY(test::hasBackground(h));
        // The question may stand taller than its 11 pixels, so that its text is not cut; the count sits
        // inside its single border.
        QCOMPARE(h.Label1->text(), QStringLiteral("何グループ補給しますか？"));
        // Designed at (10, 10) and 143 wide; the question is 144 pixels in the installed font, so it stands
        // 3 pixels further left, one wider, and keeps a pixel of ground before the count.
        QCOMPARE(h.Label1->geometry().topLeft(), QPoint(7, 10));
        QCOMPARE(h.Label1->width(), 144);
        QVERIFY(h.Label1->height() >= 11);
        QCOMPARE(h.heibox->text(), QStringLiteral("1"));
        QCOMPARE(h.heibox->geometry(), QRect(1, 1, 23, 13));
        QCOMPARE(test::misplaced({ { h.heibox->parentWidget(), { 152, 10, 25, 15 }, "" },
                                   { h.Command4, { 184, 10, 41, 16 }, "OK" },
                                   { h.Command2, { 224, 10, 25, 16 }, "↓" },
                                   { h.Command1, { 248, 10, 25, 16 }, "↑" },
                                   { h.Command3, { 272, 10, 41, 16 }, "MAX" },
                                   { h.Command5, { 312, 10, 57, 16 }, "CANCEL" } }),
                 QString());
        QVERIFY(h.heibox->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(h.Label1->color(), QColor(Qt::cyan));
    }

    // The window is only hidden: the next opening finds the same window, and sethei sets it up anew.
    void reopeningStartsAgainFromOne()
    {
        GameState& g = state();
        g.nowchara = 1;
        g.gcarry[1] = 30;
        g.ghei[1] = 0;
        g.gmhei[1] = 2000;
        HeiForm& h = heiform().get();
        h.sethei();
        h.showModeless();
        h.Command3->click();
        QCOMPARE(h.heibox->text(), QString("20"));
        h.hideForm();
        QCOMPARE(&heiform().get(), &h);
        h.sethei();
        QCOMPARE(h.heibox->text(), QString("1"));
        QVERIFY(!h.Command2->isEnabled());
        QVERIFY(h.Command1->isEnabled());
    }

    // 兵士補給 opens the window over the status panel. OK leaves the panel up and locked (Enter leaves it);
    // CANCEL brings the map and the god's menu back at once.
    void okKeepsThePanelCancelBringsBackTheMenu_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("OK") << false;
        QTest::newRow("CANCEL") << true;
    }
    void okKeepsThePanelCancelBringsBackTheMenu()
    {
        QFETCH(bool, cancel);
        GameState& g = state();
        g.nowchara = 6;
        g.gcarry[6] = 30;
        g.ghei[6] = 1000;
        g.gmhei[6] = 500;
        f->map->show();
        MenuForm& menu = menuform().get();
        menu.setbutton2();
        bool panelUnder = false, locked = false, menuAgain = false;
        QStringList cues;
        test::whenModal([&] {
            test::whenModal([&] {
                HeiForm* h = heiform().peek();
                panelUnder = h && h->isVisible() && f->map->isHidden() && g.backwait == 1;
                locked = g.menulock[1] == 1 && g.menulock[5] == 1;
                if (cancel) {
                    test::whenModal([&] {
                        menuAgain = menuform().loaded() && menuform().peek()->isVisible();
                        menuform().unload();
                    });
                }
                (cancel ? h->Command5 : h->Command4)->click();
            });
            menu.Command5->click();
        });
        playedCues().clear();
        menu.showModal();
        QVERIFY(panelUnder);
        QVERIFY(locked);
        QCOMPARE(menuAgain, cancel);
        QCOMPARE(int(g.ghei[6]), cancel ? 1000 : 1100);
        QCOMPARE(g.backwait, i16(cancel ? 0 : 1));
        QCOMPARE(f->map->isHidden(), !cancel);
        QCOMPARE(g.menulock[3], i16(cancel ? 0 : 1));
        QCOMPARE(playedCues(), cancel ? QStringList({ "click", "cancel", "cancel" }) : QStringList({ "click", "ok" }));
    }
};

QTEST_MAIN(ResupplyTest)
#include "test_resupply.moc"
