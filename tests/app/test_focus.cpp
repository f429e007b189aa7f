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
#include "platform/cues.h"
#include "save/slots.h"
#include "state/gamestate.h"
#include "tests/commands/viewsfixture.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

using namespace tvr;
using test::whenShown;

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

std::deque<double> halves(int n)
{
    return std::deque<double>(std::size_t(n), 0.5);
}

// Presses `key` (with `mods`) `times` times on whatever holds the focus; the names of what holds it after
// each press.
QString walk(Qt::Key key, int times, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QStringList seen;
    for (int i = 0; i < times; ++i) {
        if (QWidget* w = QApplication::focusWidget())
            QTest::keyClick(w, key, mods);
        seen << nameOf(QApplication::focusWidget());
    }
    return seen.join(QLatin1Char(' '));
}

// Closes, in its own way, every window of an order still shown modally once `armed` is set: what a way out
// opened next, and a window that has no way out of its own.
class OrderNet : public QObject {
public:
    bool armed = false;
    OrderNet()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!armed)
                return;
            if (MenuForm2* m = menuform2().peek(); m && m->isShownModally() && m->isVisible())
                m->retreatButton->click(); // the retreat ends the battle
            for (Form* f : { static_cast<Form*>(buyform().peek()), static_cast<Form*>(heiform().peek()),
                     static_cast<Form*>(shopform().peek()), static_cast<Form*>(aboutform().peek()),
                     static_cast<Form*>(selectform().peek()), static_cast<Form*>(menuform().peek()) })
                if (f && f->isShownModally() && f->isVisible())
                    f->hideForm();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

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


    // God 1 in a battle against demon unit 0 (or against the stage's boss, whose own troop is gone), with
    // one potion; neither side near its end.
    void battle(bool bossDuel)
    {
        MainForm& f = *fx.f;
        GameState& g = state();
        g.daccount = 5;
        g.ghei[1] = 5000;
        g.gitem[1] = 1;
        g.ghstr[1] = g.ghdef[1] = 10;
        if (bossDuel) {
            g.dhei[10] = 0;
            g.dhp = g.dmhp = 30000;
            g.dstr = g.ddef = g.dint = 10;
            battleform().get().setchara2(1, 1);
        } else {
            g.dhei[0] = 9000;
            g.dhstr[0] = g.dhdef[0] = 10;
            f.mons[0]->setPos(352, 320);
            f.mons[0]->show();
            battleform().get().setchara(1, 0, 1);
        }
    }

    // Opens `window` through the handlers the player's clicks run and runs `inside` from within its modal
    // showing.
    void openWindow(MainForm& f, const QString& window, std::function<void(Form*)> inside)
    {
        auto answer = [inside](auto& slot) { return [inside, &slot] { inside(slot.peek()); }; };
        auto menuPress = [](AniButton* MenuForm::*button) {
            whenShown([] { return menuform().peek(); }, [button] { (menuform().get().*button)->click(); });
        };
        if (window.endsWith(QLatin1String(" menu")) && !window.startsWith(QLatin1String("battle"))) {
            whenShown([] { return menuform().peek(); }, answer(menuform()));
            if (window == QLatin1String("castle menu"))
                f.orders->gcastleClick();
            else
                f.orders->godClick(1);
        } else if (window == QStringLiteral("selection after 出陣")) {
            menuPress(&MenuForm::Command1);
            whenShown([] { return selectform().peek(); }, answer(selectform()));
            f.orders->gcastleClick();
        } else if (window == QLatin1String("resupply")) {
            menuPress(&MenuForm::Command5);
            whenShown([] { return heiform().peek(); }, answer(heiform()));
            f.orders->godClick(1);
        } else if (window == QLatin1String("shop") || window == QLatin1String("purchase")) {
            menuPress(&MenuForm::Command6);
            if (window == QLatin1String("shop")) {
                whenShown([] { return shopform().peek(); }, answer(shopform()));
            } else {
                whenShown([] { return shopform().peek(); }, [] { shopform().get().Command1->click(); });
                whenShown([] { return buyform().peek(); }, answer(buyform()));
            }
            f.orders->godClick(1);
        } else if (window.startsWith(QLatin1String("slot menu"))) {
            QSettings(QSettings::IniFormat, QSettings::UserScope, kSaveApp, kSaveApp).clear();
            whenShown([] { return menuform().peek(); }, answer(menuform()));
            if (window.contains(QLatin1String("save")))
                f.sidemenu->msaveClick();
            else
                f.sidemenu->mloadClick();
        } else if (window == QLatin1String("about box")) {
            whenShown([] { return aboutform().peek(); }, answer(aboutform()));
            f.sidemenu->maboutClick();
        } else {
            test::ScriptedDraws d(halves(200));
            whenShown([] { return menuform2().peek(); }, answer(menuform2()));
            battle(window.contains(QLatin1String("boss")));
        }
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

    // In every window the arrows walk the focus over the enabled buttons on show, in reading order, as Tab
    // does: Down and Right forward, Up and Left back. Esc presses the window's own way out, with its cue,
    // and does nothing in a window that has none.
    void arrowsAndEsc_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QString>("escCue");
        const QString cancel = QStringLiteral("cancel");
        QTest::newRow("field menu") << "field menu" << QStringList { "移動", "状態", "兵士補給", "ﾒﾆｭｰの終了" } << cancel;
        QTest::newRow("town menu") << "town menu" << QStringList { "移動", "状態", "兵士補給", "購入", "ﾒﾆｭｰの終了" } << cancel;
        QTest::newRow("castle menu") << "castle menu" << QStringList { "出陣", "ﾒﾆｭｰの終了" } << cancel;
        QTest::newRow("selection after 出陣") << "selection after 出陣" << QStringList { "tvr::SelectForm" } << QString();
        QTest::newRow("slot menu, save") << "slot menu, save" << QStringList { "DATA 1", "DATA 2", "DATA 3", "DATA 4", "CANCEL" } << cancel;
        QTest::newRow("slot menu, load of no saved game") << "slot menu, load" << QStringList { "CANCEL" } << cancel;
        QTest::newRow("resupply") << "resupply" << QStringList { "OK", "↑", "MAX", "CANCEL" } << cancel;
        QTest::newRow("shop") << "shop" << QStringList { "回復薬", "兵士", "店を出る" } << cancel;
        QTest::newRow("purchase") << "purchase" << QStringList { "OK", "↑", "CANCEL" } << cancel;
        QTest::newRow("about box") << "about box" << QStringList { "OK" } << "click";
        QTest::newRow("battle menu") << "battle menu" << QStringList { "アタック", "攻撃", "必殺技", "アイテム", "退却" } << QString();
    }
    void arrowsAndEsc()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        QFETCH(QString, escCue);
        MainForm& f = field(window == QLatin1String("town menu") || window == QLatin1String("shop") || window == QLatin1String("purchase"));
        GameState& g = state();
        g.gmhei[1] = 500;
        g.ghei[1] = 2000;
        g.ggold = 2000;
        const int n = int(stops.size());
        auto along = [&](bool forward) {
            QStringList seen;
            for (int i = 1; i <= n; ++i)
                seen << stops[(forward ? i : n - i) % n];
            return seen.join(QLatin1Char(' '));
        };
        const QString fwd = along(true), back = along(false);
        const QString tabs = QStringList { fwd, back }.join(QLatin1String(" | "));
        const QString arrows = QStringList { fwd, fwd, back, back }.join(QLatin1String(" | "));
        OrderNet net;
        QString opening, tabWalks, arrowWalks, cue = QStringLiteral("(none)");
        bool closed = false;
        openWindow(f, window, [&](Form* w) {
            opening = pressKeys(w, {});
            tabWalks = QStringList { walk(Qt::Key_Tab, n), walk(Qt::Key_Tab, n, Qt::ShiftModifier) }
                           .join(QLatin1String(" | "));
            arrowWalks = QStringList { walk(Qt::Key_Down, n), walk(Qt::Key_Right, n), walk(Qt::Key_Up, n),
                walk(Qt::Key_Left, n) }.join(QLatin1String(" | "));
            playedCues().clear();
            net.armed = true;
            QPointer<Form> guard(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            closed = !guard || guard->isHidden();
            cue = playedCues().value(0);
        });
        QCOMPARE(opening, stops.first());
        // Tab never stops on a control that is not shown, nor on the window's empty ground.
        QCOMPARE(tabWalks, tabs);
        QCOMPARE(arrowWalks, arrows);
        QCOMPARE(closed, !escCue.isEmpty());
        QCOMPARE(cue, escCue);
    }

    // After the field's command window is gone the main window's arrows scroll the map again, also in
    // destination mode, which Esc does not leave.
    void theFieldScrollsOnceTheMenuIsGone()
    {
        MainForm& f = field();
        GameState& g = state();
        const QPoint at = f.map->pos();
        QVERIFY(hasTheKeys(&f));
        QString chosen;
        openWindow(f, QStringLiteral("field menu"), [&](Form* w) {
            // 移動 has the keys at the opening: Down moves them, and the map stays.
            chosen = pressKeys(w, { Qt::Key_Down, Qt::Key_Up, Qt::Key_Return });
        });
        QCOMPARE(chosen, QStringLiteral("移動"));
        QCOMPARE(f.map->pos(), at);
        QCOMPARE(int(g.endwait), 1);
        pressKeys(&f, { Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape });
        QCOMPARE(f.map->pos(), at - QPoint(32, 32));
        QCOMPARE(int(g.endwait), 1);
    }

    // A button greyed out under the keys hands them to the button the window names, else the first one on
    // show in reading order, never to the one that ends or cancels: after the last potion the menu comes
    // back with the keys on アタック (攻撃 in a boss duel), and Enter fights on rather than retreating.
    void keysAfterTheLastPotion_data()
    {
        QTest::addColumn<bool>("bossDuel");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("cue");
        QTest::newRow("against a unit") << false << "アタック" << "heiat";
        QTest::newRow("boss duel") << true << "攻撃" << "elat";
    }
    void keysAfterTheLastPotion()
    {
        QFETCH(bool, bossDuel);
        QFETCH(QString, focused);
        QFETCH(QString, cue);
        field();
        OrderNet net;
        QString second;
        QStringList cues;
        whenShown([] { return menuform2().peek(); }, [&] {
            // アイテム is the fourth button from the top (the third in a boss duel, アタック being off).
            pressKeys(menuform2().peek(), QList<Qt::Key>(bossDuel ? 2 : 3, Qt::Key_Tab) << Qt::Key_Return);
            whenShown([] { return menuform2().peek(); }, [&] {
                playedCues().clear();
                second = pressKeys(menuform2().peek());
                whenShown([] { return menuform2().peek(); }, [&] {
                    cues = playedCues();
                    net.armed = true;
                });
            });
        });
        test::ScriptedDraws d(halves(200));
        battle(bossDuel);
        QCOMPARE(int(state().gitem[1]), 0);
        QCOMPARE(second, focused);
        QVERIFY2(cues.contains(cue) && !cues.contains(QStringLiteral("back")), qPrintable(cues.join(' ')));
    }

    // ↑ greyed out at the limit leaves the keys on OK, the first button on show: Enter then takes the count
    // chosen, where it used to cancel the purchase.
    void keysAtTheLimit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("after");
        // Gold 5000 and one potion: three more fill the four places and leave 2000 gold.
        QTest::newRow("purchase of potions") << "purchase" << "potions 4, gold 2000, troop 3000, reserve 300";
        // Room for 5 groups and a reserve of 300: three groups go into the troop.
        QTest::newRow("resupply") << "resupply" << "potions 1, gold 5000, troop 2800, reserve 0";
    }
    void keysAtTheLimit()
    {
        QFETCH(QString, window);
        QFETCH(QString, after);
        MainForm& f = field(window == QLatin1String("purchase"));
        GameState& g = state();
        g.ggold = 5000;
        g.gitem[1] = 1;
        g.gmhei[1] = 300;
        g.ghei[1] = window == QLatin1String("resupply") ? 2500 : 3000;
        OrderNet net;
        QString atLimit;
        openWindow(f, window, [&](Form* w) {
            // OK has the keys at the opening; Tab moves them to ↑ (↓ is off), pressed twice.
            pressKeys(w, { Qt::Key_Tab, Qt::Key_Return, Qt::Key_Return });
            net.armed = true;
            atLimit = pressKeys(w);
        });
        QCOMPARE(atLimit, QStringLiteral("OK"));
        QCOMPARE(QStringLiteral("potions %1, gold %2, troop %3, reserve %4")
                     .arg(g.gitem[1]).arg(g.ggold).arg(g.ghei[1]).arg(g.gmhei[1]), after);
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
