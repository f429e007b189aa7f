// The game's windows among the other windows on the desktop: which one has the keys while a battle runs
// beside the help window, what a close request from the window system does in each window, and where the
// help window's frame stands on the screen.
#include "app/mainform.h"
#include "app/startform.h"
#include "battle/battleform.h"
#include "commands/aboutform.h"
#include "field/helpview.h"
#include "field/orders.h"
#include "field/sidemenu.h"
#include "platform/pacer.h"
#include "platform/program.h"
#include "state/gamestate.h"
#include "tests/battle/battlefixture.h"
#include "tests/commands/viewsfixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QtTest>

using namespace tvr;
using test::whenShown;

namespace {

// A close request as the window system makes it (Alt+F4, the window manager's close), through the
// window's own handler.
void requestClose(QWidget* w)
{
    QVERIFY(w);
    QCloseEvent e;
    QApplication::sendEvent(w, &e);
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void cleanup()
    {
        setWaitObserver({});
        test::closeBattle();
        test::dropViews();
        aboutform().unload();
        if (HelpView* h = helpViewIfOpen())
            h->hide();
        resetProgramEndingForTest();
    }

    // The help window's first showing, flush with the screen's right edge over the side panel, stands
    // whole on the screen frame included, where the placement puts the frame.
    void helpFrameStandsOnTheScreen()
    {
        delete helpViewIfOpen();
        MainForm* f = test::freshMainForm();
        f->setpos();
        f->showModeless();
        QVERIFY(openHelp());
        HelpView* v = helpViewIfOpen();
        QVERIFY(v->frameGeometry() != v->geometry()); // the platform draws a frame
        const QRect area = v->screen()->availableGeometry();
        QVERIFY2(area.contains(v->frameGeometry()),
            qPrintable(QStringLiteral("frame right edge %1 on a screen to %2").arg(v->frameGeometry().right()).arg(area.right())));
        QCOMPARE(v->frameGeometry().right(), area.right());
        QCOMPARE(v->frameGeometry(), helpPlacement(f->frameGeometry(), area, v->frameGeometry().size().expandedTo(QSize(480, 540))));
    }

    // A battle opens while the help window has the keys. Through every animation of the attack, after the
    // battle menu has hidden, the keys are with the battle window: giving them to the help would bring it in
    // front of the battle, and a second click meant for the menu would land on its text.
    void battleWindowKeepsTheKeysFromTheHelp()
    {
        MainForm* f = test::contactField(1);
        f->setpos();
        f->showModeless();
        QVERIFY(openHelp());
        HelpView* help = helpViewIfOpen();
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QStringList holders;
        setWaitObserver([&](int) { holders << nameOf(QApplication::activeWindow()); });
        test::ScriptedDraws d(std::deque<double>(8, 0.5));
        test::MenuScript menu({ QStringLiteral("attackButton") });
        battleform().get().setchara(1, 0, 1);
        setWaitObserver({});
        QVERIFY(!holders.isEmpty());
        QCOMPARE(holders.filter(QStringLiteral("HelpView")), QStringList());
        QCOMPARE(holders.last(), QStringLiteral("battleform"));
    }

    // A close request on the title screen or the main window ends the program as END does, from any state;
    // on another window it takes that window's own way out, and does nothing where there is none.
    void closeRequests_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("stays");   // the closed window still stands
        QTest::addColumn<QString>("cues"); // played by the close request
        QTest::newRow("title screen") << "title" << true << true << "";
        QTest::newRow("main window, field") << "main" << true << true << "";
        QTest::newRow("main window under the command menu") << "main/menu" << true << true << "";
        QTest::newRow("main window under the battle menu") << "main/battle menu" << true << true << "";
        QTest::newRow("main window in an attack's wait") << "main/attack" << true << true << "";
        QTest::newRow("command menu: ﾒﾆｭｰの終了") << "menu" << false << false << "cancel";
        QTest::newRow("slot menu: CANCEL") << "slots" << false << false << "cancel";
        // CANCEL's cue, then the command menu's as it opens again.
        QTest::newRow("resupply: CANCEL") << "resupply" << false << false << "cancel cancel";
        QTest::newRow("shop: 店を出る") << "shop" << false << false << "cancel cancel";
        // CANCEL's cue; the shop shows again, and the test leaves it (店を出る, then the command menu's cue).
        QTest::newRow("purchase: CANCEL") << "buy" << false << false << "cancel cancel cancel";
        QTest::newRow("about box: OK") << "about" << false << false << "click";
        QTest::newRow("battle window: nothing") << "battle" << false << true << "";
    }
    void closeRequests()
    {
        QFETCH(QString, window);
        QFETCH(bool, ends);
        QFETCH(bool, stays);
        QFETCH(QString, cues);
        MainForm* f = test::contactField(1);
        GameState& g = state();
        g.gmhei[1] = 500;
        g.ggold = 2000;
        test::putGodOnTown(*f, 1);
        f->setpos();
        f->showModeless();
        const int endsBefore = env->endRequests();
        QPointer<QWidget> closed;
        bool shownAfter = false;
        QStringList played;
        // Sends the close request to `w` and looks whether it still stands and what it played.
        auto close = [&](QWidget* w) {
            closed = w;
            const qsizetype cuesBefore = playedCues().size();
            requestClose(w);
            shownAfter = closed && closed->isVisible();
            played = playedCues().mid(cuesBefore);
        };

        if (window == QLatin1String("title")) {
            test::whenModal([&] {
                close(startform().peek());
                startform().unload();
            });
            startform().get().showModal();
        } else if (window == QLatin1String("main")) {
            close(f);
        } else if (window == QLatin1String("main/menu") || window == QLatin1String("menu")) {
            whenShown([] { return menuform().peek(); }, [&] {
                close(window == QLatin1String("menu") ? static_cast<QWidget*>(menuform().peek()) : f);
                menuform().unload();
            });
            f->orders->godClick(1);
        } else if (window == QLatin1String("slots")) {
            whenShown([] { return menuform().peek(); }, [&] {
                close(menuform().peek());
                menuform().unload();
            });
            f->sidemenu->msaveClick();
        } else if (window == QLatin1String("resupply")) {
            whenShown([] { return heiform().peek(); }, [&] {
                // CANCEL opens the command menu again; it is closed here.
                whenShown([] { return menuform().peek(); }, [] { menuform().unload(); });
                close(heiform().peek());
            });
            whenShown([] { return menuform().peek(); }, [] { menuform().get().Command5->click(); });
            f->orders->godClick(1);
            QCOMPARE(int(g.ghei[1]), 3000);
        } else if (window == QLatin1String("shop") || window == QLatin1String("buy")) {
            // Leaving the shop opens the command menu again; it is closed here.
            auto leave = [] {
                whenShown([] { return menuform().peek(); }, [] { menuform().unload(); });
            };
            whenShown([] { return shopform().peek(); }, [&, leave] {
                if (window == QLatin1String("shop")) {
                    leave();
                    close(shopform().peek());
                    return;
                }
                whenShown([] { return buyform().peek(); }, [&, leave] {
                    whenShown([] { return shopform().peek(); }, [leave] {
                        leave();
                        shopform().get().Command3->click();
                    });
                    close(buyform().peek());
                });
                shopform().get().Command1->click();
            });
            whenShown([] { return menuform().peek(); }, [] { menuform().get().Command6->click(); });
            f->orders->godClick(1);
            QCOMPARE(int(g.ggold), 2000);
        } else if (window == QLatin1String("about")) {
            whenShown([] { return aboutform().peek(); }, [&] {
                close(aboutform().peek());
                aboutform().unload();
            });
            f->sidemenu->maboutClick();
        } else {
            // The battle menu's first showing, or the first wait of the troop attack after it.
            const bool inWait = window == QLatin1String("main/attack");
            bool sent = false;
            QWidget* target = window == QLatin1String("battle") ? nullptr : f;
            auto send = [&] {
                if (sent)
                    return;
                sent = true;
                close(target ? target : battleform().peek());
            };
            if (inWait)
                setWaitObserver([&](int) { send(); });
            test::ScriptedDraws d(std::deque<double>(8, 0.5));
            test::MenuScript menu({ QStringLiteral("attackButton") }, [&](int, MenuForm2&) {
                if (!inWait)
                    send();
            });
            battleform().get().setchara(1, 0, 1);
            setWaitObserver({});
            QVERIFY(sent);
        }
        QVERIFY(closed);
        QCOMPARE(env->endRequests() - endsBefore, ends ? 1 : 0);
        QCOMPARE(shownAfter, stays);
        QCOMPARE(played.join(QLatin1Char(' ')), cues);
    }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
