// Orders by clicking through the real windows: the clicks of the map and its images in both modes, the
// command menu's layouts and commands, the selection window's two modes, and one order played from the
// castle to a town.
#include "app/mainform.h"
#include "battle/battleform.h"
#include "commands/menuform.h"
#include "commands/selectform.h"
#include "field/orders.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "platform/timer.h"
#include "stages/stagesetup.h"
#include "state/gamestate.h"
#include "tests/movement/fieldfixture.h"
#include "tests/support/stagetable.h"
#include "tests/support/menulayout.h"
#include "tests/support/testsupport.h"

#include <QtTest>

using namespace tvr;

namespace {

bool slotButtonsDead(const MenuForm& m)
{
    for (const AniButton* b : m.databutton)
        if (b->isEnabled())
            return false;
    return true;
}

QPoint posOf(const Sprite* s)
{
    return QPoint(int(s->left()), int(s->top()));
}

} // namespace

class OrdersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;
    test::ContactLog log;

    // Stage 1's castles and towns on open ground, the gods hidden in the castle, no demon unit on the map.
    void freshField()
    {
        f = test::freshMainForm();
        GameState& g = state();
        g.stageno = 1;
        writeGodstats(g);
        test::drawMap(g);
        test::parkAll(*f);
        const test::StageRow& s = test::kStages[1];
        f->gcastle->setPos(s.gcastle.x(), s.gcastle.y());
        f->dcastle->setPos(s.dcastle.x(), s.dcastle.y());
        f->gcastle->show();
        f->dcastle->show();
        for (int t = 1; t <= 5; ++t) {
            f->town[std::size_t(t)]->setPos(s.town[t].x(), s.town[t].y());
            f->town[std::size_t(t)]->show();
        }
        for (int k = 1; k <= 6; ++k)
            f->god2[std::size_t(k)]->setPos(s.gcastle.x(), s.gcastle.y());
        f->map->show();
        log = {};
        log.attach(*f->movement);
    }

    void clickTarget(const QString& kind, int index, QPoint at)
    {
        if (kind == QLatin1String("map"))
            emit f->map->clicked(at);
        else if (kind == QLatin1String("town"))
            emit f->town[std::size_t(index)]->pressed(QPoint(1, 1));
        else if (kind == QLatin1String("gcastle"))
            f->gcastle->click();
        else if (kind == QLatin1String("dcastle"))
            emit f->dcastle->pressed(QPoint(1, 1));
        else if (kind == QLatin1String("mons"))
            f->mons[std::size_t(index)]->click();
        else if (kind == QLatin1String("boss"))
            (index == 1 ? f->bal : index == 2 ? f->bel : f->sat)->click();
        else if (kind == QLatin1String("god"))
            f->god2[std::size_t(index)]->click();
    }

    // Answers the open command window by pressing one of its commands.
    static void press(AniButton* MenuForm::*button)
    {
        test::whenModal([button] {
            QVERIFY(menuform().loaded());
            (menuform().get().*button)->click();
        });
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void destinationSnapsToTheCellCorner_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("snapped");
        QTest::newRow("47") << 47.0 << 32;
        QTest::newRow("96") << 96.0 << 96;
        QTest::newRow("31.6 rounds up first") << 31.6 << 32;
        QTest::newRow("959") << 959.0 << 928;
        QTest::newRow("-33 toward zero") << -33.0 << -32;
    }
    void destinationSnapsToTheCellCorner()
    {
        QFETCH(double, v);
        QFETCH(int, snapped);
        QCOMPARE(snapToCell(v), snapped);
    }

    // Destination mode: every target names the mover's destination at its cell corner, shows the mover,
    // starts its timer and resumes the paused field; the demons' castle and a demon unit leave the view
    // where the player scrolled it.
    void destinationClickSetsTheMoverWalking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("at");   // where the target stands (the pressed point for the map)
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<bool>("viewBack");
        QTest::newRow("map cell") << "map" << 0 << QPoint(47, 100) << QPoint(32, 96) << true;
        QTest::newRow("map, far right") << "map" << 0 << QPoint(959, 0) << QPoint(928, 0) << true;
        for (int t = 1; t <= 5; ++t) {
            const QPoint p = test::kStages[1].town[t];
            QTest::addRow("town %d", t) << "town" << t << p << p << true;
        }
        QTest::newRow("gods' castle") << "gcastle" << 0 << QPoint(192, 32) << QPoint(192, 32) << true;
        QTest::newRow("demons' castle") << "dcastle" << 0 << QPoint(800, 800) << QPoint(800, 800) << false;
        QTest::newRow("demon unit 0 walking") << "mons" << 0 << QPoint(420, 332) << QPoint(416, 320) << false;
        QTest::newRow("demon unit 9") << "mons" << 9 << QPoint(64, 64) << QPoint(64, 64) << false;
        QTest::newRow("bal") << "boss" << 1 << QPoint(800, 800) << QPoint(800, 800) << true;
        QTest::newRow("bel") << "boss" << 2 << QPoint(832, 32) << QPoint(832, 32) << true;
        QTest::newRow("sat") << "boss" << 3 << QPoint(64, 864) << QPoint(64, 864) << true;
        QTest::newRow("a god walking") << "god" << 2 << QPoint(200, 104) << QPoint(192, 96) << true;
    }
    void destinationClickSetsTheMoverWalking()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(QPoint, at);
        QFETCH(QPoint, end);
        QFETCH(bool, viewBack);
        freshField();
        GameState& g = state();
        if (kind == QLatin1String("mons"))
            f->mons[std::size_t(index)]->setPos(at.x(), at.y());
        if (kind == QLatin1String("boss"))
            (index == 1 ? f->bal : index == 2 ? f->bel : f->sat)->setPos(at.x(), at.y());
        if (kind == QLatin1String("god") && index != 5) {
            f->god2[std::size_t(index)]->setPos(at.x(), at.y());
            f->god2[std::size_t(index)]->show();
        }
        // The order began with the view at (10, -310); the player then scrolled right twice.
        g.mapleft = 10;
        g.maptop = -310;
        f->map->move(-54, -310);
        f->dtimer[0]->start();
        f->stoptimer();
        g.endwait = 1;
        g.movechara = 5;
        f->talkset4(QStringLiteral("目的地をクリックして下さい"), 12, 12);
        playedCues().clear();

        clickTarget(kind, index, at);

        QCOMPARE(playedCues(), QStringList { QStringLiteral("ok") });
        QCOMPARE(QPoint(g.endx[5], g.endy[5]), end);
        QCOMPARE(f->map->pos(), viewBack ? QPoint(10, -310) : QPoint(-54, -310));
        QCOMPARE(g.endwait, i16(0));
        QVERIFY(f->talkword3->isHidden());
        QVERIFY(f->god2[5]->shown());
        QVERIFY(f->mtimer[5]->enabled());
        for (int k : { 1, 3, 4, 6 }) {
            QVERIFY(!f->god2[std::size_t(k)]->shown());
            QVERIFY(!f->mtimer[std::size_t(k)]->enabled());
        }
        QVERIFY(f->dtimer[0]->enabled());
        QCOMPARE(g.timerflag[7], i16(0));
    }

    // The map, the towns and the demons' castle answer a press of any mouse button.
    void anyMouseButtonNamesADestination_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("map, right button") << "map" << int(Qt::RightButton) << QPoint(64, 320);
        QTest::newRow("town 4, middle button") << "town" << int(Qt::MiddleButton) << QPoint(416, 832);
        QTest::newRow("demons' castle, right button") << "dcastle" << int(Qt::RightButton) << QPoint(800, 800);
    }
    void anyMouseButtonNamesADestination()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(QPoint, end);
        freshField();
        GameState& g = state();
        g.endwait = 1;
        g.movechara = 1;
        QWidget* w = target == QLatin1String("map") ? static_cast<QWidget*>(f->map)
            : target == QLatin1String("town")       ? static_cast<QWidget*>(f->town[4])
                                                    : static_cast<QWidget*>(f->dcastle);
        QTest::mousePress(w, Qt::MouseButton(button), Qt::NoModifier, target == QLatin1String("map") ? QPoint(70, 330) : QPoint(5, 5));
        QCOMPARE(g.endwait, i16(0));
        QCOMPARE(QPoint(g.endx[1], g.endy[1]), end);
    }

    // A double click arrives as press, release, double click, release: in destination mode it names the
    // destination once, and the second half neither opens the god's or the castle's menu nor pauses again.
    void doubleClickIsOneClick_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("a god") << "god" << QPoint(320, 320);
        QTest::newRow("the gods' castle") << "gcastle" << QPoint(192, 32);
        QTest::newRow("a map cell") << "map" << QPoint(64, 320);
        QTest::newRow("a town") << "town" << QPoint(416, 832);
    }
    void doubleClickIsOneClick()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, end);
        freshField();
        GameState& g = state();
        f->god2[2]->setPos(320, 320);
        f->god2[2]->show();
        f->dtimer[0]->start();
        f->stoptimer();
        g.endwait = 1;
        g.movechara = 1;
        bool menuOpened = false;
        test::whenModal([&menuOpened] {
            menuOpened = menuform().loaded();
            menuform().unload();
        });
        QWidget* w = target == QLatin1String("god") ? static_cast<QWidget*>(f->god2[2])
            : target == QLatin1String("gcastle")    ? static_cast<QWidget*>(f->gcastle)
            : target == QLatin1String("town")       ? static_cast<QWidget*>(f->town[4])
                                                    : static_cast<QWidget*>(f->map);
        const QPoint at = target == QLatin1String("map") ? QPoint(70, 330) : QPoint(5, 5);
        playedCues().clear();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(1);
        QVERIFY(!menuOpened);
        QVERIFY(!menuform().loaded());
        QCOMPARE(playedCues(), QStringList { QStringLiteral("ok") });
        QCOMPARE(QPoint(g.endx[1], g.endy[1]), end);
        QVERIFY(f->mtimer[1]->enabled());
        QVERIFY(f->dtimer[0]->enabled()); // the field runs, not paused again
    }

    // In normal mode only the gods and the gods' castle answer; everything else plays no sound and changes
    // nothing. While a battle window stands, nothing on the map answers at all.
    void clicksThatDoNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("destinationMode");
        QTest::newRow("map") << "map" << 0 << false;
        QTest::newRow("town") << "town" << 2 << false;
        QTest::newRow("demons' castle") << "dcastle" << 0 << false;
        QTest::newRow("demon unit") << "mons" << 3 << false;
        QTest::newRow("boss") << "boss" << 1 << false;
        QTest::newRow("battle open: map") << "map" << 0 << true;
        QTest::newRow("battle open: town") << "town" << 1 << true;
        QTest::newRow("battle open: god") << "god" << 2 << true;
        QTest::newRow("battle open: castle") << "gcastle" << 0 << true;
    }
    void clicksThatDoNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(bool, destinationMode);
        freshField();
        GameState& g = state();
        f->mons[3]->setPos(320, 320);
        f->bal->setPos(800, 800);
        f->god2[2]->show();
        f->dtimer[1]->start();
        if (destinationMode) {
            g.endwait = 1;
            g.movechara = 4;
            battleform().get();
        }
        playedCues().clear();
        clickTarget(kind, index, QPoint(300, 300));
        battleform().unload();
        QVERIFY(playedCues().isEmpty());
        QCOMPARE(g.endwait, i16(destinationMode ? 1 : 0));
        QCOMPARE(g.endx[4], i16(0));
        QVERIFY(f->dtimer[1]->enabled());
        QVERIFY(!f->god2[4]->shown());
        QVERIFY(!menuform().loaded());
    }

    // The layouts of the command window, opened by the clicks that open it. Each layout keeps the slot
    // buttons below the edge, dead.
    void menuLayouts_data()
    {
        QTest::addColumn<QString>("click");  // "castle" or a god standing at `at`
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("gmhei");
        QTest::addColumn<int>("ggold");
        QTest::addColumn<QString>("layout");
        const QPoint town1(224, 192);
        QTest::newRow("castle with gods inside") << "castle" << QPoint() << 0 << 0
            << QStringLiteral("出陣@10 ﾒﾆｭｰの終了@110");
        QTest::newRow("castle empty: 出陣 dead") << "empty castle" << QPoint() << 0 << 0
            << QStringLiteral("出陣@10off ﾒﾆｭｰの終了@110");
        QTest::newRow("field, reserve soldiers") << "god" << QPoint(320, 320) << 100 << 500
            << QStringLiteral("移動@10 状態@35 兵士補給@60 ﾒﾆｭｰの終了@110");
        QTest::newRow("field, no reserve") << "god" << QPoint(320, 320) << 0 << 500
            << QStringLiteral("移動@10 状態@35 兵士補給@60off ﾒﾆｭｰの終了@110");
        QTest::newRow("town") << "god" << town1 << 100 << 500
            << QStringLiteral("移動@10 状態@35 兵士補給@60 購入@85 ﾒﾆｭｰの終了@110");
        QTest::newRow("town, no gold, reserve soldiers") << "god" << town1 << 100 << 0
            << QStringLiteral("移動@10 状態@35 兵士補給@60 購入@85off ﾒﾆｭｰの終了@110");
        QTest::newRow("town, gold, no reserve") << "god" << town1 << 0 << 1
            << QStringLiteral("移動@10 状態@35 兵士補給@60off 購入@85 ﾒﾆｭｰの終了@110");
        QTest::newRow("town, no gold, no reserve") << "god" << town1 << 0 << 0
            << QStringLiteral("移動@10 状態@35 兵士補給@60off 購入@85off ﾒﾆｭｰの終了@110");
        QTest::newRow("one step past the town") << "god" << town1 + QPoint(8, 0) << 100 << 500
            << QStringLiteral("移動@10 状態@35 兵士補給@60 ﾒﾆｭｰの終了@110");
    }
    void menuLayouts()
    {
        QFETCH(QString, click);
        QFETCH(QPoint, at);
        QFETCH(int, gmhei);
        QFETCH(int, ggold);
        QFETCH(QString, layout);
        freshField();
        GameState& g = state();
        g.gmhei[2] = i16(gmhei);
        g.ggold = i16(ggold);
        f->dtimer[6]->start();
        if (click == QLatin1String("empty castle"))
            for (int k = 1; k <= 6; ++k)
                f->god2[std::size_t(k)]->setPos(-32, -32);
        if (click == QLatin1String("god")) {
            f->god2[2]->setPos(at.x(), at.y());
            f->god2[2]->show();
        }
        f->moveTw(1980, 1425); // (132, 95)
        QString seen;
        bool dead = false;
        QPoint where;
        bool paused = false;
        test::whenModal([&] {
            MenuForm& m = menuform().get();
            seen = test::layoutOf(m);
            QCOMPARE(m.size(), QSize(104, 145));
            QVERIFY(test::hasBackground(m));
            dead = slotButtonsDead(m);
            where = m.pos();
            paused = !f->dtimer[6]->enabled() && g.timerflag[13] == 1;
            m.Command7->click();
        });
        playedCues().clear();
        if (click == QLatin1String("god"))
            f->god2[2]->click();
        else
            f->gcastle->click();
        QCOMPARE(seen, layout);
        QVERIFY(dead);
        QCOMPARE(where, QPoint(348, 228));
        QVERIFY(paused);
        // ﾒﾆｭｰの終了: the cancel cue, the field resumes, the menu is gone.
        QCOMPARE(playedCues(), (QStringList { QStringLiteral("click"), QStringLiteral("cancel") }));
        QVERIFY(f->dtimer[6]->enabled());
        QCOMPARE(g.timerflag[13], i16(0));
        QVERIFY(!menuform().loaded());
        QVERIFY(f->bigchara->isHidden());
        if (click == QLatin1String("god"))
            QCOMPARE(g.nowchara, i16(2));
        else
            QCOMPARE(g.nowchara, i16(0));
    }

    // A click on any of the six gods standing alone opens that god's own menu.
    void eachGodsClickOpensItsMenu_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 6; ++k)
            QTest::addRow("god %d", k) << k;
    }
    void eachGodsClickOpensItsMenu()
    {
        QFETCH(int, k);
        freshField();
        f->god2[std::size_t(k)]->setPos(320, 320);
        f->god2[std::size_t(k)]->show();
        int selected = 0;
        test::whenModal([&] {
            selected = state().nowchara;
            menuform().get().Command7->click();
        });
        f->god2[std::size_t(k)]->click();
        QCOMPARE(selected, k);
        QVERIFY(!menuform().loaded());
    }

    // 移動 makes the selected god the mover and clears its detour; the field stays paused until the
    // destination click, which sets the god walking and puts back the view the god was clicked in, however
    // the player scrolled meanwhile.
    void moveCommandWaitsForTheDestination()
    {
        freshField();
        GameState& g = state();
        f->god2[4]->setPos(320, 320);
        f->god2[4]->show();
        g.gdir[4] = 2;
        f->dtimer[0]->start();
        f->map->move(10, -310);
        press(&MenuForm::Command3);
        f->god2[4]->click();
        QCOMPARE(QPoint(g.mapleft, g.maptop), QPoint(10, -310));
        f->map->move(-54, -342);
        QCOMPARE(g.movechara, i16(4));
        QCOMPARE(g.gdir[4], i16(0));
        QCOMPARE(g.endwait, i16(1));
        QCOMPARE(f->talkword3->text(), QStringLiteral("目的地をクリックして下さい"));
        QVERIFY(f->bigchara->isHidden());
        QVERIFY(!f->dtimer[0]->enabled());
        QVERIFY(!menuform().loaded());
        emit f->map->clicked(QPoint(400, 330));
        QCOMPARE(QPoint(g.endx[4], g.endy[4]), QPoint(384, 320));
        QCOMPARE(f->map->pos(), QPoint(10, -310));
        QVERIFY(f->mtimer[4]->enabled());
        QVERIFY(f->dtimer[0]->enabled());
    }

    // Two gods on one cell: a click on either opens the selection window with both icons, in their fixed
    // places, and the pick opens that god's command menu without pausing again.
    void selectionPicksTheGodsMenu()
    {
        freshField();
        GameState& g = state();
        for (int k : { 2, 5 }) {
            f->god2[std::size_t(k)]->setPos(320, 320);
            f->god2[std::size_t(k)]->show();
        }
        f->dtimer[2]->start();
        f->moveTw(1980, 1425);
        QList<int> iconLefts;
        QPoint where;
        QString menuLayout;
        int nowInMenu = 0;
        bool pausedOnce = false;
        test::whenModal([&] {
            SelectForm& s = selectform().get();
            where = s.pos();
            QCOMPARE(s.size(), QSize(212, 52));
            QVERIFY(test::hasBackground(s));
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(s.icon[std::size_t(k)]->geometry(), QRect(10 + 32 * (k - 1), 10, 32, 32));
            for (int k = 1; k <= 6; ++k)
                if (!s.icon[std::size_t(k)]->isHidden())
                    iconLefts << s.icon[std::size_t(k)]->x();
            QCOMPARE(f->talkword3->text(), QStringLiteral("操作するキャラを選んで下さい"));
            QCOMPARE(g.selectmode, i16(1));
            test::whenModal([&] {
                menuLayout = test::layoutOf(menuform().get());
                nowInMenu = g.nowchara;
                // Still paused by the god click, and marked once: the pick paused nothing new.
                pausedOnce = !f->dtimer[2]->enabled() && g.timerflag[9] == 1;
                menuform().get().Command7->click();
            });
            s.icon[5]->click();
        });
        f->god2[2]->click();
        QCOMPARE(iconLefts, (QList<int> { 42, 138 }));
        QCOMPARE(where, QPoint(294, 274));
        QCOMPARE(nowInMenu, 5);
        QCOMPARE(menuLayout, QStringLiteral("移動@10 状態@35 兵士補給@60off ﾒﾆｭｰの終了@110"));
        QVERIFY(pausedOnce);
        QCOMPARE(g.selectmode, i16(0));
        QVERIFY(!selectform().loaded());
        QVERIFY(f->dtimer[2]->enabled());
    }

    // A god standing visibly on the castle covers it, and the count includes the hidden garrison: the
    // selection window lists them all. The real pointer finds the front-most image.
    void godOnTheCastleCoversIt()
    {
        freshField();
        f->god2[1]->show(); // on the castle; gods 2..6 wait hidden inside
        f->showModeless();
        QList<int> icons;
        test::whenModal([&] {
            SelectForm& s = selectform().get();
            for (int k = 1; k <= 6; ++k)
                if (!s.icon[std::size_t(k)]->isHidden())
                    icons << k;
            test::whenModal([] { menuform().get().Command7->click(); });
            s.icon[3]->click();
        });
        const QPoint onCastle = f->map->mapTo(f, QPoint(192 + 16, 32 + 16));
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, onCastle);
        QCOMPARE(icons, (QList<int> { 1, 2, 3, 4, 5, 6 }));
        QCOMPARE(state().nowchara, i16(3));
        f->hide();
    }

    // 出陣 then a pick: the god becomes the mover, its portrait shows with the prompt, and it stays hidden
    // in the castle with its detour code and the selected god unchanged.
    void sortiePicksAMover()
    {
        freshField();
        GameState& g = state();
        g.nowchara = 6;
        g.gdir[3] = 4;
        f->map->move(-118, -22);
        QString sortiePrompt;
        test::whenModal([&] {
            test::whenModal([&] {
                sortiePrompt = f->talkword3->text();
                QCOMPARE(g.selectmode, i16(0));
                selectform().get().icon[3]->click();
            });
            menuform().get().Command1->click();
        });
        f->gcastle->click();
        QCOMPARE(sortiePrompt, QStringLiteral("出陣するキャラを選んで下さい"));
        QCOMPARE(f->talkword3->text(), QStringLiteral("目的地をクリックして下さい"));
        QCOMPARE(f->talkword3->pos(), QPoint(12, 12));
        QCOMPARE(g.movechara, i16(3));
        QCOMPARE(g.endwait, i16(1));
        QCOMPARE(g.nowchara, i16(6));
        QCOMPARE(g.gdir[3], i16(4));
        QCOMPARE(QPoint(g.mapleft, g.maptop), QPoint(-118, -22));
        QVERIFY(!f->god2[3]->shown());
        QVERIFY(!menuform().loaded());
        QVERIFY(!selectform().loaded());
    }

    // The road of one order through the real windows on stage 1 as built: the castle, 出陣, a god, a town,
    // and the walk on the test clock to the arrival message.
    void sortieToATown()
    {
        f = test::freshMainForm();
        GameState& g = state();
        g.stageno = 1;
        writeGodstats(g);
        f->setmap(1);
        g.mapscroll = 1;
        log = {};
        log.attach(*f->movement);
        f->showModeless();

        test::whenModal([&] {
            test::whenModal([&] { selectform().get().icon[2]->click(); });
            menuform().get().Command1->click();
        });
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, f->map->mapTo(f, QPoint(200, 40)));
        QCOMPARE(g.endwait, i16(1));
        QCOMPARE(g.movechara, i16(2));
        QVERIFY(!f->god2[2]->shown());

        // Town 1 at (224, 192), in view from (10, 10).
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, f->map->mapTo(f, QPoint(230, 200)));
        QCOMPARE(QPoint(g.endx[2], g.endy[2]), QPoint(224, 192));
        QVERIFY(f->god2[2]->shown());
        for (int s = 0; s < 600 && f->mtimer[2]->enabled(); ++s)
            ManualClock::advance(500);
        QCOMPARE(posOf(f->god2[2]), QPoint(224, 192));
        QCOMPARE(f->talkword3->text(), QStringLiteral("ディッシュが目的地に到着しました"));
        QVERIFY(log.battles.isEmpty());
        // The demon units marched out meanwhile.
        QVERIFY(f->mons[0]->shown());
        QVERIFY(posOf(f->mons[0]) != QPoint(800, 800));
        f->hide();
    }
};

QTEST_MAIN(OrdersTest)
#include "test_orders.moc"
