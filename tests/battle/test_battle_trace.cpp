// The battle's animations as the player sees them: every wait of every command path recorded (the god's
// and the boss's places, the soldier icons, cut-in, background, balloons, message and cues) and compared
// with what each command is made of, one table per path, up to the hand-over of its result.
#include "tests/battle/battlefixture.h"

using namespace tvr;
using test::BattleTrace;
using test::MenuScript;

Q_DECLARE_METATYPE(std::deque<double>)

namespace {

// The battle's cell; its terrain picks the battle background.
constexpr int kChip = 1;

// God 1 エロール with its new-game values (hit points 120, strength 130, defence 100, divine power 130,
// troop values 10 and 10) and 3000 soldiers, against demon unit 0 (troop values 14) or the stage boss
// (strength 90, defence 80, 200 of 300 hit points), on a cell of terrain `kind`. Towns 1..5 stand apart,
// unit 0 stands on town 3 and unit 9 on town 5, the other units are parked (unit 1 was walking when the
// field was paused); the side menu shows lit faces.
MainForm* traceField(int stage, int kind = 34)
{
    MainForm* f = test::contactField(stage);
    // Unit 1 was walking too when the contact paused the field.
    f->settimer();
    f->dtimer[1]->start();
    f->stoptimer();
    GameState& g = state();
    g.ghp[1] = g.gmhp[1] = 120;
    g.gstr[1] = 130;
    g.gdef[1] = 100;
    g.gint[1] = 130;
    g.ghstr[1] = g.ghdef[1] = 10;
    g.ghei[1] = 3000;
    g.gitem[1] = 0;
    for (int m = 0; m <= 10; ++m)
        g.dhstr[m] = g.dhdef[m] = 14;
    g.dstr = 90;
    g.ddef = 80;
    g.dhp = 200;
    g.dmhp = 300;
    g.dhei[10] = 0;
    g.mapchip[kChip] = i16(kind);
    g.daccount = 5;
    for (int t = 1; t <= 5; ++t)
        f->town[std::size_t(t)]->setPos(64 * t, 64);
    for (int m = 1; m <= 8; ++m)
        f->mons[std::size_t(m)]->setPos(992, 992);
    f->mons[0]->setPos(192, 64);
    f->mons[9]->setPos(320, 64);
    f->dcastle->setPos(800, 800);
    f->gcastle->setPos(32, 32);
    for (int k = 1; k <= 5; ++k)
        f->setSideFace(k, 2);
    playedCues().clear();
    return f;
}

// The face each side-menu item shows: 1 normal, 2 lit, 3 locked.
QString faces(const MainForm* f)
{
    QStringList out;
    for (int k = 1; k <= 5; ++k) {
        int face = 0;
        for (int n = 1; n <= 3; ++n)
            if (f->sideItem(k)->picture().cacheKey() == f->sideFace(k, n).cacheKey())
                face = n;
        out << QString::number(face);
    }
    return out.join(QLatin1Char(' '));
}

// ---- Icon runs as the trace writes them

QString run(int first, int last, bool shown, int dx = 0, int dy = 0)
{
    if (first > last)
        return QString();
    QString r = shown ? QString() : QStringLiteral("~");
    r += first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
    if (dx != 0 || dy != 0)
        r += QStringLiteral("@%1,%2").arg(dx).arg(dy);
    return r;
}

QString runs(std::initializer_list<QString> parts)
{
    QStringList out;
    for (const QString& p : parts)
        if (!p.isEmpty())
            out << p;
    return out.join(QLatin1Char(' '));
}

// Where a knocked-away icon stands after each of its eight hops, counted from where it stood: 32 pixels
// further out per hop, and up 16, up 16, down 16, down 16, up 16, up 16, down 16, down 16.
constexpr int kHopOut[8] = { 32, 64, 96, 128, 160, 192, 224, 256 };
constexpr int kHopUp[8] = { -16, -32, -16, 0, -16, -32, -16, 0 };

// The eight waits of a knock-away on `side` ("g" flies right, "d" left): icons 0..n-1 of a side showing
// icons 0..shown-1, every icon of the side standing `dx` from the grid. `before` and `after` are the other
// changes the first wait shows, before and after the side's icons.
QStringList knockAway(const char* side, int n, int shown, int dx, const QString& before = {}, const QString& after = {})
{
    const int out = QLatin1String(side) == QLatin1String("g") ? 1 : -1;
    QStringList lines;
    for (int h = 0; h < 8; ++h) {
        const QString icons = runs({ run(0, std::min(n, shown) - 1, true, dx + out * kHopOut[h], kHopUp[h]),
            run(shown, n - 1, false, dx + out * kHopOut[h], kHopUp[h]), run(n, shown - 1, true, dx),
            run(std::max(n, shown), 49, false, dx) });
        lines << QStringLiteral("1000: ") + (h == 0 ? before : QString()) + QLatin1String(side) + QLatin1Char('=') + icons
                + (h == 0 ? after : QString());
    }
    return lines;
}

const QString kPotion = QStringLiteral("エロールは回復薬を飲んだ\\n\\r\\n\\r体力が50回復した");
const QString kWin200 = QStringLiteral("エロールが勝利しました\\n\\r\\n\\r200ゴールドを獲得");
const QString kBossWin = QStringLiteral("エロールの勝利\\n\\r\\n\\r乗っ取られていた城を取り戻した");

// The potion's five steps: the god steps back twice, drinks, steps forward twice. `cleared` is what the
// press took away (balloons, message).
QStringList potionSteps(const QString& balloonAfterDrink, const QString& cleared = QStringLiteral("b1=- | msg= | "))
{
    return { QStringLiteral("2000: god=472,192 | ") + cleared + QStringLiteral("cues=click"),
        QStringLiteral("2000: god=456,192"),
        QStringLiteral("5000: ") + balloonAfterDrink + QStringLiteral("msg=") + kPotion + QStringLiteral(" | cues=item"),
        QStringLiteral("2000: god=472,192"), QStringLiteral("2000: god=488,192") };
}

// The god's attack cut-in: the god leaps to 264, frame 1, the cue, frame 2.
QStringList godCutin(const QString& cleared)
{
    return { QStringLiteral("5000: god=264,192 | cut=\\battle\\elore2.bmp#0 @175,48 350x270 | ") + cleared + QStringLiteral("msg= | cues=click"),
        QStringLiteral("5000: cut=\\battle\\elore2.bmp#1 @175,48 350x270 | cues=elat") };
}

// The special move's cut-in over its own background.
QStringList specialCutin(const QString& cleared)
{
    return { QStringLiteral("5000: cut=\\battle\\elore1.bmp#0 @320,48 200x260 | back=\\battle\\eback.bmp | ") + cleared
                 + QStringLiteral("msg= | cues=click"),
        QStringLiteral("5000: cut=\\battle\\elore1.bmp#1 @320,48 200x260 | cues=elsp") };
}

// A troop's flinch under a blow: 8 left, 8 more left, 16 back, with waits 1000, 2000, 1000.
QStringList troopFlinch(int shown, const QString& withFirst = {})
{
    return { QStringLiteral("1000: d=") + runs({ run(0, shown - 1, true, -8), run(shown, 49, false, -8) }) + withFirst,
        QStringLiteral("2000: d=") + runs({ run(0, shown - 1, true, -16), run(shown, 49, false, -16) }),
        QStringLiteral("1000: d=") + runs({ run(0, shown - 1, true), run(shown, 49, false) }) };
}

// The boss's flinch: 8 left, 8 more left, 16 back, each followed by a wait of 1000.
QStringList bossFlinch(const QString& boss, const QString& withFirst = QStringLiteral(" | cut=-"))
{
    return { QStringLiteral("1000: boss=%1 8,192").arg(boss) + withFirst, QStringLiteral("1000: boss=%1 0,192").arg(boss),
        QStringLiteral("1000: boss=%1 16,192").arg(boss) };
}

// The god reels from a blow: 8 right, 8 more, 16 back, with waits 1000, 2000, 1000.
QStringList reel(int home, const QString& withFirst = {})
{
    return { QStringLiteral("1000: god=%1,192").arg(home + 8) + withFirst, QStringLiteral("2000: god=%1,192").arg(home + 16),
        QStringLiteral("1000: god=%1,192").arg(home) };
}

const QString kRetreat = QStringLiteral("end: closed | cues=click,back");

QStringList operator+(QStringList a, const QString& b)
{
    a << b;
    return a;
}

// Runs one battle with the given presses and records it; returns once the battle has ended.
void fight(BattleTrace& trace, const QStringList& presses, bool boss, int god = 1)
{
    MenuScript menu(presses, [&trace](int, MenuForm2&) { trace.record(QStringLiteral("menu")); });
    if (boss)
        battleform().get().setchara2(god, kChip);
    else
        battleform().get().setchara(god, 0, kChip);
    trace.record(QStringLiteral("end"));
    QVERIFY(!menu.overrun());
    QCOMPARE(menu.turns(), presses.size());
}

const QString kAttack = QStringLiteral("attackButton");
const QString kGodAttack = QStringLiteral("godAttackButton");
const QString kSpecial = QStringLiteral("specialButton");
const QString kItem = QStringLiteral("itemButton");
const QString kRetreatButton = QStringLiteral("retreatButton");

} // namespace

class BattleTraces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<test::Environment>(); }
    void cleanup() { test::closeBattle(); }

    void troopAttackKnocksIconsAway();
    void godAttackOnATroop();
    void godAttackInTheDuel();
    void specialOnATroop();
    void specialEmptiesTheBossTroopThenThePotionMeetsTheBoss();
    void bossTroopFallsAndTheDuelBegins_data();
    void bossTroopFallsAndTheDuelBegins();
    void specialInTheDuel_data();
    void specialInTheDuel();
    void potionAndTheTroopsReply_data();
    void potionAndTheTroopsReply();
    void victoryWaitsForEnter_data();
    void victoryWaitsForEnter();
    void defeatWaitsForEnter_data();
    void defeatWaitsForEnter();
    void bossVictoryStartsTheNextScene_data();
    void bossVictoryStartsTheNextScene();
    void encounterAndCutinsOfEachGod_data();
    void encounterAndCutinsOfEachGod();

private:
    std::unique_ptr<test::Environment> m_env;
};

// Both troops close in, each loses soldiers with their icons knocked away (the god's 150, one icon; the
// demons' 500, five), both recount and fall back; then the god retreats.
void BattleTraces::troopAttackKnocksIconsAway()
{
    MainForm* f = traceField(1);
    state().dhei[0] = 2000;
    test::ScriptedDraws d({ .5, .5, .5, .5 });
    BattleTrace trace;
    fight(trace, { kAttack, kRetreatButton }, false);
    const QStringList expected {
        QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-19 ~20-49 | cut=- | back=\\map\\field2.bmp"
                       " | b1=超元気！ @462,152 | b2=- | msg=エロールが敵に遭遇しました | menu=アタック 攻撃 必殺技 xアイテム 退却"),
        QStringLiteral("1000: g=0@-32,-16 1-29@-64,0 ~30-49@-64,0 | d=0-19@64,0 ~20-49@64,0 | b1=- | msg= | cues=click,heiat"),
        QStringLiteral("1000: g=0@0,-32 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=0@32,-16 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=0@64,0 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=0@96,-16 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=0@128,-32 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=0@160,-16 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=0@192,0 1-29@-64,0 ~30-49@-64,0"),
        QStringLiteral("1000: g=~0@-64,0 1-29@-64,0 ~30-49@-64,0 | d=0-4@32,-16 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@0,-32 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@-32,-16 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@-64,0 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@-96,-16 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@-128,-32 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@-160,-16 5-19@64,0 ~20-49@64,0"),
        QStringLiteral("1000: d=0-4@-192,0 5-19@64,0 ~20-49@64,0"),
        // 2850 and 1500 soldiers left, back on the grid.
        QStringLiteral("menu: g=0-27 ~28-49 | d=0-14 ~15-49 | b1=超元気！ @462,152"),
        kRetreat,
    };
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
    // Stage 1 pushes the god 96 up and left; it stands still, the rest of the field resumes.
    QCOMPARE(QPointF(f->god2[1]->left(), f->god2[1]->top()), QPointF(320, 320));
    QVERIFY(!f->mtimer[1]->enabled());
    QVERIFY(f->dtimer[0]->enabled());
}

// The god leaps in, strikes through its cut-in and knocks eleven icons away (1160 soldiers); the troop
// recounts, charges and hits the god for 43 of its hit points.
void BattleTraces::godAttackOnATroop()
{
    traceField(1);
    test::ScriptedDraws d({ .5, .5, .5, .5 });
    BattleTrace trace;
    fight(trace, { kGodAttack, kRetreatButton }, false);
    const QStringList expected = QStringList {
        QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-29 ~30-49 | cut=- | back=\\map\\field2.bmp"
                       " | b1=超元気！ @462,152 | b2=- | msg=エロールが敵に遭遇しました | menu=アタック 攻撃 必殺技 xアイテム 退却") }
        + godCutin(QStringLiteral("b1=- | ")) + troopFlinch(30, QStringLiteral(" | cut=-")) + knockAway("d", 11, 30, 0)
        + reel(264, QStringLiteral(" | d=0-17@64,0 ~18-49@64,0 | cues=heiat"))
        + QStringLiteral("menu: god=488,192 | d=0-17 ~18-49 | b1=けっこう元気 @432,152 | msg=エロールは 43 のダメージを受けた")
        + kRetreat;
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
}

// The boss's troop is gone: the duel from the opening. The god's blow takes 24 of the boss's hit points,
// the boss runs in and strikes back for 16; the retreat ends the duel.
void BattleTraces::godAttackInTheDuel()
{
    traceField(1);
    state().ghp[1] = 80;
    test::ScriptedDraws d({ .5, .5, .5, .5 });
    BattleTrace trace;
    fight(trace, { kGodAttack, kRetreatButton }, true);
    const QStringList expected = QStringList {
        QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bal 16,192 | g=0-29 ~30-49 | d=~0-49 | cut=- | back=\\map\\field6.bmp"
                       " | b1=けっこう元気 @432,152 | b2=かなり元気 @16,152 | msg=エロールがバルダースに遭遇しました"
                       " | menu=xアタック 攻撃 必殺技 xアイテム 退却") }
        + godCutin(QStringLiteral("b1=- | b2=- | ")) + bossFlinch(QStringLiteral("bal"))
        + QStringLiteral("1000: boss=bal 224,192 | msg=バルダースに 24 のダメージを与えた") + QStringLiteral("2000: boss=bal 232,192")
        + reel(264, QStringLiteral(" | cues=heiat")) + QStringLiteral("2000: boss=bal 224,192")
        + QStringLiteral("menu: god=488,192 | boss=bal 16,192 | b1=元気だよ @462,152 | b2=元気だよ @16,152"
                         " | msg=エロールは 16 のダメージを受けた")
        + kRetreat;
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(state().dheilost), 0);
}

// The special move over its own background: 2154 soldiers, 21 icons knocked away, the battlefield back,
// no balloon and no message; the move is spent for the battle.
void BattleTraces::specialOnATroop()
{
    traceField(1);
    test::ScriptedDraws d({ .5 });
    BattleTrace trace;
    fight(trace, { kSpecial, kRetreatButton }, false);
    const QStringList expected = QStringList {
        QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-29 ~30-49 | cut=- | back=\\map\\field2.bmp"
                       " | b1=超元気！ @462,152 | b2=- | msg=エロールが敵に遭遇しました | menu=アタック 攻撃 必殺技 xアイテム 退却") }
        + specialCutin(QStringLiteral("b1=- | ")) + troopFlinch(30) + knockAway("d", 21, 30, 0)
        + QStringLiteral("menu: d=0-7 ~8-49 | cut=- | back=\\map\\field2.bmp | menu=アタック 攻撃 x必殺技 xアイテム 退却")
        + kRetreat;
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
}

// In a boss battle the special move empties the boss's troop (2200 soldiers): the duel begins and the
// battlefield comes back by the cell's terrain. The potion then costs the turn: the boss runs in from 440.
void BattleTraces::specialEmptiesTheBossTroopThenThePotionMeetsTheBoss()
{
    traceField(1, 1);
    GameState& g = state();
    g.dhei[10] = 2200;
    g.gitem[1] = 2;
    test::ScriptedDraws d({ .5, .5 });
    BattleTrace trace;
    fight(trace, { kSpecial, kItem, kRetreatButton }, true);
    const QStringList expected = QStringList {
        QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bal 16,192 | g=0-29 ~30-49 | d=0-21 ~22-49 | cut=- | back=\\map\\field6.bmp"
                       " | b1=超元気！ @462,152 | b2=かなり元気 @16,152 | msg=エロールがバルダースに遭遇しました"
                       " | menu=アタック 攻撃 必殺技 アイテム 退却") }
        + specialCutin(QStringLiteral("b1=- | b2=- | ")) + troopFlinch(22) + knockAway("d", 21, 22, 0)
        + QStringLiteral("menu: d=~0-49 | cut=- | back=\\map\\field1.bmp | menu=xアタック 攻撃 x必殺技 アイテム 退却")
        // 170 hit points choose the balloon before the cap to 120; the boss's blow takes 16.
        + potionSteps(QStringLiteral("b1=超元気！ @462,152 | "), QString())
        + QStringLiteral("1000: boss=bal 448,192") + QStringLiteral("2000: boss=bal 456,192")
        + reel(488, QStringLiteral(" | cues=heiat"))
        + QStringLiteral("1000: boss=bal 448,192") + QStringLiteral("2000: boss=bal 440,192")
        + QStringLiteral("menu: boss=bal 16,192 | b2=かなり元気 @16,152 | msg=エロールは 16 のダメージを受けた")
        + kRetreat;
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.ghp[1]), 104);
    QCOMPARE(int(g.gitem[1]), 1);
}

void BattleTraces::bossTroopFallsAndTheDuelBegins_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("dhei");
    QTest::addColumn<std::deque<double>>("draws");
    QTest::addColumn<QStringList>("expected");

    // 1540 of the boss's 1590 fall: the duel begins, both troops recount and fall back, the boss's balloon
    // stays away.
    QTest::newRow("troop attack") << QStringLiteral("attackButton") << 1590 << std::deque<double> { 0, .5, .5, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bal 16,192 | g=0-29 ~30-49 | d=0-14 ~15-49 | cut=-"
                                         " | back=\\map\\field6.bmp | b1=超元気！ @462,152 | b2=かなり元気 @16,152"
                                         " | msg=エロールがバルダースに遭遇しました | menu=アタック 攻撃 必殺技 xアイテム 退却") }
               + knockAway("g", 1, 30, -64, QString(), QStringLiteral(" | d=0-14@64,0 ~15-49@64,0 | b1=- | b2=- | msg= | cues=click,heiat"))
               + knockAway("d", 15, 15, 64, QStringLiteral("g=~0@-64,0 1-29@-64,0 ~30-49@-64,0 | "))
               + QStringLiteral("menu: g=0-27 ~28-49 | d=~0-49 | b1=超元気！ @462,152 | menu=xアタック 攻撃 必殺技 xアイテム 退却")
               + kRetreat);
    // 1160 of 1200 fall: the duel begins, and the empty troop still strikes back, its blow fallen back to
    // 2 x 5 = 10.
    QTest::newRow("god's attack") << QStringLiteral("godAttackButton") << 1200 << std::deque<double> { .5, .5, .5, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bal 16,192 | g=0-29 ~30-49 | d=0-11 ~12-49 | cut=-"
                                         " | back=\\map\\field6.bmp | b1=超元気！ @462,152 | b2=かなり元気 @16,152"
                                         " | msg=エロールがバルダースに遭遇しました | menu=アタック 攻撃 必殺技 xアイテム 退却") }
               + godCutin(QStringLiteral("b1=- | b2=- | ")) + troopFlinch(12, QStringLiteral(" | cut=-")) + knockAway("d", 11, 12, 0)
               + reel(264, QStringLiteral(" | d=~0-49@64,0 | cues=heiat"))
               + QStringLiteral("menu: god=488,192 | d=~0-49 | b1=超元気！ @462,152 | msg=エロールは 10 のダメージを受けた"
                                " | menu=xアタック 攻撃 必殺技 xアイテム 退却")
               + kRetreat);
}

// In a boss battle the troop's fall is no victory: the boss duel begins and "アタック" is gone.
void BattleTraces::bossTroopFallsAndTheDuelBegins()
{
    QFETCH(QString, press);
    QFETCH(int, dhei);
    QFETCH(std::deque<double>, draws);
    traceField(1);
    GameState& g = state();
    g.dhei[10] = i16(dhei);
    test::ScriptedDraws d(draws);
    BattleTrace trace;
    int dheilost = -1;
    MenuScript menu({ press, kRetreatButton }, [&](int turn, MenuForm2&) {
        trace.record(QStringLiteral("menu"));
        if (turn == 1)
            dheilost = g.dheilost;
    });
    battleform().get().setchara2(1, kChip);
    trace.record(QStringLiteral("end"));
    QCOMPARE(menu.turns(), 2);
    QFETCH(QStringList, expected);
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(dheilost, 1);
    QCOMPARE(int(g.dhei[10]), 0);
    QCOMPARE(int(g.dheilost), 0); // the retreat ends the duel
}

void BattleTraces::specialInTheDuel_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("boss");
    QTest::addColumn<QString>("encounter");
    QTest::addColumn<QString>("blow");
    QTest::newRow("stage 1") << 1 << "bal" << "エロールがバルダースに遭遇しました" << "バルダースに 96 のダメージを与えた";
    QTest::newRow("stage 2") << 2 << "bel" << "エロールがベルゼビュートに遭遇しました" << "ベルゼビュートに 96 のダメージを与えた";
    QTest::newRow("stage 3") << 3 << "sat" << "エロールがサタンに遭遇しました " << "サタンに 96 のダメージを与えた";
}

// The special move on the boss's hit points: 15 x 130 / 20 - 2 = 95.5 goes to the even 96; the background
// comes back by the cell's terrain, not the boss battle's own.
void BattleTraces::specialInTheDuel()
{
    QFETCH(int, stage);
    QFETCH(QString, boss);
    QFETCH(QString, encounter);
    QFETCH(QString, blow);
    traceField(stage, 1);
    test::ScriptedDraws d({ .5, .5 });
    BattleTrace trace;
    fight(trace, { kSpecial, kRetreatButton }, true);
    const QStringList expected = QStringList {
        QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=%1 16,192 | g=0-29 ~30-49 | d=~0-49 | cut=- | back=\\map\\field6.bmp"
                       " | b1=超元気！ @462,152 | b2=かなり元気 @16,152 | msg=%2 | menu=xアタック 攻撃 必殺技 xアイテム 退却")
            .arg(boss, encounter) }
        + specialCutin(QStringLiteral("b1=- | b2=- | "))
        + bossFlinch(boss, QStringLiteral(" | cut=- | back=\\map\\field1.bmp"))
        + QStringLiteral("menu: b2=まだ大丈夫 @16,152 | msg=%1 | menu=xアタック 攻撃 x必殺技 xアイテム 退却").arg(blow)
        + kRetreat;
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(state().dhp), 104);
}

void BattleTraces::potionAndTheTroopsReply_data()
{
    QTest::addColumn<int>("ghei");
    QTest::addColumn<int>("dhei");
    QTest::addColumn<int>("gdef");
    QTest::addColumn<int>("gitem");
    QTest::addColumn<std::deque<double>>("draws");
    QTest::addColumn<QStringList>("expected");

    // 3000 soldiers defend with 310: the troop's reply kills 1070 of them, ten icons; the last potion is gone.
    QTest::newRow("god with soldiers") << 3000 << 3000 << 100 << 1 << std::deque<double> { .5, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-29 ~30-49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=元気だよ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 アイテム 退却") }
               + potionSteps(QStringLiteral("b1=超元気！ @462,152 | "))
               + knockAway("g", 10, 30, 0, QString(), QStringLiteral(" | d=0-29@112,0 ~30-49@112,0 | cues=heiat"))
               + QStringLiteral("menu: g=0-18 ~19-49 | d=0-29 ~30-49 | menu=アタック 攻撃 必殺技 xアイテム 退却")
               + kRetreat);
    // No soldiers: the troop charges the god itself, 140 - 100 = 40 hit points, and jumps back home.
    QTest::newRow("god without soldiers") << 0 << 3000 << 100 << 2 << std::deque<double> { 0, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=~0-49 | d=0-29 ~30-49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=元気だよ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 アイテム 退却") }
               + potionSteps(QStringLiteral("b1=超元気！ @462,152 | "))
               + reel(488, QStringLiteral(" | d=0-29@272,0 ~30-49@272,0 | cues=heiat"))
               + QStringLiteral("menu: d=0-29 ~30-49 | b1=けっこう元気 @432,152 | msg=エロールは 40 のダメージを受けた")
               + kRetreat);
    // 14 x 15 / 3 - 70 is exactly 0: only a damage below 0 falls back to 5 x w, so the god takes 0.
    QTest::newRow("god without soldiers, a reply of 0") << 0 << 1500 << 70 << 2 << std::deque<double> { 0, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=~0-49 | d=0-14 ~15-49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=元気だよ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 アイテム 退却") }
               + potionSteps(QStringLiteral("b1=超元気！ @462,152 | "))
               + reel(488, QStringLiteral(" | d=0-14@272,0 ~15-49@272,0 | cues=heiat"))
               + QStringLiteral("menu: d=0-14 ~15-49 | msg=エロールは 0 のダメージを受けた")
               + kRetreat);
}

void BattleTraces::potionAndTheTroopsReply()
{
    QFETCH(int, ghei);
    QFETCH(int, dhei);
    QFETCH(int, gdef);
    QFETCH(int, gitem);
    QFETCH(std::deque<double>, draws);
    traceField(1);
    GameState& g = state();
    g.ghei[1] = i16(ghei);
    g.dhei[0] = i16(dhei);
    g.gdef[1] = i16(gdef);
    g.ghp[1] = 70;
    g.gitem[1] = i16(gitem);
    test::ScriptedDraws d(draws);
    BattleTrace trace;
    fight(trace, { kItem, kRetreatButton }, false);
    QFETCH(QStringList, expected);
    TVR_COMPARE_TRACE(trace, expected);
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.gitem[1]), gitem - 1);
}

void BattleTraces::victoryWaitsForEnter_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("dhei");
    QTest::addColumn<int>("daccount");
    QTest::addColumn<QString>("enter"); // what the player gives as Enter: the key, or a click on the window
    QTest::addColumn<std::deque<double>>("draws");
    QTest::addColumn<QStringList>("expected");

    // 1540 of 1590 demons fall (fifteen icons), the god loses 150 (one icon); the 50 left are beaten.
    // Then the unit sets out again: toward the gods' castle at speed 500 with 3499 soldiers.
    QTest::newRow("troop attack; the unit sets out again") << QStringLiteral("attackButton") << 1590 << 5 << QStringLiteral("key")
        << std::deque<double> { 0, .5, .5, .5, .99, 0, 0, .999 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-14 ~15-49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=超元気！ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 xアイテム 退却") }
               + knockAway("g", 1, 30, -64, QString(), QStringLiteral(" | d=0-14@64,0 ~15-49@64,0 | b1=- | msg= | cues=click,heiat"))
               + knockAway("d", 15, 15, 64, QStringLiteral("g=~0@-64,0 1-29@-64,0 ~30-49@-64,0 | "))
               // No recount and no fall back: the icons stay advanced, the knocked ones hidden.
               + (QStringLiteral("end: d=~0-49@64,0 | msg=") + kWin200 + QStringLiteral(" | cues=win")));
    // 1160 of 1200 fall: the troop is beaten before it strikes back and the god stays in the middle.
    QTest::newRow("god's attack; the boss comes out") << QStringLiteral("godAttackButton") << 1200 << 1 << QStringLiteral("message bar")
        << std::deque<double> { .5, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-11 ~12-49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=超元気！ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 xアイテム 退却") }
               + godCutin(QStringLiteral("b1=- | ")) + troopFlinch(12, QStringLiteral(" | cut=-")) + knockAway("d", 11, 12, 0)
               + (QStringLiteral("end: d=~0-10 11 ~12-49 | msg=") + kWin200 + QStringLiteral(" | cues=win")));
    // 2154 of 2200 fall; the battlefield comes back before the result. The boss is out already and
    // comes out again.
    QTest::newRow("special move; the boss comes out again") << QStringLiteral("specialButton") << 2200 << 0 << QStringLiteral("left strip")
        << std::deque<double> { .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-21 ~22-49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=超元気！ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 xアイテム 退却") }
               + specialCutin(QStringLiteral("b1=- | ")) + troopFlinch(22) + knockAway("d", 21, 22, 0)
               + (QStringLiteral("end: d=~0-20 21 ~22-49 | cut=- | back=\\map\\field2.bmp | msg=") + kWin200
                   + QStringLiteral(" | cues=win")));
}

// The victory's result waits for Enter (or a click anywhere on the window) with the field paused; other
// keys only put the side menu's faces back. Enter sends the unit out again or, with no victory left to
// win, brings the boss out.
void BattleTraces::victoryWaitsForEnter()
{
    QFETCH(QString, press);
    QFETCH(int, dhei);
    QFETCH(int, daccount);
    QFETCH(std::deque<double>, draws);
    MainForm* f = traceField(1);
    GameState& g = state();
    g.dhei[0] = i16(dhei);
    g.daccount = i16(daccount);
    g.ggold = 1000;
    if (daccount > 0) {
        f->bal->setPos(992, 992);
        f->bal->hide();
    } else {
        f->bal->setPos(800, 800);
        f->bal->show();
    }
    f->talkword3->setText(QString());
    test::ScriptedDraws d(draws);
    BattleTrace trace;
    fight(trace, { press }, false);
    QFETCH(QStringList, expected);
    TVR_COMPARE_TRACE(trace, expected);
    // Units 0 and 9 on towns 3 and 5 (the beaten one among them): 200 gold, paid at once.
    QCOMPARE(int(g.ggold), 1200);
    BattleForm* b = battleform().peek();
    QVERIFY(b);
    QCOMPARE(b->bresult(), 1);
    QVERIFY(menuform2().peek()->isHidden());

    QTest::keyClick(b, Qt::Key_Escape);
    QCOMPARE(b->bresult(), 1);
    QCOMPARE(faces(f), QStringLiteral("1 1 1 1 1"));
    for (int k = 1; k <= 5; ++k)
        f->setSideFace(k, 2);
    QFETCH(QString, enter);
    if (enter == QLatin1String("key"))
        QTest::keyClick(b, Qt::Key_Return);
    else if (enter == QLatin1String("message bar"))
        QTest::mouseClick(b->Picture3, Qt::LeftButton, {}, QPoint(400, 60));
    else
        QTest::mouseClick(b->Picture2, Qt::LeftButton, {}, QPoint(5, 100));
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(faces(f), QStringLiteral("2 2 2 2 2")); // a victory leaves the faces as they are
    QCOMPARE(int(g.daccount), daccount - 1);
    QCOMPARE(int(g.timerflag[7]), 0);
    if (daccount > 1) {
        QCOMPARE(QPointF(f->mons[0]->left(), f->mons[0]->top()), QPointF(800, 800));
        QVERIFY(f->mons[0]->shown());
        QVERIFY(f->dtimer[0]->enabled());
        QCOMPARE(QPoint(g.dendx[0], g.dendy[0]), QPoint(32, 32));
        QCOMPARE(int(g.dheispeed[0]), 500);
        QCOMPARE(int(g.dhei[0]), 3499);
        QCOMPARE(QPoint(g.dhstr[0], g.dhdef[0]), QPoint(14, 14));
        QVERIFY(!f->bal->shown());
    } else {
        QCOMPARE(QPointF(f->mons[0]->left(), f->mons[0]->top()), QPointF(992, 992));
        QVERIFY(!f->mons[0]->shown());
        QVERIFY(!f->dtimer[0]->enabled());
        QCOMPARE(QPointF(f->bal->left(), f->bal->top()), QPointF(800, 800));
        QVERIFY(f->bal->shown());
        QCOMPARE(f->talkword3->text(), QStringLiteral("バルダースが現れました"));
    }
    // The field runs again.
    QVERIFY(f->mtimer[1]->enabled());
    QVERIFY(f->dtimer[1]->enabled());
}

void BattleTraces::defeatWaitsForEnter_data()
{
    QTest::addColumn<bool>("boss");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("ghp");
    QTest::addColumn<int>("gmhp");
    QTest::addColumn<int>("ghei");
    QTest::addColumn<int>("dhei");
    QTest::addColumn<int>("gcount");
    QTest::addColumn<std::deque<double>>("draws");
    QTest::addColumn<QStringList>("expected");

    const QString unitOpening = QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-29 ~30-49 | cut=-"
                                               " | back=\\map\\field2.bmp | b1=まだ大丈夫 @432,152 | b2=- | msg=エロールが敵に遭遇しました"
                                               " | menu=アタック 攻撃 必殺技 xアイテム 退却");
    // The troop's strike back (43) beats a god with 40 hit points: no balloon below 0, the god stays at 264.
    const QStringList godAttack = QStringList { unitOpening } + godCutin(QStringLiteral("b1=- | "))
        + troopFlinch(30, QStringLiteral(" | cut=-")) + knockAway("d", 11, 30, 0)
        + reel(264, QStringLiteral(" | d=0-17@64,0 ~18-49@64,0 | cues=heiat"))
        + QStringLiteral("end: d=0-17 ~18-49 | msg=エロールは敗北しました | cues=lost");
    QTest::newRow("god's attack, gods left") << false << QStringLiteral("godAttackButton") << 40 << 120 << 3000 << 3000 << 6
                                             << std::deque<double> { .5, .5, .5, .5 } << godAttack;
    QTest::newRow("god's attack, the last god") << false << QStringLiteral("godAttackButton") << 40 << 120 << 3000 << 3000 << 1
                                                << std::deque<double> { .5, .5, .5, .5 } << godAttack;
    // A slot saved on the game-over screen by an earlier build holds no god in the field: the count stays at 0
    // and the defeat ends the game.
    QTest::newRow("god's attack, no god counted") << false << QStringLiteral("godAttackButton") << 40 << 120 << 3000 << 3000 << 0
                                                  << std::deque<double> { .5, .5, .5, .5 } << godAttack;
    // In the duel the boss's blow of 28 beats a god with 20 of 40; both go home, the boss's balloon shows.
    QTest::newRow("god's attack in the duel") << true << QStringLiteral("godAttackButton") << 20 << 40 << 3000 << 0 << 6
        << std::deque<double> { .99, .5, .5, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bal 16,192 | g=0-29 ~30-49 | d=~0-49 | cut=-"
                                         " | back=\\map\\field6.bmp | b1=元気だよ @462,152 | b2=かなり元気 @16,152"
                                         " | msg=エロールがバルダースに遭遇しました | menu=xアタック 攻撃 必殺技 xアイテム 退却") }
               + godCutin(QStringLiteral("b1=- | b2=- | ")) + bossFlinch(QStringLiteral("bal"))
               + QStringLiteral("1000: boss=bal 224,192 | msg=バルダースに 24 のダメージを与えた") + QStringLiteral("2000: boss=bal 232,192")
               + reel(264, QStringLiteral(" | cues=heiat")) + QStringLiteral("2000: boss=bal 224,192")
               + QStringLiteral("end: god=488,192 | boss=bal 16,192 | b2=元気だよ @16,152 | msg=エロールは敗北しました | cues=lost"));
    // The potion's 100 hit points show "超元気！"; the troop's 129 put them below 0, which shows no new
    // balloon: the potion's stays.
    QTest::newRow("potion, the troop's reply to a god without soldiers") << false << QStringLiteral("itemButton") << 50 << 120 << 0 << 4900 << 6
        << std::deque<double> { 0, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=- | g=~0-49 | d=0-48 ~49 | cut=-"
                                         " | back=\\map\\field2.bmp | b1=元気だよ @462,152 | b2=- | msg=エロールが敵に遭遇しました"
                                         " | menu=アタック 攻撃 必殺技 アイテム 退却") }
               + potionSteps(QStringLiteral("b1=超元気！ @462,152 | "))
               + reel(488, QStringLiteral(" | d=0-48@272,0 ~49@272,0 | cues=heiat"))
               + QStringLiteral("end: d=0-48 ~49 | msg=エロールは敗北しました | cues=lost"));
    // 65 of 20 hit points (325 %) show no balloon; capped to 20, the boss's 28 beat the god.
    QTest::newRow("potion, the boss's reply in the duel") << true << QStringLiteral("itemButton") << 15 << 20 << 3000 << 0 << 6
        << std::deque<double> { .99 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bal 16,192 | g=0-29 ~30-49 | d=~0-49 | cut=-"
                                         " | back=\\map\\field6.bmp | b1=けっこう元気 @432,152 | b2=かなり元気 @16,152"
                                         " | msg=エロールがバルダースに遭遇しました | menu=xアタック 攻撃 必殺技 アイテム 退却") }
               + potionSteps(QString(), QStringLiteral("b1=- | b2=- | msg= | "))
               + QStringLiteral("1000: boss=bal 448,192") + QStringLiteral("2000: boss=bal 456,192")
               + reel(488, QStringLiteral(" | cues=heiat"))
               + QStringLiteral("1000: boss=bal 448,192") + QStringLiteral("2000: boss=bal 440,192")
               + QStringLiteral("end: boss=bal 16,192 | b2=かなり元気 @16,152 | msg=エロールは敗北しました | cues=lost"));
}

// The defeat waits for Enter. With gods left the beaten god leaves the map, god 2 takes its share (strength
// + 10, defence - 10), the field resumes and the side menu's faces come back; the last god's defeat is the
// game over, with nothing moved.
void BattleTraces::defeatWaitsForEnter()
{
    QFETCH(bool, boss);
    QFETCH(QString, press);
    QFETCH(int, gcount);
    QFETCH(std::deque<double>, draws);
    MainForm* f = traceField(1);
    GameState& g = state();
    QFETCH(int, ghp);
    QFETCH(int, gmhp);
    QFETCH(int, ghei);
    QFETCH(int, dhei);
    g.ghp[1] = i16(ghp);
    g.gmhp[1] = i16(gmhp);
    g.ghei[1] = i16(ghei);
    g.dhei[0] = i16(dhei);
    g.gitem[1] = press == QLatin1String("itemButton") ? 1 : 0;
    g.gcount = i16(gcount);
    g.gstr[2] = 130;
    g.gdef[2] = 80;
    g.menulock[3] = 1;
    const int gameovers = f->gameoverCount();
    test::ScriptedDraws d(draws);
    BattleTrace trace;
    fight(trace, { press }, boss);
    QFETCH(QStringList, expected);
    TVR_COMPARE_TRACE(trace, expected);
    BattleForm* b = battleform().peek();
    QVERIFY(b);
    QCOMPARE(b->bresult(), 2);
    QCOMPARE(int(g.dheilost), 0);
    QVERIFY(!f->mtimer[1]->enabled());
    QCOMPARE(int(g.timerflag[1]), 0);

    QTest::keyClick(b, Qt::Key_Return);
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.gcount), std::max(0, gcount - 1));
    if (gcount <= 1) {
        QCOMPARE(f->gameoverCount(), gameovers + 1);
        QCOMPARE(QPointF(f->god2[1]->left(), f->god2[1]->top()), QPointF(416, 416));
        QCOMPARE(QPoint(g.gstr[2], g.gdef[2]), QPoint(130, 80));
        QCOMPARE(faces(f), QStringLiteral("3 2 2 2 2")); // the game-over screen locks the save item
        QVERIFY(!f->dtimer[0]->enabled());
    } else {
        QCOMPARE(f->gameoverCount(), gameovers);
        QCOMPARE(QPointF(f->god2[1]->left(), f->god2[1]->top()), QPointF(-32, -32));
        QCOMPARE(QPoint(g.gstr[2], g.gdef[2]), QPoint(140, 70));
        QCOMPARE(faces(f), QStringLiteral("1 1 2 1 1")); // the locked item keeps its face
        QVERIFY(f->dtimer[0]->enabled());
        QVERIFY(!f->mtimer[1]->enabled());
    }
}

void BattleTraces::bossVictoryStartsTheNextScene_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("dhp");
    QTest::addColumn<std::deque<double>>("draws");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("scene");

    // 攻撃: the blow of 24 leaves the boss at exactly 0, which is the victory: the boss does not strike.
    auto byGodAttack = [](const QString& boss, const QString& encounter) {
        return QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=%1 16,192 | g=0-29 ~30-49 | d=~0-49 | cut=-"
                                            " | back=\\map\\field6.bmp | b1=超元気！ @462,152 | b2=もうだめだぁ！ @16,152 | msg=%2"
                                            " | menu=xアタック 攻撃 必殺技 xアイテム 退却")
                                 .arg(boss, encounter) }
            + godCutin(QStringLiteral("b1=- | b2=- | ")) + bossFlinch(boss)
            + (QStringLiteral("end: boss=- | msg=") + kBossWin + QStringLiteral(" | cues=winb"));
    };
    QTest::newRow("stage 1, god's attack") << 1 << QStringLiteral("godAttackButton") << 24 << std::deque<double> { .5, .5, .5, .5 }
                                           << byGodAttack(QStringLiteral("bal"), QStringLiteral("エロールがバルダースに遭遇しました")) << 2;
    QTest::newRow("stage 2, special move") << 2 << QStringLiteral("specialButton") << 96 << std::deque<double> { .5, .5 }
        << (QStringList { QStringLiteral("menu: window=shown | godpic=elore | god=488,192 | boss=bel 16,192 | g=0-29 ~30-49 | d=~0-49 | cut=-"
                                         " | back=\\map\\field6.bmp | b1=超元気！ @462,152 | b2=まだ大丈夫 @16,152"
                                         " | msg=エロールがベルゼビュートに遭遇しました | menu=xアタック 攻撃 必殺技 xアイテム 退却") }
               + specialCutin(QStringLiteral("b1=- | b2=- | "))
               + bossFlinch(QStringLiteral("bel"), QStringLiteral(" | cut=- | back=\\map\\field1.bmp"))
               + (QStringLiteral("end: boss=- | msg=") + kBossWin + QStringLiteral(" | cues=winb")))
        << 3;
    QTest::newRow("stage 3, god's attack") << 3 << QStringLiteral("godAttackButton") << 24 << std::deque<double> { .5, .5, .5, .5 }
                                           << byGodAttack(QStringLiteral("sat"), QStringLiteral("エロールがサタンに遭遇しました ")) << 4;
}

// The boss's fall waits for Enter; Enter stops the field and starts the next scene, and the side menu's
// faces come back (the scene has locked the save item).
void BattleTraces::bossVictoryStartsTheNextScene()
{
    QFETCH(int, stage);
    QFETCH(QString, press);
    QFETCH(int, dhp);
    QFETCH(std::deque<double>, draws);
    MainForm* f = traceField(stage, 1);
    GameState& g = state();
    g.dhp = i16(dhp);
    g.mapscroll = 1;
    test::ScriptedDraws d(draws);
    BattleTrace trace;
    fight(trace, { press }, true);
    QFETCH(QStringList, expected);
    TVR_COMPARE_TRACE(trace, expected);
    BattleForm* b = battleform().peek();
    QVERIFY(b);
    QCOMPARE(b->bresult(), 3);
    QCOMPARE(int(g.timerflag[1]), 0);
    QCOMPARE(int(g.timerflag[7]), 1); // the demons' marks stay

    QTest::keyClick(b, Qt::Key_Return);
    QVERIFY(!battleWindowOpen());
    QCOMPARE(d.mismatch(), QString());
    QCOMPARE(int(g.mapscroll), 0);
    QTEST(int(g.ibentno), "scene");
    QVERIFY(f->ibentmap->shown());
    QCOMPARE(int(g.ibentwait), 1);
    QVERIFY(!f->mtimer[1]->enabled());
    QVERIFY(!f->dtimer[0]->enabled());
    QCOMPARE(faces(f), QStringLiteral("3 1 1 1 1"));
}

void BattleTraces::encounterAndCutinsOfEachGod_data()
{
    QTest::addColumn<int>("god");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("specialBack");
    QTest::addColumn<QString>("specialCue");
    QTest::addColumn<QString>("attackCue");
    QTest::newRow("エロール on plains") << 1 << 1 << "field1" << "elore" << "エロール" << "eback" << "elsp" << "elat";
    QTest::newRow("ディッシュ") << 2 << 3 << "field5" << "dish" << "ディッシュ" << "dback" << "disp" << "diat";
    QTest::newRow("ガイア") << 3 << 12 << "field4" << "gaea" << "ガイア" << "gaeback" << "gasp" << "gaat";
    QTest::newRow("イグナストス") << 4 << 22 << "field8" << "iguna" << "イグナストス" << "iback" << "igsp" << "igat";
    QTest::newRow("ナルティトー") << 5 << 33 << "field3" << "nal" << "ナルティトー" << "nback" << "nasp" << "naat";
    QTest::newRow("ガルシオン") << 6 << 37 << "field6" << "gal" << "ガルシオン" << "gback" << "galsp" << "galat";
    QTest::newRow("エロール in the woods") << 1 << 30 << "field7" << "elore" << "エロール" << "eback" << "elsp" << "elat";
}

// Each god's picture, name and cut-in sheets, its cues and special background, on the battle background
// of the cell's terrain, which comes back after the special move; the window stands centred on the main
// window with the menu and its five buttons in its bottom-right corner; the retreat's push stops at the
// map's corner.
void BattleTraces::encounterAndCutinsOfEachGod()
{
    QFETCH(int, god);
    QFETCH(int, kind);
    QFETCH(QString, back);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, specialBack);
    QFETCH(QString, specialCue);
    QFETCH(QString, attackCue);
    MainForm* f = traceField(1, kind);
    GameState& g = state();
    f->god2[std::size_t(god)]->setPos(64, 40);
    f->god2[std::size_t(god)]->show();
    g.ghp[god] = g.gmhp[god] = 120;
    g.gstr[god] = 130;
    g.gdef[god] = 100;
    g.gint[god] = 130;
    g.ghei[god] = 3000;
    g.gitem[god] = 1;
    g.dhei[0] = 4900;
    test::ScriptedDraws d({ .5, .5, .5, .5, .5 });
    BattleTrace trace;
    // Where a frame's mask is black the frame's own picture shows, whatever the battlefield beneath.
    int frames = 0;
    QStringList framesOff;
    trace.afterRecord = [&](const QString& at) {
        if (at != QLatin1String("5000"))
            return;
        const BattleForm* b = battleform().peek();
        const bool attack = frames >= 2;
        const QImage sheet = (attack ? b->srcpic : b->srcpic2).convertToFormat(QImage::Format_RGB32);
        const QImage shown = b->visualpic->image().convertToFormat(QImage::Format_RGB32);
        const int w = attack ? 350 : 200, h = attack ? 270 : 260, sx = (frames % 2) * w;
        int black = 0, off = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((sheet.pixel(sx + x, h + y) & 0xffffff) == 0) {
                    ++black;
                    off += (shown.pixel(x, y) & 0xffffff) != (sheet.pixel(sx + x, y) & 0xffffff);
                }
        if (shown.size() != QSize(w, h) || black == 0 || off != 0)
            framesOff << QStringLiteral("frame %1: %2 of %3 figure pixels off").arg(frames).arg(off).arg(black);
        ++frames;
    };
    QRect window, menu;
    QString buttons;
    bool menuBack = false;
    QList<QRect> strips;
    MenuScript script({ kSpecial, kGodAttack, kRetreatButton }, [&](int turn, MenuForm2& m) {
        trace.record(QStringLiteral("menu"));
        if (turn == 0) {
            window = battleform().peek()->geometry();
            menu = m.geometry();
            QStringList places;
            for (const AniButton* a : { m.attackButton, m.godAttackButton, m.specialButton, m.itemButton, m.retreatButton })
                places << QStringLiteral("%1 %2,%3 %4x%5").arg(a->caption()).arg(a->x()).arg(a->y()).arg(a->width()).arg(a->height());
            buttons = places.join(QStringLiteral("; "));
            const Sprite* back = m.findChild<Sprite*>();
            menuBack = back && !back->picture().isNull() && back->geometry() == QRect(0, 0, 105, 145);
            const BattleForm* b = battleform().peek();
            strips = { b->Picture3->geometry(), b->Picture2->geometry(), b->Picture4->geometry(), b->Picture5->geometry() };
        }
    });
    battleform().get().setchara(god, 0, kChip);
    QCOMPARE(script.turns(), 3);
    QCOMPARE(d.mismatch(), QString());
    // The retreat's push of 96 up and left from (64, 40) stops at the map's corner, for every god.
    QCOMPARE(QPointF(f->god2[std::size_t(god)]->left(), f->god2[std::size_t(god)]->top()), QPointF(0, 0));

    const QString field = QStringLiteral("\\map\\%1.bmp").arg(back);
    QCOMPARE(trace.lines().first(),
        QStringLiteral("menu: window=shown | godpic=%1 | god=488,192 | boss=- | g=0-29 ~30-49 | d=0-48 ~49 | cut=- | back=%2 | b1=超元気！ @462,152"
                       " | b2=- | msg=%3が敵に遭遇しました | menu=アタック 攻撃 必殺技 アイテム 退却")
            .arg(key, field, name));
    const QStringList cutins = trace.lines().filter(QRegularExpression(QStringLiteral("^5000:")));
    // The special move's sheet ends in 1, the attack's in 2.
    const QString special = QStringLiteral("\\battle\\") + key + QLatin1Char('1');
    const QString attack = QStringLiteral("\\battle\\") + key + QLatin1Char('2');
    const QStringList expected {
        QStringLiteral("5000: cut=%1.bmp#0 @320,48 200x260 | back=\\battle\\%2.bmp | b1=- | msg= | cues=click").arg(special, specialBack),
        QStringLiteral("5000: cut=%1.bmp#1 @320,48 200x260 | cues=%2").arg(special, specialCue),
        QStringLiteral("5000: god=264,192 | cut=%1.bmp#0 @175,48 350x270 | cues=click").arg(attack),
        QStringLiteral("5000: cut=%1.bmp#1 @175,48 350x270 | cues=%2").arg(attack, attackCue),
    };
    QCOMPARE(cutins, expected);
    QCOMPARE(frames, 4);
    QCOMPARE(framesOff, QStringList());
    // At the menu after the special move the battlefield is back.
    int menus = 0;
    for (int i = 0; i < trace.lines().size(); ++i)
        if (trace.lines()[i].startsWith(QLatin1String("menu:")) && ++menus == 2)
            QCOMPARE(trace.frame(i).at(QStringLiteral("back")), field);
    QCOMPARE(menus, 3);

    QCOMPARE(window.size(), QSize(540, 408));
    QCOMPARE(window.center(), f->geometry().center());
    QCOMPARE(menu.size(), QSize(105, 145));
    QCOMPARE(menu.bottomRight(), window.bottomRight());
    QVERIFY(menuBack); // the menu's own picture behind its buttons
    // The message bar across the bottom, the left, top and right border strips.
    QCOMPARE(strips, (QList<QRect> { QRect(0, 328, 540, 80), QRect(0, 0, 10, 329), QRect(9, 0, 531, 10), QRect(530, 10, 10, 319) }));
    QCOMPARE(buttons, QStringLiteral("アタック 10,10 85x25; 攻撃 10,35 85x25; 必殺技 10,60 85x25; アイテム 10,85 85x25; 退却 10,110 85x25"));
}

QTEST_MAIN(BattleTraces)
#include "test_battle_trace.moc"
