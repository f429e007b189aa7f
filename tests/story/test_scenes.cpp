// The scene engine through the main window's real key handler: the advance rule, balloon geometry, every
// scene's length and hand-over, the save lock, the window shake, the game-over screen and a load that cuts
// a scene short.
#include "app/mainform.h"
#include "commands/menuform.h"
#include "field/sidemenu.h"
#include "platform/cues.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "story/sceneengine.h"
#include "tests/support/testsupport.h"
#include "words/words.h"

#include <QTimer>
#include <QtTest>

using namespace tvr;

namespace {

const QString kTwoLines = QStringLiteral("なんだってぇ！？\n\rもう一度言ってみな！");

void enter(MainForm& f) { f.keyDown(13); }

// The scene entry as its caller makes it, then Enter until `step` is on screen.
void runTo(MainForm& f, int scene, int step)
{
    switch (scene) {
    case 1: f.start(); break;
    case 2: f.ibent2(); break;
    case 3: f.ibent3(); break;
    default: f.ibent4(); break;
    }
    for (int s = 1; s <= step; ++s)
        enter(f);
}

bool anyMovementTimerRuns(const MainForm& f)
{
    for (int k = 1; k <= 16; ++k)
        if (f.markTimer(k)->enabled())
            return true;
    return false;
}

bool anyMark()
{
    for (int k = 1; k <= 20; ++k)
        if (state().timerflag[k] != 0)
            return true;
    return false;
}

bool anythingOnEventPicture(const MainForm& f)
{
    for (const QWidget* w : std::initializer_list<const QWidget*> { f.talkword, f.talkword2, f.talkbox, f.talkbox2,
             f.huki, f.huki2, f.huki3, f.bald, f.belz, f.sata })
        if (!w->isHidden())
            return true;
    for (int k = 1; k <= 6; ++k)
        if (f.godSprite[std::size_t(k)]->shown())
            return true;
    return false;
}

} // namespace

class ScenesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    // Balloon geometry: the box hugs the text by 5 pixels, the tail hangs from the box's bottom edge (under
    // its left or right end) or sticks out of its left side; a tail this call does not use keeps its state.
    void balloonHugsItsTextAndHangsItsTail_data()
    {
        QTest::addColumn<int>("balloon");
        QTest::addColumn<int>("hukip");
        for (int b = 1; b <= 2; ++b)
            for (int t = 0; t <= 3; ++t)
                QTest::addRow("balloon %d tail %d", b, t) << b << t;
    }
    void balloonHugsItsTextAndHangsItsTail()
    {
        QFETCH(int, balloon);
        QFETCH(int, hukip);
        MainForm& f = *test::freshMainForm();
        Label* word = balloon == 1 ? f.talkword : f.talkword2;
        RoundBox* box = balloon == 1 ? f.talkbox : f.talkbox2;
        Sprite* down = balloon == 1 ? f.huki : f.huki2;
        // A tail drawn earlier stays where it was.
        f.huki->setPos(1, 2);
        f.huki->show();
        if (balloon == 1)
            f.talkset2(kTwoLines, 168, 118, hukip);
        else
            f.talkset3(kTwoLines, 168, 118, hukip);
        const QSize text = word->textSize();
        QCOMPARE(text.height(), 26);
        QCOMPARE(word->pos(), QPoint(168, 118));
        QVERIFY(!word->isHidden());
        QCOMPARE(box->geometry(), QRect(163, 113, text.width() + 10, 36));
        QVERIFY(!box->isHidden());
        switch (hukip) {
        case 1:
            QCOMPARE(QPointF(down->left(), down->top()), QPointF(171, 148));
            QVERIFY(down->shown());
            break;
        case 2:
            QCOMPARE(QPointF(down->left(), down->top()), QPointF(161 + text.width(), 148));
            QVERIFY(down->shown());
            break;
        case 3:
            QCOMPARE(QPointF(f.huki3->left(), f.huki3->top()), QPointF(132, 137));
            QVERIFY(f.huki3->shown());
            break;
        default:
            QVERIFY(!f.huki3->shown());
            break;
        }
        if (balloon == 2 || (hukip != 1 && hukip != 2))
            QCOMPARE(QPointF(f.huki->left(), f.huki->top()), QPointF(1, 2));
        if (hukip != 3)
            QVERIFY(!f.huki3->shown());

        // One more line makes the box 13 pixels taller, and the tail follows the bottom edge.
        f.talkset2(kTwoLines + QStringLiteral("\n\r三行目"), 168, 118, 1);
        QCOMPARE(f.talkbox->height(), 49);
        QCOMPARE(f.huki->top(), 113.0 + 49 - 1);
    }

    // The tails are exact pictures: a down wedge at the top-left corner whose top row is white (it opens the
    // box's border), and a left wedge at the top-right corner whose right column is white.
    void tailsAreExactPictures()
    {
        MainForm& f = *test::freshMainForm();
        const QImage down = f.huki->picture().toImage();
        const QImage side = f.huki3->picture().toImage();
        QCOMPARE(down.size(), QSize(32, 32));
        for (int x = 0; x < 5; ++x)
            QCOMPARE(down.pixel(x, 0), 0xffffffffu);
        QCOMPARE(qAlpha(down.pixel(5, 0)), 0);
        QCOMPARE(down.pixel(0, 7), 0xff000000u);
        QCOMPARE(qAlpha(down.pixel(0, 8)), 0);
        for (int y = 0; y < 5; ++y)
            QCOMPARE(side.pixel(31, y), 0xffffffffu);
        QCOMPARE(qAlpha(side.pixel(31, 5)), 0);
        QCOMPARE(side.pixel(25, 0), 0xff000000u);
        QCOMPARE(qAlpha(side.pixel(24, 0)), 0);
        QCOMPARE(f.huki2->picture().toImage(), down);
    }

    // Enter pressed while a step walks does nothing; the first Enter after the step has ended advances
    // exactly one step.
    void enterDuringWalkDoesNothing_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("walkStep");
        QTest::addColumn<QPointF>("endsAt");
        QTest::addColumn<int>("who"); // 0 bald, 1 belz, 2 sata, 3 dish
        QTest::newRow("stage 2: bald walks right") << 2 << 2 << QPointF(192, 176) << 0;
        QTest::newRow("stage 2: the dark pause") << 2 << 13 << QPointF(152, 160) << 0;
        QTest::newRow("stage 3: belz blown away") << 3 << 15 << QPointF(160, 32) << 1;
        QTest::newRow("ending: dish's slow walk") << 4 << 24 << QPointF(128, 232) << 3;
    }
    void enterDuringWalkDoesNothing()
    {
        QFETCH(int, scene);
        QFETCH(int, walkStep);
        QFETCH(QPointF, endsAt);
        QFETCH(int, who);
        MainForm& f = *test::freshMainForm();
        runTo(f, scene, walkStep - 1);
        QCOMPARE(state().ibentwait, i16(1));
        int pressesDuringWalk = 0;
        QTimer::singleShot(0, &f, [&] {
            QCOMPARE(state().ibentwait, i16(0));
            enter(f);
            enter(f);
            ++pressesDuringWalk;
        });
        enter(f);
        QCOMPARE(pressesDuringWalk, 1);
        QCOMPARE(state().ibentcount, i16(walkStep));
        QCOMPARE(state().ibentwait, i16(1));
        const Sprite* s = who == 0 ? f.bald : who == 1 ? f.belz : who == 2 ? f.sata : f.godSprite[2];
        QCOMPARE(QPointF(s->left(), s->top()), endsAt);
        enter(f);
        QCOMPARE(state().ibentcount, i16(walkStep + 1));
        QCOMPARE(state().ibentwait, i16(1));
    }

    // エロール's blast: his balloon stays on screen while the boss rises 160 pixels and vanishes, and the
    // blast's cue has played by then.
    void balloonStaysThroughTheBlast_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("balloonOf"); // the step whose text stays
        QTest::addColumn<QPointF>("from");
        QTest::newRow("stage 3: belz") << 3 << 15 << 14 << QPointF(160, 192);
        QTest::newRow("ending: sata") << 4 << 17 << 17 << QPointF(160, 200);
    }
    void balloonStaysThroughTheBlast()
    {
        QFETCH(int, scene);
        QFETCH(int, step);
        QFETCH(int, balloonOf);
        QFETCH(QPointF, from);
        MainForm& f = *test::freshMainForm();
        Sprite* boss = scene == 3 ? f.belz : f.sata;
        runTo(f, scene, step - 2);
        playedCues().clear();
        enter(f);
        QCOMPARE(QPointF(boss->left(), boss->top()), from);
        enter(f);
        QCOMPARE(state().ibentcount, i16(step));
        QCOMPARE(state().ibentwait, i16(1));
        QCOMPARE(QPointF(boss->left(), boss->top()), from - QPointF(0, 160));
        QVERIFY(!boss->shown());
        QVERIFY(f.talkbox->isVisibleTo(&f) && f.huki->isVisibleTo(&f));
        QCOMPARE(f.talkword->text(), sceneWords(SceneId(scene), balloonOf, TextSlot::Balloon1));
        QVERIFY(playedCues().contains(QStringLiteral("elsp")));
    }

    // A click on the scene moves it on wherever it lands: on the bare picture, on a balloon's text, on any
    // of the gods or bosses where the scene has put them.
    void clickAnywhereAdvances_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("step");
        QTest::addColumn<QPoint>("at"); // on the event picture
        QTest::newRow("bare floor") << 1 << 1 << QPoint(300, 40);
        QTest::newRow("balloon text") << 1 << 1 << QPoint(180, 124);
        QTest::newRow("エロール") << 1 << 1 << QPoint(144, 176);
        QTest::newRow("ディッシュ") << 1 << 1 << QPoint(176, 176);
        QTest::newRow("ガイア") << 1 << 1 << QPoint(240, 112);
        QTest::newRow("イグナストス") << 1 << 1 << QPoint(48, 248);
        QTest::newRow("ナルティトー") << 1 << 1 << QPoint(176, 272);
        QTest::newRow("ガルシオン") << 1 << 1 << QPoint(176, 240);
        QTest::newRow("バルダース") << 2 << 0 << QPoint(176, 192);
        QTest::newRow("ベルゼビュート") << 3 << 0 << QPoint(176, 208);
        QTest::newRow("サタン") << 4 << 0 << QPoint(176, 200);
    }
    void clickAnywhereAdvances()
    {
        QFETCH(int, scene);
        QFETCH(int, step);
        QFETCH(QPoint, at);
        MainForm& f = *test::freshMainForm();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        runTo(f, scene, step);
        QCOMPARE(state().ibentcount, i16(step));
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.ibentmap->mapTo(&f, at));
        QCOMPARE(state().ibentcount, i16(step + 1));
        QCOMPARE(state().ibentwait, i16(1));
        f.hide();
    }

    // Each stage scene: its number of steps, the save item locked on every step, and the hand-over of its
    // last step into the live stage with the gods' starting values, while gold, potions and reserves carry
    // over.
    void stageSceneHandsOver_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("lastStep");
        QTest::newRow("prologue") << 1 << 25;
        QTest::newRow("stage 2 introduction") << 2 << 22;
        QTest::newRow("stage 3 introduction") << 3 << 23;
    }
    void stageSceneHandsOver()
    {
        QFETCH(int, scene);
        QFETCH(int, lastStep);
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        if (scene == 1) {
            writeGodstats(g); // as the title screen's new game does
        } else {
            // The field of the stage before, as the boss victory leaves it.
            g.stageno = i16(scene - 1);
            f.setmap(scene - 1);
            g.mapscroll = 0;
            f.stoptimer();
        }
        g.ghp[1] = 5;
        g.gstr[3] = 1;
        g.gspeed[2] = 800;
        g.gcount = 2;
        g.mintown[3] = 2;
        g.ggold = 1234;
        g.gitem[4] = 3;
        g.gmhei[5] = 500;

        runTo(f, scene, 0);
        for (int step = 0; step < lastStep; ++step) {
            QCOMPARE(g.ibentcount, i16(step));
            QCOMPARE(g.ibentwait, i16(1));
            QCOMPARE(g.menulock[1], i16(1));
            QCOMPARE(f.sideItem(1)->picture().cacheKey(), f.sideFace(1, 3).cacheKey());
            QVERIFY(f.ibentmap->isVisibleTo(&f));
            QVERIFY(!f.map->isVisibleTo(&f));
            QCOMPARE(g.stageno, i16(scene - 1));
            if (scene > 1) {
                QCOMPARE(g.ghp[1], godstats[1].hp);
                QCOMPARE(g.gcount, i16(6));
                QCOMPARE(g.mintown[3], i16(0));
            }
            enter(f);
        }
        QCOMPARE(g.ibentcount, i16(0));
        QCOMPARE(g.ibentwait, i16(0));
        QCOMPARE(g.ibentno, i16(scene));
        QCOMPARE(g.stageno, i16(scene));
        QCOMPARE(g.gcount, i16(6));
        QCOMPARE(g.menulock[1], i16(0));
        QCOMPARE(f.sideItem(1)->picture().cacheKey(), f.sideFace(1, 1).cacheKey());
        QCOMPARE(g.mapscroll, i16(1));
        QVERIFY(f.map->isVisibleTo(&f));
        QVERIFY(!f.ibentmap->isVisibleTo(&f));
        QVERIFY(f.dtimer[0]->enabled());
        QVERIFY(!f.talkword->isVisibleTo(&f));
        if (scene == 1) {
            QCOMPARE(g.ghp[1], i16(5)); // the prologue writes no values: the new game did
        } else {
            QCOMPARE(g.ghp[1], godstats[1].hp);
            QCOMPARE(g.gstr[3], godstats[3].str);
            QCOMPARE(g.gspeed[2], i16(450));
            QCOMPARE(g.mintown[3], i16(0));
        }
        QCOMPARE(g.ggold, i16(1234));
        QCOMPARE(g.gitem[4], i16(3));
        QCOMPARE(g.gmhei[5], i16(500));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(!f.godSprite[std::size_t(k)]->shown());

        // The scene is over: a further Enter only reaches the field.
        enter(f);
        QCOMPARE(g.ibentcount, i16(0));
        QCOMPARE(g.stageno, i16(scene));
        QVERIFY(f.map->isVisibleTo(&f));
    }

    // The units whose timers ran when the boss battle opened are not restarted by a resume during the
    // scene that follows (the about box's OK, the slot menu's cancel).
    void nothingResumesBehindAStageScene()
    {
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        g.stageno = 1;
        f.setmap(1);
        for (int k = 1; k <= 16; ++k)
            f.markTimer(k)->start(); // every god and demon unit on the move
        f.stoptimer(); // the Enter after the boss victory
        f.ibent2();
        QVERIFY(!anyMark());
        f.stoptimer(); // about box
        f.settimer();
        QVERIFY(!anyMovementTimerRuns(f));
    }

    // The ending: 32 steps, the last without a wait; afterwards nothing advances and save stays locked.
    void endingEndsInPlace()
    {
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        g.stageno = 3;
        f.setmap(3);
        f.stoptimer();
        runTo(f, 4, 30);
        QCOMPARE(g.ibentwait, i16(1));
        QVERIFY(f.talkbox->isVisibleTo(&f) && f.talkbox2->isVisibleTo(&f));
        enter(f);
        QCOMPARE(g.ibentcount, i16(31));
        QCOMPARE(g.ibentwait, i16(0));
        QCOMPARE(g.ibentno, i16(4));
        QCOMPARE(g.menulock[1], i16(1));
        QCOMPARE(f.talkword->text(),
                 QStringLiteral("おしまい！\n\r\n\rThank you for your playing....See you!"));
        QCOMPARE(f.talkword->color(), QColor(Qt::white));
        QVERIFY(!f.scenes->wavetimer->enabled());
        QVERIFY(!f.godSprite[1]->shown() && !f.godSprite[2]->shown());
        enter(f);
        f.ibentmap->clicked(QPoint(5, 5));
        QCOMPARE(g.ibentcount, i16(31));
        QCOMPARE(g.menulock[1], i16(1));
        QVERIFY(!anyMovementTimerRuns(f));
    }

    // The shake runs from step 14 to step 24 and moves the window right and back, then down and back, 16
    // twips a tick; stopped after an odd tick it resumes with the move back.
    void shakeTickByTick()
    {
        MainForm& f = *test::freshMainForm();
        f.moveTw(3000, 2400);
        runTo(f, 4, 13);
        QVERIFY(!f.scenes->wavetimer->enabled());
        enter(f);
        QVERIFY(f.scenes->wavetimer->enabled());
        QCOMPARE(f.scenes->wavetimer->interval(), 100);
        const QPointF expected[] = { { 3016, 2400 }, { 3000, 2400 }, { 3000, 2416 }, { 3000, 2400 }, { 3016, 2400 } };
        for (const QPointF& e : expected) {
            ManualClock::advance(100);
            QCOMPARE(QPointF(f.leftTw(), f.topTw()), e);
        }
        for (int s = 15; s <= 25; ++s)
            enter(f); // steps 17 and 24 tick on while they wait
        QVERIFY(!f.scenes->wavetimer->enabled());
        const QPointF stoppedAt(f.leftTw(), f.topTw());
        const int phase = f.scenes->wavecount;
        ManualClock::advance(1000);
        QCOMPARE(QPointF(f.leftTw(), f.topTw()), stoppedAt);
        QCOMPARE(int(f.scenes->wavecount), phase);
    }

    // Game over: the reason on black, every movement timer stopped and no mark left for a later resume.
    // Every balloon of every step of the four scenes stands whole on the event picture: box, text and the
    // drawn part of its tail, which still joins the box.
    void everyBalloonStaysWhole_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("prologue") << 1;
        QTest::newRow("stage 2 introduction") << 2;
        QTest::newRow("stage 3 introduction") << 3;
        QTest::newRow("ending") << 4;
    }
    void everyBalloonStaysWhole()
    {
        QFETCH(int, scene);
        MainForm& f = *test::freshMainForm();
        const QRect picture = f.ibentmap->rect();
        int balloons = 0;
        runTo(f, scene, 0);
        for (int step = 0; step < 100; ++step) {
            for (int n = 1; n <= 2; ++n) {
                RoundBox* box = n == 1 ? f.talkbox : f.talkbox2;
                Label* word = n == 1 ? f.talkword : f.talkword2;
                if (!box->isVisibleTo(f.ibentmap))
                    continue;
                ++balloons;
                const QString where = QStringLiteral("step %1 balloon %2: %3").arg(step).arg(n).arg(word->text());
                QVERIFY2(picture.contains(box->geometry()), qPrintable(where));
                QVERIFY2(box->geometry().contains(word->geometry()), qPrintable(where));
            }
            for (Sprite* tail : { f.huki, f.huki2, f.huki3 }) {
                if (!tail->isVisibleTo(f.ibentmap))
                    continue;
                const QRect wedge = tail->drawnRect().translated(tail->pos());
                QVERIFY2(picture.contains(wedge), qPrintable(QStringLiteral("step %1: a tail at %2,%3").arg(step).arg(tail->x()).arg(tail->y())));
                const bool joins = f.talkbox->geometry().adjusted(-1, -1, 1, 1).intersects(wedge)
                    || f.talkbox2->geometry().adjusted(-1, -1, 1, 1).intersects(wedge);
                QVERIFY2(joins, qPrintable(QStringLiteral("step %1: a tail off its box").arg(step)));
            }
            if (state().ibentwait != 1)
                break;
            enter(f);
        }
        QVERIFY(balloons > 0);
    }

    void gameOverShowsItsReasonOverAStoppedField_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("castle taken") << 1 << QStringLiteral("敵に城を乗っ取られた");
        QTest::newRow("all gods lost") << 2 << QStringLiteral("全滅した");
    }
    void gameOverShowsItsReasonOverAStoppedField()
    {
        QFETCH(int, mode);
        QFETCH(QString, reason);
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        g.stageno = 2;
        f.setmap(2);
        g.mapscroll = 1;
        for (int k = 1; k <= 8; ++k)
            f.markTimer(k)->start();
        f.talkset4(QStringLiteral("エロールが目的地に到着しました"), 12, 12);
        f.stoptimer(); // a pause still open, as under a battle
        for (int k = 9; k <= 16; ++k)
            f.markTimer(k)->start();
        playedCues().clear();

        f.gameover(mode);
        QCOMPARE(f.talkword->text(), QStringLiteral("GAME OVER\n\r\n\r") + reason);
        QCOMPARE(f.talkword->pos(), QPoint(20, 20));
        QCOMPARE(f.talkword->color(), QColor(Qt::white));
        QVERIFY(f.ibentmap->isVisibleTo(&f));
        QVERIFY(!f.map->isVisibleTo(&f));
        QCOMPARE(f.ibentmap->image().pixel(160, 160) & 0xffffffu, 0u);
        QCOMPARE(playedCues(), QStringList { QStringLiteral("lost2") });
        QVERIFY(!anyMovementTimerRuns(f));
        QVERIFY(!anyMark());
        QVERIFY(f.talkword3->isVisibleTo(&f)); // the last message stays under the screen
        QCOMPARE(g.ibentwait, i16(0));

        // Saving here would overwrite a slot with a game that loads straight back into this screen: the
        // save item is locked as under a scene, while load, help, about and end still act.
        QCOMPARE(g.menulock[1], i16(1));
        for (int item = 2; item <= 5; ++item)
            QCOMPARE(g.menulock[item], i16(0));
        bool slotMenuOpened = false;
        // The answer lives no longer than this test: with the item locked no slot menu opens to take it.
        QObject scope;
        QTimer::singleShot(0, &scope, [&slotMenuOpened] {
            slotMenuOpened = menuform().loaded();
            menuform().unload();
        });
        playedCues().clear();
        f.sidemenu->msaveClick();
        QVERIFY(!slotMenuOpened);
        QVERIFY(playedCues().isEmpty());

        f.settimer(); // the about box's OK or the slot menu's cancel
        QVERIFY(!anyMovementTimerRuns(f));
        enter(f);
        f.ibentmap->clicked(QPoint(1, 1));
        QCOMPARE(f.talkword->text(), QStringLiteral("GAME OVER\n\r\n\r") + reason);
        QVERIFY(!anyMovementTimerRuns(f));
    }

    // A load that cuts a step short in its walk or wait ends the scene for good: the step does nothing
    // more, no wait flag comes back, and nothing of the scene is left on the event picture.
    void loadEndsSceneForGood_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("step");
        QTest::newRow("stage 2 walk") << 2 << 2;
        QTest::newRow("stage 2 dark pause") << 2 << 13;
        QTest::newRow("ending slow walk under the shake") << 4 << 24;
    }
    void loadEndsSceneForGood()
    {
        QFETCH(int, scene);
        QFETCH(int, step);
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        runTo(f, scene, step - 1);
        const double baldLeft = f.bald->left();
        QTimer::singleShot(0, &f, [&] { f.scenes->endForLoad(); });
        enter(f);
        QCOMPARE(g.ibentwait, i16(0));
        QCOMPARE(g.ibentcount, i16(0));
        QVERIFY(!f.ibentmap->isVisibleTo(&f));
        QVERIFY(!f.scenes->wavetimer->enabled());
        QVERIFY(!anythingOnEventPicture(f));
        QVERIFY(!f.talkword3->isVisibleTo(&f));
        if (scene == 2 && step == 2)
            QCOMPARE(f.bald->left(), baldLeft + 8); // the first move only
        // The loaded game's Enter does not drive the old scene.
        g.ghp[1] = 7;
        enter(f);
        QCOMPARE(g.ghp[1], i16(7));
        QCOMPARE(g.ibentcount, i16(0));
    }

    // A load between steps, while a profile is shown, takes the profile and portrait away with the scene;
    // after a game over it keeps the field's last message.
    void loadBetweenSteps()
    {
        MainForm& f = *test::freshMainForm();
        runTo(f, 1, 2);
        QVERIFY(f.talkword3->isVisibleTo(&f));
        f.scenes->endForLoad();
        QVERIFY(!f.talkword3->isVisibleTo(&f));
        QVERIFY(!f.bigchara->isVisibleTo(&f));
        QVERIFY(!anythingOnEventPicture(f));
        QCOMPARE(state().ibentwait, i16(0));

        f.talkset4(QStringLiteral("ガイアが目的地に到着しました"), 12, 12);
        f.gameover(1);
        f.scenes->endForLoad();
        QVERIFY(f.talkword3->isVisibleTo(&f));
        QVERIFY(!f.ibentmap->isVisibleTo(&f));
    }
};

QTEST_MAIN(ScenesTest)
#include "test_scenes.moc"
