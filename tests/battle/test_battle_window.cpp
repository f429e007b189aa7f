// The battle window and its command menu driven through their real buttons and keys, on a main window
// whose movement timers are paused as a contact pauses them.
#include "tests/battle/battlefixture.h"

#include <map>

using namespace tvr;
using test::contactField;
using test::MenuScript;

namespace {

std::deque<double> halves(int n) { return std::deque<double>(std::size_t(n), .5); }

int shownIcons(const std::array<Sprite*, 50>& icons)
{
    return int(std::count_if(icons.begin(), icons.end(), [](Sprite* s) { return s->shown(); }));
}

} // namespace

class BattleWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<test::Environment>(); }
    void cleanup() { test::closeBattle(); }

    void victoryReturnsToTheRunningField();
    void retreatPushesTowardTheCastle_data();
    void retreatPushesTowardTheCastle();
    void menuStatesWithinAndAcrossBattles();
    void defeatSendsTheGodOffOrEndsTheGame_data();
    void defeatSendsTheGodOffOrEndsTheGame();
    void lastVictoryBringsOutTheBoss_data();
    void lastVictoryBringsOutTheBoss();
    void gameOverWhileTheResultWaitsWins();
    void bossVictoryLeavesTheFieldStopped();
    void balloonsStayWhole_data();
    void balloonsStayWhole();
    void clickOnAnyControlStandsForEnter_data();
    void clickOnAnyControlStandsForEnter();

private:
    std::unique_ptr<test::Environment> m_env;
};

// A real contact: the god's movement tick meets the unit and the battle runs inside that tick.
void BattleWindow::victoryReturnsToTheRunningField()
{
    MainForm* f = contactField(1, true);
    GameState& g = state();
    g.ghei[1] = 5000;
    g.dhei[0] = 2500;
    const int gold = g.ggold, daccount = g.daccount;
    for (int i = 1; i <= 5; ++i)
        QVERIFY(!f->dtimer[std::size_t(i)]->enabled()); // paused with the rest

    // God 1 walks west from (416, 416); unit 0 stands 16 pixels away, so the god's next tick meets it.
    f->mons[0]->setPos(400, 416);
    g.endx[1] = 352;
    g.endy[1] = 416;
    f->settimer();
    playedCues().clear();

    // The troop attack (4 draws) wins; the Enter sends the unit out again (4 draws).
    test::ScriptedDraws d(halves(8));
    MenuScript menu({ QStringLiteral("attackButton") }, [](int, MenuForm2& m) {
        QVERIFY(battleWindowOpen());
        QCOMPARE(int(state().battlemons), 0);
        QCOMPARE(m.geometry().bottomRight(), battleform().peek()->geometry().bottomRight());
    });
    f->mtimer[1]->fire();
    QVERIFY(playedCues().contains(QStringLiteral("battle")));

    // Decided: the call is back in the tick, the result waits with the menu hidden and the field paused.
    BattleForm* b = battleform().peek();
    QVERIFY(b);
    QCOMPARE(menu.turns(), 1);
    QCOMPARE(b->bresult(), 1);
    QVERIFY(menuform2().peek()->isHidden());
    QCOMPARE(b->talkword1->text(), QStringLiteral("エロールが勝利しました\n\r\n\r300ゴールドを獲得"));
    QCOMPARE(int(g.ggold), gold + 300);
    QVERIFY(!f->mtimer[1]->enabled());
    QVERIFY(playedCues().contains(QStringLiteral("win")));

    // Keys other than Enter leave the result waiting.
    QTest::keyClick(b, Qt::Key_Escape);
    QCOMPARE(b->bresult(), 1);
    QTest::keyClick(b, Qt::Key_Return);
    QVERIFY(!battleWindowOpen());
    QVERIFY(!menuform2().loaded());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.daccount), daccount - 1);
    // The beaten unit sets out again from the demons' castle toward town 4, its timer started directly.
    QCOMPARE(QPointF(f->mons[0]->left(), f->mons[0]->top()), QPointF(f->dcastle->left(), f->dcastle->top()));
    QVERIFY(f->mons[0]->shown());
    QVERIFY(f->dtimer[0]->enabled());
    QCOMPARE(int(g.timerflag[7]), 0);
    QCOMPARE(QPoint(g.dendx[0], g.dendy[0]), QPoint(int(f->town[4]->left()), int(f->town[4]->top())));
    QCOMPARE(int(g.dhei[0]), 3000);
    QCOMPARE(int(g.dheispeed[0]), 200);
    // Everything the contact paused runs again.
    QVERIFY(f->mtimer[1]->enabled());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(f->dtimer[std::size_t(i)]->enabled());
    // and field time moves the new unit off the castle again.
    test::ScriptedDraws later(std::deque<double>(64, .5));
    ManualClock::advance(2000);
    QVERIFY(f->mons[0]->left() != f->dcastle->left() || f->mons[0]->top() != f->dcastle->top());
    QVERIFY(!battleWindowOpen());
}

void BattleWindow::retreatPushesTowardTheCastle_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("boss");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("stage 1, clamped to the corner") << 1 << QPointF(64, 40) << false << false << QPointF(0, 0);
    QTest::newRow("stage 2") << 2 << QPointF(160, 800) << false << false << QPointF(64, 896);
    QTest::newRow("stage 3, boss duel") << 3 << QPointF(896, 40) << false << true << QPointF(928, 0);
    QTest::newRow("hidden in the castle: shown where it lands") << 1 << QPointF(192, 32) << true << false << QPointF(96, 0);
}

void BattleWindow::retreatPushesTowardTheCastle()
{
    QFETCH(int, stage);
    QFETCH(QPointF, from);
    QFETCH(bool, hidden);
    QFETCH(bool, boss);
    MainForm* f = contactField(stage);
    GameState& g = state();
    f->god2[1]->setPos(from.x(), from.y());
    f->god2[1]->setVisible(!hidden);
    f->god2[3]->setPos(-32, -32); // beaten earlier: the clamp leaves it off the map
    g.dhei[10] = 0;
    g.dhp = g.dmhp = 100;
    test::ScriptedDraws d({});
    MenuScript menu({ QStringLiteral("retreatButton") }, [boss](int, MenuForm2& m) {
        // A boss whose troop is gone is met in the duel from the start, with both balloons up.
        QCOMPARE(m.attackButton->isEnabled(), !boss);
        QCOMPARE(int(state().dheilost), boss ? 1 : 0);
        QCOMPARE(battleform().peek()->talkword2->isVisibleTo(battleform().peek()), boss);
        QVERIFY(battleform().peek()->talkword->isVisibleTo(battleform().peek()));
    });
    if (boss)
        battleform().get().setchara2(1, 1);
    else
        battleform().get().setchara(1, 0, 1);
    QCOMPARE(menu.turns(), 1);
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QFETCH(QPointF, to);
    QCOMPARE(QPointF(f->god2[1]->left(), f->god2[1]->top()), to);
    QVERIFY(f->god2[1]->shown());
    QCOMPARE(QPointF(f->god2[3]->left(), f->god2[3]->top()), QPointF(-32, -32));
    // The god stands still until ordered; the rest of the field resumes.
    QVERIFY(!f->mtimer[1]->enabled());
    QCOMPARE(int(g.timerflag[1]), 0);
    QVERIFY(f->dtimer[0]->enabled());
    QCOMPARE(int(g.dheilost), 0);
    QVERIFY(playedCues().contains(QStringLiteral("back")));
}

void BattleWindow::menuStatesWithinAndAcrossBattles()
{
    MainForm* f = contactField(1);
    GameState& g = state();
    g.ghei[1] = 7000; // more than the 50 icons a side has, from a saved game
    g.gmhp[1] = 0;    // no balloon rather than a division by zero
    g.gitem[1] = 1;
    // The special move on the troop (1 draw), the potion and the troop's reply (2 draws).
    {
    test::ScriptedDraws d(halves(3));
    MenuScript menu({ QStringLiteral("specialButton"), QStringLiteral("itemButton"), QStringLiteral("retreatButton") },
        [](int turn, MenuForm2& m) {
            BattleForm* b = battleform().peek();
            switch (turn) {
            case 0:
                QCOMPARE(shownIcons(b->gheic), 50);
                QCOMPARE(shownIcons(b->dheic), 30);
                QVERIFY(!b->talkword->isVisibleTo(b));
                QVERIFY(m.itemButton->isEnabled());
                // Neither Esc nor a close request ends the menu without a command.
                QTest::keyClick(&m, Qt::Key_Escape);
                m.close();
                QVERIFY(m.isVisible());
                break;
            case 1:
                QVERIFY(!m.specialButton->isEnabled());
                QCOMPARE(m.focusWidget(), static_cast<QWidget*>(m.attackButton));
                QVERIFY(m.itemButton->isEnabled());
                QCOMPARE(shownIcons(b->dheic), 8);
                break;
            case 2:
                QVERIFY(!m.itemButton->isEnabled()); // the last potion is gone
                QVERIFY(!m.specialButton->isEnabled());
                QCOMPARE(b->talkword1->text(), QStringLiteral("エロールは回復薬を飲んだ\n\r\n\r体力が50回復した"));
                break;
            }
        });
    battleform().get().setchara(1, 0, 1);
    QCOMPARE(menu.turns(), 3);
    QVERIFY(!menu.overrun());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.gitem[1]), 0);
    }

    // The next battle starts from the menu's design: the special move is back, the potion is not.
    f->mtimer[1]->start();
    f->stoptimer();
    test::ScriptedDraws none({});
    MenuScript again({ QStringLiteral("retreatButton") }, [](int, MenuForm2& m) {
        QVERIFY(m.specialButton->isEnabled());
        QVERIFY(m.attackButton->isEnabled());
        QVERIFY(!m.itemButton->isEnabled());
    });
    battleform().get().setchara(1, 0, 1);
    QCOMPARE(again.turns(), 1);
}

void BattleWindow::defeatSendsTheGodOffOrEndsTheGame_data()
{
    QTest::addColumn<int>("gcount");
    QTest::newRow("gods left on the field") << 6;
    QTest::newRow("the last god") << 1;
}

void BattleWindow::defeatSendsTheGodOffOrEndsTheGame()
{
    QFETCH(int, gcount);
    MainForm* f = contactField(1);
    GameState& g = state();
    g.gcount = i16(gcount);
    g.ghp[1] = 1;
    const i16 str2 = g.gstr[2], def2 = g.gdef[2];
    const int gameovers = f->gameoverCount();
    // The god's blow (2 draws) leaves the troop standing; its strike back (2 draws) beats the god.
    test::ScriptedDraws d(halves(4));
    MenuScript menu({ QStringLiteral("godAttackButton") });
    battleform().get().setchara(1, 0, 1);
    BattleForm* b = battleform().peek();
    QCOMPARE(b->bresult(), 2);
    QCOMPARE(b->talkword1->text(), QStringLiteral("エロールは敗北しました"));
    QVERIFY(!b->talkword->isVisibleTo(b)); // hit points below 0 show no balloon
    QCOMPARE(b->godc->left(), 264.0);
    QCOMPARE(int(g.timerflag[1]), 0);

    b->formKeyDown(13);
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.gcount), gcount - 1);
    if (gcount == 1) {
        QCOMPARE(f->gameoverCount(), gameovers + 1);
        QCOMPARE(QPointF(f->god2[1]->left(), f->god2[1]->top()), QPointF(416, 416));
        QCOMPARE(g.gstr[2], str2);
        QVERIFY(!f->dtimer[0]->enabled());
    } else {
        QCOMPARE(QPointF(f->god2[1]->left(), f->god2[1]->top()), QPointF(-32, -32));
        QVERIFY(f->god2[1]->shown());
        QCOMPARE(int(g.gstr[2]), str2 + 10);
        QCOMPARE(int(g.gdef[2]), def2 - 10);
        QVERIFY(f->dtimer[0]->enabled());
        QVERIFY(!f->mtimer[1]->enabled());
    }
}

void BattleWindow::lastVictoryBringsOutTheBoss_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("message");
    QTest::newRow("stage 1") << 1 << "バルダースが現れました";
    QTest::newRow("stage 2") << 2 << "ベルゼビュートが現れました";
    QTest::newRow("stage 3") << 3 << "サタンが現れました";
}

void BattleWindow::lastVictoryBringsOutTheBoss()
{
    QFETCH(int, stage);
    MainForm* f = contactField(stage);
    GameState& g = state();
    g.ghei[1] = 5000;
    g.dhei[0] = 2500;
    g.daccount = 1;
    f->dcastle->setPos(800, 800);
    f->boss()->setPos(992, 992);
    test::ScriptedDraws d(halves(4)); // the troop attack only: a parked unit draws nothing
    MenuScript menu({ QStringLiteral("attackButton") });
    battleform().get().setchara(1, 0, 1);
    QTest::keyClick(battleform().peek(), Qt::Key_Return);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.daccount), 0);
    QCOMPARE(QPointF(f->mons[0]->left(), f->mons[0]->top()), QPointF(992, 992));
    QVERIFY(!f->mons[0]->shown());
    QVERIFY(!f->dtimer[0]->enabled());
    QCOMPARE(QPointF(f->boss()->left(), f->boss()->top()), QPointF(800, 800));
    QVERIFY(f->boss()->shown());
    QTEST(f->talkword3->text(), "message");
    QVERIFY(f->mtimer[1]->enabled());
}

// The demon tick's castle test runs while a result waits; a game over shown then stays: the Enter only
// closes the battle windows, and neither sends the unit out nor restarts the field under the screen.
void BattleWindow::gameOverWhileTheResultWaitsWins()
{
    MainForm* f = contactField(1);
    GameState& g = state();
    g.ghei[1] = 5000;
    g.dhei[0] = 2500;
    g.daccount = 20;
    g.ggold = 32760; // every unit and town stands at (0, 0) here: 20 gold
    test::ScriptedDraws d(halves(4));
    MenuScript menu({ QStringLiteral("attackButton") });
    battleform().get().setchara(1, 0, 1);
    QCOMPARE(battleform().peek()->bresult(), 1);
    QCOMPARE(int(g.ggold), 32767); // the purse stops at the 16-bit edge instead of turning negative
    f->gameover(1);
    QTest::keyClick(battleform().peek(), Qt::Key_Return);
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.daccount), 20);
    QVERIFY(f->mons[0]->shown());
    QVERIFY(!f->dtimer[0]->enabled());
    QVERIFY(!f->mtimer[1]->enabled());
}

void BattleWindow::bossVictoryLeavesTheFieldStopped()
{
    MainForm* f = contactField(1);
    GameState& g = state();
    g.dhei[10] = 0;
    g.dhp = 4;
    g.dmhp = 100;
    g.mapscroll = 1;
    test::ScriptedDraws d(halves(4));
    MenuScript menu({ QStringLiteral("godAttackButton") });
    battleform().get().setchara2(1, 1);
    BattleForm* b = battleform().peek();
    QCOMPARE(b->bresult(), 3);
    QVERIFY(!b->dbossc->shown());
    QCOMPARE(b->talkword1->text(), QStringLiteral("エロールの勝利\n\r\n\r乗っ取られていた城を取り戻した"));
    QCOMPARE(int(g.timerflag[1]), 0);
    QCOMPARE(int(g.timerflag[7]), 1); // the demons' marks stay
    // A click on the window stands for Enter.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(270, 60));
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.mapscroll), 0);
    QCOMPARE(int(g.dheilost), 0);
    QVERIFY(!f->mtimer[1]->enabled());
    QVERIFY(!f->dtimer[0]->enabled());
}

// Every HP balloon of every band, the god's and the boss's, stands whole inside the battle window: box, text
// and the drawn part of the tail; one that would cross the edge moves in, its tail still under the box and
// over its speaker's column, and one that fits stands exactly where its band puts it.
void BattleWindow::balloonsStayWhole_data()
{
    QTest::addColumn<bool>("boss");
    QTest::addColumn<int>("hp");
    for (int hp : { 5, 15, 25, 35, 50, 70, 100, 200 }) {
        QTest::addRow("god at %d %%", hp) << false << hp;
        QTest::addRow("boss at %d %%", hp) << true << hp;
    }
}

void BattleWindow::balloonsStayWhole()
{
    QFETCH(bool, boss);
    QFETCH(int, hp);
    contactField(1);
    BattleForm& b = battleform().get();
    int tleft = 16;
    if (boss) {
        b.talkset3(*combat::bossBalloon(hp, 100), 16, 152);
    } else {
        const combat::Balloon band = *combat::godBalloon(hp, 100);
        tleft = band.x;
        b.talkset2(band.text, band.x, 152);
    }
    Label* word = boss ? b.talkword2 : b.talkword;
    RoundBox* box = boss ? b.talkbox2 : b.talkbox;
    Sprite* tail = boss ? b.huki2 : b.huki;
    const Sprite* speaker = boss ? b.dbossc : b.godc;
    const QRect window = b.rect();
    const QRect wedge = tail->drawnRect().translated(tail->pos());
    QVERIFY2(window.contains(box->geometry()), qPrintable(word->text()));
    QVERIFY(window.contains(wedge));
    QVERIFY(box->geometry().contains(word->geometry()));
    // The tail hangs from the box's bottom edge, under the box, above its speaker.
    QCOMPARE(tail->y(), box->geometry().bottom());
    QVERIFY(wedge.left() >= box->x() && wedge.left() <= box->geometry().right());
    QVERIFY(wedge.left() < speaker->x() + speaker->width() + 16 && wedge.right() > speaker->x() - 16);
    const bool fits = tleft - 5 + word->textSize().width() + 10 <= window.width();
    if (fits)
        QCOMPARE(box->pos(), QPoint(tleft - 5, 147));
    else
        QCOMPARE(box->geometry().right(), window.right()); // moved in by exactly the overflow
}

// While a result waits, a click anywhere on the battle window stands for Enter: on the result's own text,
// on the balloons' text, box and tail, as on the strips, the icons and the god.
void BattleWindow::clickOnAnyControlStandsForEnter_data()
{
    QTest::addColumn<QString>("control");
    for (const char* c : { "talkword1", "talkword", "talkbox", "huki", "talkword2", "talkbox2", "huki2", "Picture3",
                           "Picture2", "godc", "gheic" })
        QTest::newRow(c) << QString::fromLatin1(c);
}

void BattleWindow::clickOnAnyControlStandsForEnter()
{
    QFETCH(QString, control);
    contactField(1);
    GameState& g = state();
    g.ghei[1] = 5000;
    g.dhei[0] = 2500;
    g.daccount = 5;
    // The troop attack (4 draws) wins; the click's Enter sends the unit out again (4 draws).
    test::ScriptedDraws d(halves(8));
    MenuScript menu({ QStringLiteral("attackButton") });
    battleform().get().setchara(1, 0, 1);
    BattleForm* b = battleform().peek();
    QCOMPARE(b->bresult(), 1);
    b->talkset2(QStringLiteral("元気だよ"), 462, 152);
    b->talkset3(QStringLiteral("かなり元気"), 16, 152);
    const std::map<QString, QWidget*> controls { { "talkword1", b->talkword1 }, { "talkword", b->talkword },
        { "talkbox", b->talkbox }, { "huki", b->huki }, { "talkword2", b->talkword2 }, { "talkbox2", b->talkbox2 },
        { "huki2", b->huki2 }, { "Picture3", b->Picture3 }, { "Picture2", b->Picture2 }, { "godc", b->godc },
        { "gheic", b->gheic[49] } };
    QWidget* w = controls.at(control);
    QVERIFY(w->isVisible());
    // Where the control shows: its middle, or for a box the part of it its text does not cover.
    const QPoint at = (control == QLatin1String("talkbox") || control == QLatin1String("talkbox2")) ? QPoint(2, w->height() / 2)
                                                                                                      : w->rect().center();
    QCOMPARE(b->childAt(w->mapTo(b, at)), w);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
}

QTEST_MAIN(BattleWindow)
#include "test_battle_window.moc"
