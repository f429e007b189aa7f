// The keyboard in every window: each window is shown through the same showing the game uses, and a key
// pressed on QApplication::focusWidget(), where a player's key goes, reaches the control the window names at
// once, without the pointer passing over anything first.
#include "app/mainform.h"
#include "app/startform.h"
#include "battle/battleform.h"
#include "commands/aboutform.h"
#include "commands/selectform.h"
#include "field/orders.h"
#include "field/sidemenu.h"
#include "save/slots.h"
#include "state/gamestate.h"
#include "tests/commands/viewsfixture.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

using namespace tvr;

namespace {

// The caption of a command button, else the name of the window or control.
QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    if (auto* b = qobject_cast<const AniButton*>(w))
        return b->caption();
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// Waits (a while at most) until the window system has made `window` the active window, as it does some time
// after the window is shown.
bool hasTheKeys(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

// Waits until `window` has the keys and presses `keys` on whatever holds the focus; returns the name of
// what held it at the first key.
QString pressKeys(QWidget* window, QList<Qt::Key> keys = { Qt::Key_Return })
{
    if (!window || !hasTheKeys(window))
        return QStringLiteral("(window not active)");
    const QString first = nameOf(QApplication::focusWidget());
    for (Qt::Key k : keys) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("(nothing)");
        QTest::keyClick(w, k);
    }
    return first;
}

// Runs `answer` once, from inside the modal showing of the window `form()` gives.
void whenShown(std::function<Form*()> form, std::function<void()> answer)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, form, answer] {
        Form* w = form();
        if (!w || w->isHidden() || !w->isShownModally())
            return;
        poll->stop();
        poll->deleteLater();
        answer();
    });
    poll->start();
}

std::deque<double> halves(int n)
{
    return std::deque<double>(std::size_t(n), 0.5);
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT
    test::ViewsFixture fx;

    // God 1 on open ground (or on a town), the castle with gods 2 and 3 inside, the field live and paused
    // by nothing.
    MainForm& field(bool onTown = false)
    {
        MainForm& f = *fx.f;
        GameState& g = state();
        writeGodstats(g);
        g.stageno = 1;
        g.mapscroll = 1;
        g.gcount = 6;
        for (int c = 1; c <= 900; ++c)
            g.mapchip[c] = 1;
        for (auto* m : f.mons)
            m->setPos(992, 992);
        f.gcastle->setPos(192, 32);
        f.gcastle->show();
        f.dcastle->setPos(800, 800);
        for (int k = 1; k <= 6; ++k)
            f.god2[std::size_t(k)]->setPos(-32, -32);
        f.god2[2]->setPos(192, 32);
        f.god2[3]->setPos(192, 32);
        if (onTown) {
            test::putGodOnTown(f, 1);
        } else {
            f.god2[1]->setPos(320, 320);
            f.god2[1]->show();
        }
        f.map->show();
        f.showModeless();
        return f;
    }

private slots:
    void initTestCase() { fx.startProgram(); }
    void init() { fx.startTest(); }

    // The program's own start: Enter on the title screen starts a new game at once, and the main window then
    // has the keys: Enter advances the prologue.
    void enterOnTheTitleStartsANewGame()
    {
        QString onTitle;
        bool stillOpen = false;
        test::whenModal([&] {
            onTitle = pressKeys(startform().peek());
            // A title screen that ignored the key is closed here so that the test can tell.
            stillOpen = startform().loaded();
            startform().unload();
        });
        fx.f->load();
        QVERIFY(!stillOpen);
        QCOMPARE(int(state().ghei[3]), 5000);
        const int step = state().ibentcount;
        QVERIFY(hasTheKeys(fx.f));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), fx.f);
        pressKeys(fx.f);
        QCOMPARE(int(state().ibentcount), step + 1);
    }

    // The command windows of the field, each opened by the handler the player's click runs: the first
    // command from the top has the keys and Enter presses it.
    void commandWindowsTakeTheKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        QTest::newRow("god's command menu") << "god" << "移動";
        QTest::newRow("castle menu") << "castle" << "出陣";
        QTest::newRow("resupply") << "resupply" << "OK";
        QTest::newRow("shop") << "shop" << "回復薬";
        QTest::newRow("slot menu, save") << "save" << "DATA 1";
        QTest::newRow("slot menu, load of no saved game") << "load" << "CANCEL";
        QTest::newRow("about box") << "about" << "OK";
    }
    void commandWindowsTakeTheKeys()
    {
        QFETCH(QString, window);
        QFETCH(QString, focused);
        GameState& g = state();
        MainForm& f = field(window == QLatin1String("shop"));
        g.gmhei[1] = 500;
        g.ghei[1] = 2000;
        g.ggold = 2000;
        QString got;
        QString inner;

        if (window == QLatin1String("god") || window == QLatin1String("castle")) {
            if (window == QLatin1String("castle"))
                whenShown([] { return selectform().peek(); }, [&] {
                    // The selection window has no control of its own: it holds the keys itself.
                    inner = pressKeys(selectform().peek(), {});
                    selectform().get().icon[2]->click();
                });
            test::whenModal([&] {
                got = pressKeys(menuform().peek());
                menuform().unload();
            });
            if (window == QLatin1String("god"))
                f.orders->godClick(1);
            else
                f.orders->gcastleClick();
            QCOMPARE(got, focused);
            QCOMPARE(int(g.endwait), 1);
            QCOMPARE(int(g.movechara), window == QLatin1String("god") ? 1 : 2);
            if (window == QLatin1String("castle"))
                QCOMPARE(inner, QStringLiteral("tvr::SelectForm"));
        } else if (window == QLatin1String("resupply") || window == QLatin1String("shop")) {
            if (window == QLatin1String("resupply")) {
                whenShown([] { return heiform().peek(); }, [&] { got = pressKeys(heiform().peek()); });
            } else {
                // 回復薬 opens the purchase window, whose OK buys one potion and shows the shop again.
                whenShown([] { return shopform().peek(); }, [&] {
                    whenShown([] { return buyform().peek(); }, [&] {
                        // The shop is hidden now; its next showing is the one after the purchase.
                        whenShown([] { return shopform().peek(); }, [] {
                            // Leaving the shop reopens the god's command menu, closed here.
                            whenShown([] { return menuform().peek(); }, [] { menuform().unload(); });
                            shopform().get().Command3->click();
                        });
                        inner = pressKeys(buyform().peek());
                    });
                    got = pressKeys(shopform().peek());
                });
            }
            test::whenModal([&] {
                (window == QLatin1String("resupply") ? menuform().get().Command5 : menuform().get().Command6)->click();
            });
            f.orders->godClick(1);
            QCOMPARE(got, focused);
            if (window == QLatin1String("resupply")) {
                QCOMPARE(int(g.ghei[1]), 2100);
                QVERIFY(heiform().get().isHidden());
            } else {
                QCOMPARE(inner, QStringLiteral("OK"));
                QCOMPARE(int(g.gitem[1]), 1);
            }
            menuform().unload();
        } else if (window == QLatin1String("save") || window == QLatin1String("load")) {
            QSettings(QSettings::IniFormat, QSettings::UserScope, kSaveApp, kSaveApp).clear();
            test::whenModal([&] {
                got = pressKeys(menuform().peek());
                if (menuform().loaded())
                    menuform().get().databutton[4]->click();
            });
            if (window == QLatin1String("save"))
                f.sidemenu->msaveClick();
            else
                f.sidemenu->mloadClick();
            QCOMPARE(got, focused);
            if (window == QLatin1String("save"))
                QVERIFY(readSlotSavemode(0) != 0);
            QVERIFY(!menuform().loaded());
        } else {
            test::whenModal([&] {
                got = pressKeys(aboutform().peek());
                aboutform().get().hideForm();
            });
            f.stoptimer();
            f.dtimer[0]->start();
            f.sidemenu->maboutClick();
            QCOMPARE(got, focused);
            QVERIFY(f.dtimer[0]->enabled()); // OK resumed the field
        }
    }

    // The battle command menu opens with アタック under the keys; after 必殺技, chosen with Tab and Enter,
    // the keys are on アタック again; the deciding attack leaves the battle window with the keys, and Enter
    // there closes the result.
    void battleMenuKeysComeBackToAttack()
    {
        MainForm& f = field();
        GameState& g = state();
        g.daccount = 5;
        g.ghei[1] = 5000;
        g.dhei[0] = 3000;
        g.dhstr[0] = g.dhdef[0] = 14;
        g.ghstr[1] = g.ghdef[1] = 10;
        f.mons[0]->setPos(352, 320);
        f.mons[0]->show();
        // The special move leaves 3000 - 2154 soldiers; the troop attack then beats the rest.
        test::ScriptedDraws d(halves(1 + 4 + 4));
        QList<QList<Qt::Key>> turns { { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return }, { Qt::Key_Return } };
        QStringList focus;
        bool busy = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            MenuForm2* m = menuform2().peek();
            if (busy || turns.isEmpty() || !m || m->isHidden() || !m->isShownModally())
                return;
            busy = true;
            focus << pressKeys(m, turns.takeFirst());
            busy = false;
        });
        poll.start();
        battleform().get().setchara(1, 0, 1);
        QCOMPARE(focus, (QStringList { QStringLiteral("アタック"), QStringLiteral("アタック") }));
        QCOMPARE(battleform().get().bresult(), 1);
        BattleForm* b = battleform().peek();
        QVERIFY(hasTheKeys(b));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), b);
        pressKeys(b);
        QVERIFY(!battleform().loaded());
        QCOMPARE(d.mismatch(), QString());
    }
};

QTEST_MAIN(FocusTest)
#include "test_focus.moc"
