// Hours of random play on the test clock, through the real windows: gods sent out of the castle and sent
// on, resupplied and shopping in towns, battles fought with random commands, the game saved and loaded
// through the slot menu, story scenes and game-over screens passed. After every tenth of a second of field
// time, and at every poll of the autopilot inside the modal windows, the whole game is checked: every unit
// stands on the map or in its parking place, every destination lies on the grid, every field of the game
// state is within its range, no movement timer runs under a scene, the game-over screen or a modal window,
// none goes on running over a unit that has arrived or stands off the map, each tick waits by the terrain
// it leaves, each stage starts with its own set-up, and a load gives back the record and the places of the
// save with the timers the rebuild starts. The first invariant that breaks fails the run, names itself with
// the game time and the seed, and stops the play.
//
// Besides the new game, runs start from two slots made at the start: stage 2 and stage 3 just opened, each
// with one victory left before its boss comes out, so that stage 3 and the ending come within reach. Now and
// then the program starts again (a new game, or a load from the title screen), and a game that ended is
// saved from the game-over screen.
//
// Troops, reserves and gold below 0 are counted and printed, not failed.
//
// TVR_SOAK_SEED picks the seed (default 1), TVR_SOAK_HOURS the hours of game time (default 2). The figures
// of the run go to standard output; TVR_SOAK_VERBOSE=1 adds a line for every boss battle, every load and
// every game saved from the game-over screen.
#include "app/mainform.h"
#include "app/startform.h"
#include "battle/battleform.h"
#include "commands/aboutform.h"
#include "commands/buyform.h"
#include "commands/heiform.h"
#include "commands/menuform.h"
#include "commands/selectform.h"
#include "commands/shopform.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "save/slots.h"
#include "state/gamestate.h"
#include "story/sceneengine.h"
#include "tests/support/autopilot.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <cstdio>
#include <random>
#include <set>

using namespace tvr;

namespace {

// A long soak runs for minutes: the test function's watchdog (five minutes by default) gets an hour,
// before the test runner starts it.
const bool kWatchdogSet = qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")
    || qputenv("QTEST_FUNCTION_TIMEOUT", QByteArrayLiteral("3600000"));

constexpr int kStepMs = 100;
// Random saves go to "DATA 1" and "DATA 2"; "DATA 3" and "DATA 4" keep the stage 2 and 3 openings.
constexpr int kStage2Slot = 2;
constexpr int kStage3Slot = 3;

// The stages as the game is made: castles and towns, and the boss's values.
struct StageFacts {
    QPoint gcastle;
    std::array<QPoint, 6> town; // 1..5
    QPoint dcastle;
    int daccount, bossHp, bossStr, bossDef, bossInt;
};
const std::array<StageFacts, 4> kStages { {
    {},
    { { 192, 32 }, { { {}, { 224, 192 }, { 800, 192 }, { 192, 544 }, { 416, 832 }, { 768, 512 } } }, { 800, 800 },
      20, 100, 90, 80, 30 },
    { { 64, 768 }, { { {}, { 288, 768 }, { 864, 800 }, { 704, 544 }, { 96, 128 }, { 800, 224 } } }, { 832, 32 },
      25, 200, 100, 90, 30 },
    { { 832, 64 }, { { {}, { 192, 896 }, { 864, 832 }, { 192, 608 }, { 512, 640 }, { 96, 320 } } }, { 64, 864 },
      30, 500, 100, 90, 100 },
} };
// The gods' values that only a new game, a stage opening or a load write: maximum hit points, leadership,
// the troop's attack and defence; and the fixed movement values.
constexpr std::array<int, 7> kMaxHp { 0, 120, 100, 120, 150, 80, 150 };
constexpr std::array<int, 7> kCarry { 0, 30, 30, 50, 50, 40, 30 };
constexpr std::array<int, 7> kSpeed { 0, 500, 450, 500, 450, 500, 400 };
constexpr int kParkedAt = 992;
constexpr int kLastCorner = 928; // 960 - 32: the last cell corner of the map

// The extra milliseconds a unit waits when it leaves a cell of terrain kind k.
int terrainDelay(int k)
{
    if ((k >= 4 && k <= 12) || (k >= 15 && k <= 16) || (k >= 23 && k <= 24) || k == 26)
        return 5000;
    if ((k >= 17 && k <= 22) || k == 25 || k == 33)
        return 1000;
    return k == 34 ? 500 : 0;
}

bool onGrid(int v)
{
    return v >= 0 && v <= kLastCorner && v % 32 == 0;
}

bool onMap(double x, double y)
{
    return x >= 0 && x <= kLastCorner && y >= 0 && y <= kLastCorner;
}

// The map picture moves in whole cells from (10, 10) to (-630, -630).
bool onScrollGrid(double v)
{
    return v <= 10 && v >= -630 && std::fmod(10 - v, 32) == 0;
}

QString hoursText(qint64 ms)
{
    return QStringLiteral("%1 h %2 min").arg(ms / 3600000).arg(ms / 60000 % 60);
}

struct Figures {
    qint64 gameMs = 0;
    int battles = 0, bossBattles = 0, victories = 0, defeats = 0, bossVictories = 0, retreats = 0;
    int castleFalls = 0, gameOvers = 0, endings = 0, newGames = 0;
    int sorties = 0, redirects = 0, resupplies = 0, purchases = 0, statusViews = 0, aboutBoxes = 0;
    int saves = 0, loads = 0, failedSaves = 0, restarts = 0, endedGamesSaved = 0;
    std::array<int, 4> stageOpenings {}; // by play: the scene that opens the stage ran to its end
    std::array<int, 4> stageLoads {};
    int maxStage = 0;
    int negativeTroops = 0; // a troop, a reserve or the gold seen going below 0
    QString firstBreak; // the invariant that stopped the run, with when and where
};

} // namespace

class Soak : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Environment> env;
    std::unique_ptr<test::Autopilot> pilot;
    MainForm* f = nullptr;
    std::mt19937_64 rng;
    unsigned long long seed = 1;
    bool verbose = qEnvironmentVariableIntValue("TVR_SOAK_VERBOSE") == 1;
    Figures fig;
    std::set<QString> negativeNow;
    // The record of the last save into each slot, to compare with what its load gives back.
    std::array<QMap<QString, QString>, 4> savedRecord;
    int endingsSeen = 0;
    int gameoversSeen = 0;
    qint64 stuckSince = -1; // game time at which the game-over screen or the ending was first seen

    // ---- Random choices

    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    // ---- Checks

    // The first broken invariant fails the run at once and stops it: whatever follows stands on a broken
    // game, and a fault that breaks something at every check would otherwise play on for all its hours.
    void fault(const QString& kind, const QString& detail)
    {
        if (!fig.firstBreak.isEmpty())
            return;
        fig.firstBreak = QStringLiteral("%1 at %2 (seed %3): %4").arg(kind, hoursText(fig.gameMs)).arg(seed).arg(detail);
        QTest::qFail(qPrintable(QStringLiteral("invariant broken: ") + fig.firstBreak), __FILE__, __LINE__);
    }

    void range(const char* field, int index, int v, int lo, int hi)
    {
        if (v < lo || v > hi)
            fault(QStringLiteral("%1 out of %2..%3").arg(QLatin1String(field)).arg(lo).arg(hi),
                  QStringLiteral("%1(%2) = %3").arg(QLatin1String(field)).arg(index).arg(v));
    }
    void flag(const char* field, int index, int v) { range(field, index, v, 0, 1); }

    // Troops, reserves and gold below 0 are a known fault of the battle rules: counted, not failed.
    void notNegative(const char* field, int index, int v)
    {
        const QString key = QStringLiteral("%1(%2)").arg(QLatin1String(field)).arg(index);
        if (v >= 0) {
            negativeNow.erase(key);
        } else if (negativeNow.insert(key).second) {
            ++fig.negativeTroops;
            std::printf("negative: %s = %d at %s, stage %d\n", qPrintable(key), v, qPrintable(hoursText(fig.gameMs)),
                        int(state().stageno));
        }
    }

    // The movement timers that run, by pause mark (1..6 the gods, 7..16 the demon units); empty when none.
    QString runningTimers() const
    {
        QStringList on;
        for (int k = 1; k <= 16; ++k)
            if (f->markTimer(k)->enabled())
                on << QString::number(k);
        return on.join(QLatin1Char(' '));
    }

    // The modal window open, empty when none. A window just hidden may still be in its loop for a moment.
    static QString modalWindow()
    {
        const std::initializer_list<std::pair<const char*, const Form*>> forms { { "command window", menuform().peek() },
            { "selection window", selectform().peek() }, { "resupply window", heiform().peek() },
            { "shop", shopform().peek() }, { "purchase window", buyform().peek() }, { "about box", aboutform().peek() },
            { "battle menu", menuform2().peek() }, { "battle window", battleform().peek() } };
        for (const auto& [name, w] : forms)
            if (w && !w->isHidden() && w->isShownModally())
                return QLatin1String(name);
        return QString();
    }

    // Units step 8 pixels at a time from cell corners, and every place the game puts them on is a corner.
    void onStepGrid(const char* what, int index, const Sprite* s)
    {
        if (std::fmod(s->left(), 8) != 0 || std::fmod(s->top(), 8) != 0)
            fault(QStringLiteral("unit off the 8-pixel steps"), QStringLiteral("%1 %2 at (%3, %4)")
                      .arg(QLatin1String(what)).arg(index).arg(s->left()).arg(s->top()));
    }

    void checkUnits()
    {
        const GameState& g = state();
        for (int k = 1; k <= 6; ++k)
            onStepGrid("god", k, f->god2[std::size_t(k)]);
        for (int i = 0; i <= 9; ++i)
            onStepGrid("demon unit", i, f->mons[std::size_t(i)]);
        for (int k = 1; k <= 6; ++k) {
            const Sprite* s = f->god2[std::size_t(k)];
            if (!onMap(s->left(), s->top()) && !(s->left() == -32 && s->top() == -32))
                fault(QStringLiteral("god off the map"), QStringLiteral("god %1 at (%2, %3), %4").arg(k)
                          .arg(s->left()).arg(s->top()).arg(s->shown() ? "shown" : "hidden"));
        }
        for (int i = 0; i <= 9; ++i) {
            const Sprite* s = f->mons[std::size_t(i)];
            const bool parked = s->left() == kParkedAt && s->top() == kParkedAt;
            if (!onMap(s->left(), s->top()) && (s->shown() || !parked))
                fault(QStringLiteral("demon unit off the map"), QStringLiteral("unit %1 at (%2, %3), %4").arg(i)
                          .arg(s->left()).arg(s->top()).arg(s->shown() ? "shown" : "hidden"));
        }
        const std::array<const Sprite*, 4> bosses { nullptr, f->bal, f->bel, f->sat };
        for (int b = 1; b <= 3; ++b) {
            const Sprite* s = bosses[std::size_t(b)];
            const bool parked = s->left() == kParkedAt && s->top() == kParkedAt;
            // A boss beaten in an earlier stage may stay shown: the next stage only parks it.
            if (!onMap(s->left(), s->top()) && !parked)
                fault(QStringLiteral("boss off the map"), QStringLiteral("boss of stage %1 at (%2, %3), %4").arg(b)
                          .arg(s->left()).arg(s->top()).arg(s->shown() ? "shown" : "hidden"));
            if (s->shown() && !parked && b != g.stageno && f->ibentmap->isHidden())
                fault(QStringLiteral("boss of another stage shown"), QStringLiteral("boss %1 in stage %2").arg(b).arg(g.stageno));
        }
        if (!onScrollGrid(f->map->left()) || !onScrollGrid(f->map->top()))
            fault(QStringLiteral("map view off its grid"),
                  QStringLiteral("(%1, %2)").arg(f->map->left()).arg(f->map->top()));
    }

    void checkDestinations()
    {
        const GameState& g = state();
        for (int k = 1; k <= 6; ++k) {
            const bool none = g.endx[k] == -32 && g.endy[k] == -32;
            if (!none && !(onGrid(g.endx[k]) && onGrid(g.endy[k])))
                fault(QStringLiteral("god destination off the grid"),
                      QStringLiteral("god %1 heads for (%2, %3)").arg(k).arg(g.endx[k]).arg(g.endy[k]));
        }
        if (g.stageno < 1 || g.stageno > 3)
            return;
        const StageFacts& st = kStages[std::size_t(g.stageno)];
        for (int i = 0; i <= 9; ++i) {
            const QPoint d(g.dendx[i], g.dendy[i]);
            bool known = d == st.gcastle;
            for (int t = 1; t <= 5; ++t)
                known = known || d == st.town[std::size_t(t)];
            if (!known)
                fault(QStringLiteral("demon destination neither a town nor the gods' castle"),
                      QStringLiteral("unit %1 heads for (%2, %3) in stage %4").arg(i).arg(d.x()).arg(d.y()).arg(g.stageno));
            const bool snapped = (onGrid(g.dx[i]) || g.dx[i] == kParkedAt) && (onGrid(g.dy[i]) || g.dy[i] == kParkedAt);
            if (!snapped)
                fault(QStringLiteral("saved demon position off the grid"),
                      QStringLiteral("unit %1 (%2, %3)").arg(i).arg(g.dx[i]).arg(g.dy[i]));
        }
    }

    void checkFields()
    {
        const GameState& g = state();
        range("ibentcount", -1, g.ibentcount, 0, 31);
        flag("ibentwait", -1, g.ibentwait);
        range("ibentno", -1, g.ibentno, 0, 4);
        flag("mapscroll", -1, g.mapscroll);
        for (const auto& [name, v] : { std::pair { "mapleft", g.mapleft }, std::pair { "maptop", g.maptop } })
            if (v != 0 && !onScrollGrid(v))
                fault(QStringLiteral("remembered view off its grid"), QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(v));
        range("stageno", -1, g.stageno, 1, 3);
        for (int i = 1; i <= 900; ++i)
            range("mapchip", i, g.mapchip[i], 1, 37);
        // Units standing on the town plus units heading for it: one standing there and heading for it
        // counts twice.
        for (int t = 1; t <= 5; ++t)
            range("mintown", t, g.mintown[t], 0, 20);
        flag("selectmode", -1, g.selectmode);
        flag("endwait", -1, g.endwait);
        range("movechara", -1, g.movechara, 0, 6);
        range("nowchara", -1, g.nowchara, 0, 6);
        flag("backwait", -1, g.backwait);
        for (int k = 1; k <= 6; ++k)
            flag("charahere", k, g.charahere[k]);
        for (int item = 1; item <= 5; ++item)
            flag("menulock", item, g.menulock[item]);
        range("shopmode", -1, g.shopmode, 0, 2);
        if (!g.datamode.isEmpty() && g.datamode != QLatin1String("save") && g.datamode != QLatin1String("load"))
            fault(QStringLiteral("datamode neither save nor load"), g.datamode);
        flag("titleload", -1, g.titleload);
        for (int s = 0; s <= 3; ++s)
            flag("savemode", s, g.savemode[s]);
        range("savemode", 4, g.savemode[4], 0, 0);

        for (int k = 1; k <= 6; ++k) {
            range("gmhp", k, g.gmhp[k], kMaxHp[std::size_t(k)], kMaxHp[std::size_t(k)]);
            range("ghp", k, g.ghp[k], -32768, g.gmhp[k]);
            range("gspeed", k, g.gspeed[k], kSpeed[std::size_t(k)], kSpeed[std::size_t(k)]);
            range("gcarry", k, g.gcarry[k], kCarry[std::size_t(k)], kCarry[std::size_t(k)]);
            range("ghstr", k, g.ghstr[k], 10, 10);
            range("ghdef", k, g.ghdef[k], 10, 10);
            notNegative("ghei", k, g.ghei[k]);
            range("ghei", k, g.ghei[k], -32768, 100 * g.gcarry[k]);
            notNegative("gmhei", k, g.gmhei[k]);
            range("gitem", k, g.gitem[k], 0, 4);
            if (g.gwait[k] != 0 && g.gwait[k] != 500 && g.gwait[k] != 1000 && g.gwait[k] != 5000)
                fault(QStringLiteral("gwait not a terrain delay"), QStringLiteral("gwait(%1) = %2").arg(k).arg(g.gwait[k]));
            range("gdir", k, g.gdir[k], 0, 4);
        }
        notNegative("ggold", -1, g.ggold);
        range("gcount", -1, g.gcount, 0, 6);

        const StageFacts& st = kStages[std::size_t(std::clamp<int>(g.stageno, 1, 3))];
        for (int i = 0; i <= 9; ++i) {
            if (g.dwait[i] != 0 && g.dwait[i] != 500 && g.dwait[i] != 1000 && g.dwait[i] != 5000)
                fault(QStringLiteral("dwait not a terrain delay"), QStringLiteral("dwait(%1) = %2").arg(i).arg(g.dwait[i]));
            range("ddir", i, g.ddir[i], 0, 4);
        }
        for (int i = 0; i <= 10; ++i) {
            range("dheispeed", i, g.dheispeed[i], 101, 699);
            if (g.dheispeed[i] == 400)
                fault(QStringLiteral("dheispeed of 400"), QStringLiteral("dheispeed(%1)").arg(i));
            notNegative("dhei", i, g.dhei[i]);
            range("dhei", i, g.dhei[i], -32768, 4499);
            range("dhstr", i, g.dhstr[i], 14, 14);
            range("dhdef", i, g.dhdef[i], 14, 14);
        }
        range("dmhp", -1, g.dmhp, st.bossHp, st.bossHp);
        range("dhp", -1, g.dhp, -32768, g.dmhp);
        range("dstr", -1, g.dstr, st.bossStr, st.bossStr);
        range("ddef", -1, g.ddef, st.bossDef, st.bossDef);
        range("dint", -1, g.dint, st.bossInt, st.bossInt);
        // Each victory lowers it; once the boss is out no beaten unit sets out again, so at most the nine
        // other units can still be beaten.
        range("daccount", -1, g.daccount, -9, st.daccount);

        for (const auto& [name, v] : { std::pair { "upok", g.upok }, std::pair { "downok", g.downok },
                 std::pair { "leftok", g.leftok }, std::pair { "rightok", g.rightok }, std::pair { "dupok", g.dupok },
                 std::pair { "ddownok", g.ddownok }, std::pair { "dleftok", g.dleftok }, std::pair { "drightok", g.drightok } })
            flag(name, -1, v);
        for (int m = 1; m <= 16; ++m)
            flag("timerflag", m, g.timerflag[m]);
        for (int m = 17; m <= 20; ++m)
            range("timerflag", m, g.timerflag[m], 0, 0);

        range("battlechara", -1, g.battlechara, 0, 6);
        range("battlemons", -1, g.battlemons, 0, 10);
        range("battlechip", -1, g.battlechip, 0, 900);
        flag("dheilost", -1, g.dheilost);
        if (g.dheilost != 0 && !battleWindowOpen())
            fault(QStringLiteral("boss duel flag outside a battle"), QString());
        range("townmons", -1, g.townmons, 0, 10);
    }

    void checkTimers()
    {
        const GameState& g = state();
        const bool eventPicture = !f->ibentmap->isHidden();
        const QString running = runningTimers();
        if (!running.isEmpty()) {
            if (eventPicture)
                fault(QStringLiteral("movement timer under a scene or the game-over screen"),
                      QStringLiteral("timers %1 under scene %2 step %3, game overs %4")
                          .arg(running).arg(g.ibentno).arg(g.ibentcount).arg(f->gameoverCount()));
            if (const QString w = modalWindow(); !w.isEmpty())
                fault(QStringLiteral("movement timer under a modal window"),
                      QStringLiteral("timers %1 under the %2").arg(running, w));
            if (g.endwait == 1 || g.backwait == 1)
                fault(QStringLiteral("movement timer while an order or the status panel waits"),
                      QStringLiteral("timers %1, endwait %2, backwait %3").arg(running).arg(g.endwait).arg(g.backwait));
        }
        if (f->scenes->wavetimer->enabled() && !(eventPicture && g.ibentno == 4))
            fault(QStringLiteral("window shake outside the ending"), QString());
    }

    // Where each unit stood before its tick, by pause mark: taken at every step and after every tick.
    std::array<QPointF, 17> beforeTick {};
    const Sprite* unitOfMark(int mark) const
    {
        return mark <= 6 ? f->god2[std::size_t(mark)] : f->mons[std::size_t(mark - 7)];
    }

    // A tick that starts on a cell corner sets the unit's wait by the terrain it leaves, and its timer's
    // interval to its base interval plus that wait.
    void checkTerrainWait(int mark)
    {
        const GameState& g = state();
        const Sprite* s = unitOfMark(mark);
        const QPointF from = std::exchange(beforeTick[std::size_t(mark)], QPointF(s->left(), s->top()));
        const double moved = std::abs(s->left() - from.x()) + std::abs(s->top() - from.y());
        if (!onMap(from.x(), from.y()) || std::fmod(from.x(), 32) != 0 || std::fmod(from.y(), 32) != 0
            || (moved != 0 && moved != 8))
            return; // not a step from a corner (a retreat, say, moved the god meanwhile)
        const int cell = int(from.x()) / 32 + 1 + 30 * (int(from.y()) / 32);
        const int wait = terrainDelay(g.mapchip[cell]);
        const bool god = mark <= 6;
        const int held = god ? g.gwait[mark] : g.dwait[mark - 7];
        const int base = god ? kSpeed[std::size_t(mark)] : g.dheispeed[mark - 7];
        if (held != wait || f->markTimer(mark)->interval() != base + wait)
            fault(QStringLiteral("terrain wait not the one of the cell left"),
                  QStringLiteral("%1 %2 left (%3, %4), terrain %5: wait %6, interval %7, expected %8 and %9")
                      .arg(god ? "god" : "demon unit").arg(god ? mark : mark - 7).arg(from.x()).arg(from.y())
                      .arg(g.mapchip[cell]).arg(held).arg(f->markTimer(mark)->interval()).arg(wait).arg(base + wait));
    }

    // A unit that has reached its destination, or stands off the map, has its timer stopped by its tick.
    // Runs after each tick of the game's own handler.
    void afterTick(int mark)
    {
        checkTerrainWait(mark);
        const GameState& g = state();
        const bool god = mark <= 6;
        const Sprite* s = unitOfMark(mark);
        const QPoint dest = god ? QPoint(g.endx[mark], g.endy[mark]) : QPoint(g.dendx[mark - 7], g.dendy[mark - 7]);
        const bool standing = !onMap(s->left(), s->top()) || (s->left() == dest.x() && s->top() == dest.y());
        if (standing && f->markTimer(mark)->enabled())
            fault(QStringLiteral("movement timer left running over a unit that stands still"),
                  QStringLiteral("%1 %2 at (%3, %4), destination (%5, %6)").arg(god ? "god" : "demon unit")
                      .arg(god ? mark : mark - 7).arg(s->left()).arg(s->top()).arg(dest.x()).arg(dest.y()));
    }

    // A locked side-menu item shows its locked face, a free one never does.
    void checkSideFaces()
    {
        for (int item = 1; item <= 5; ++item) {
            const bool lockedFace = f->sideItem(item)->picture().cacheKey() == f->sideFace(item, 3).cacheKey();
            if (lockedFace != (state().menulock[item] == 1))
                fault(QStringLiteral("side-menu face disagrees with its lock"),
                      QStringLiteral("item %1 lock %2").arg(item).arg(state().menulock[item]));
        }
    }

    // Programming errors the game reports instead of crashing: an index outside a field's bounds, or a
    // data error in the middle of play.
    static inline int indexReports = 0;
    static inline QtMessageHandler quietHandler = nullptr;
    static void countingHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (msg.startsWith(QLatin1String("game state: index")))
            ++indexReports;
        quietHandler(type, ctx, msg);
    }
    void checkReports()
    {
        if (indexReports > 0)
            fault(QStringLiteral("index outside a field's bounds"), QStringLiteral("%1 report(s)").arg(std::exchange(indexReports, 0)));
        if (!reportedDataErrors().isEmpty()) {
            fault(QStringLiteral("data error reported"), reportedDataErrors().join(QLatin1String("; ")));
            reportedDataErrors().clear();
        }
    }

    void checkAll()
    {
        if (!f || state().stageno < 1)
            return;
        checkSideFaces();
        checkReports();
        checkUnits();
        checkDestinations();
        checkFields();
        checkTimers();
    }

    // ---- Field time

    bool fieldLive() const
    {
        const GameState& g = state();
        return g.mapscroll == 1 && f->ibentmap->isHidden() && !battleWindowOpen() && g.endwait == 0 && g.backwait == 0;
    }

    void step()
    {
        for (int mark = 1; mark <= 16; ++mark)
            beforeTick[std::size_t(mark)] = QPointF(unitOfMark(mark)->left(), unitOfMark(mark)->top());
        ManualClock::advance(kStepMs);
        fig.gameMs += kStepMs;
        const bool boss = state().battlemons == 10 && battleform().peek();
        if (const int result = test::enterDecidedBattle()) {
            if (verbose && boss)
                std::printf("  boss battle result %d\n", result);
            if (result == 1)
                ++fig.victories;
            else if (result == 2)
                ++fig.defeats;
            else if (result == 3)
                ++fig.bossVictories;
        }
        // Between ticks a battle is either decided and closed by its Enter, or retreated from.
        if (battleform().peek()) {
            fault(QStringLiteral("battle window left open"), QString());
            battleform().unload();
        }
        for (const QString& p : std::exchange(pilot->faults, {}))
            fault(QStringLiteral("autopilot"), p);
        checkAll();
    }

    // ---- Orders

    QString randomTarget()
    {
        const GameState& g = state();
        switch (below(10)) {
        case 0:
        case 1:
        case 2: return QStringLiteral("town%1").arg(1 + below(5));
        case 3: return QStringLiteral("dcastle");
        case 4: {
            const int i = below(10);
            if (f->mons[std::size_t(i)]->shown())
                return QStringLiteral("mons%1").arg(i);
            break;
        }
        case 5:
            if (const Sprite* b = f->boss(); b && b->shown())
                return QStringLiteral("boss%1").arg(g.stageno);
            return QStringLiteral("dcastle");
        default: break;
        }
        return QStringLiteral("%1,%2").arg(below(960)).arg(below(960));
    }

    QList<int> godsInCastle() const
    {
        const StageFacts& st = kStages[std::size_t(state().stageno)];
        QList<int> in;
        for (int k = 1; k <= 6; ++k)
            if (f->god2[std::size_t(k)]->left() == st.gcastle.x() && f->god2[std::size_t(k)]->top() == st.gcastle.y())
                in << k;
        return in;
    }

    QList<int> godsOnMap() const
    {
        QList<int> on;
        for (int k = 1; k <= 6; ++k) {
            const Sprite* s = f->god2[std::size_t(k)];
            if (s->shown() && onMap(s->left(), s->top()))
                on << k;
        }
        return on;
    }

    // What an order helper says went wrong, if anything.
    void orderTaken(const QString& why)
    {
        if (!why.isEmpty())
            fault(QStringLiteral("order not taken"), why);
    }

    // The god's command window, opened by a click on the god (through the selection window when gods
    // share its cell); `answer` is the press there.
    void godCommand(int k, std::function<void()> answer)
    {
        pilot->pick = k;
        pilot->menuAnswer = std::move(answer);
        f->god2[std::size_t(k)]->click();
    }

    // The status panel waits for Enter, which brings the god's command window back; the pilot closes it.
    void leavePanel()
    {
        if (state().backwait == 1)
            QTest::keyClick(f, Qt::Key_Return);
    }

    void resupply(int k)
    {
        godCommand(k, [] {
            MenuForm& m = menuform().get();
            (m.Command5->isEnabled() ? m.Command5 : m.Command7)->click();
        });
        leavePanel();
        ++fig.resupplies;
    }

    void shop(int k)
    {
        godCommand(k, [] {
            MenuForm& m = menuform().get();
            (m.Command6->isVisible() && m.Command6->isEnabled() ? m.Command6 : m.Command7)->click();
        });
        leavePanel();
        ++fig.purchases;
    }

    void status(int k)
    {
        godCommand(k, [] { menuform().get().Command4->click(); });
        leavePanel();
        ++fig.statusViews;
    }

    // The resupply, shop, purchase and about windows, answered at random.
    std::function<void()> answerOther()
    {
        if (HeiForm* h = heiform().peek(); h && !h->isHidden() && h->isShownModally()) {
            AniButton* b = chance(0.3) && h->Command1->isEnabled() ? h->Command1
                : chance(0.1) && h->Command2->isEnabled()           ? h->Command2
                : chance(0.2) && h->Command3->isEnabled()           ? h->Command3
                : chance(0.8)                                       ? h->Command4
                                                                    : h->Command5;
            return [this, b] { pilot->press(b); };
        }
        if (BuyForm* b = buyform().peek(); b && !b->isHidden() && b->isShownModally()) {
            AniButton* c = chance(0.4) && b->Command1->isEnabled() ? b->Command1
                : chance(0.1) && b->Command2->isEnabled()           ? b->Command2
                : chance(0.8) && b->Command4->isEnabled()           ? b->Command4
                                                                    : b->Command5;
            return [this, c] { pilot->press(c); };
        }
        if (ShopForm* s = shopform().peek(); s && !s->isHidden() && s->isShownModally()) {
            const int r = below(5);
            AniButton* c = r == 0 ? s->Command1 : r == 1 ? s->Command2 : s->Command3;
            return [this, c] { pilot->press(c); };
        }
        if (AboutForm* a = aboutform().peek(); a && !a->isHidden() && a->isShownModally())
            return [this, a] { pilot->press(a->Command1); };
        return {};
    }

    // The battle menu. Half the battles are fought at random among the commands offered (retreats are
    // rare), half as a player would: the troops while they can, the special move once, a potion when hit
    // points run low, the god's own attack after.
    bool randomBattle = true;
    AniButton* battleCommand(MenuForm2& m)
    {
        const auto offered = [](AniButton* b) { return b->isEnabled() && b->isVisible(); };
        if (!randomBattle) {
            const GameState& g = state();
            const int k = g.battlechara;
            if (offered(m.itemButton) && g.ghp[k] < 60)
                return m.itemButton;
            if (offered(m.attackButton) && g.ghei[k] >= 100)
                return m.attackButton;
            if (offered(m.specialButton))
                return m.specialButton;
            return m.godAttackButton;
        }
        if (chance(0.03)) {
            ++fig.retreats;
            return m.retreatButton;
        }
        for (;;) {
            AniButton* c = std::array { m.attackButton, m.attackButton, m.godAttackButton, m.godAttackButton, m.specialButton, m.itemButton }[std::size_t(below(6))];
            if (offered(c))
                return c;
        }
    }

    // ---- Slots

    // Where the units and the map view stand, as a load must put them back: gods, bosses and the view
    // exactly, demon units on the corner of their cell (at or above-left of them).
    struct Places {
        QStringList units;
        static QString of(const Sprite* s, bool snapped)
        {
            const auto snap = [snapped](double v) { return snapped && v >= 0 ? v - std::fmod(v, 32) : v; };
            return QStringLiteral("%1,%2%3").arg(snap(s->left())).arg(snap(s->top())).arg(s->shown() ? "+" : "-");
        }
        static Places take(const MainForm& f)
        {
            Places p;
            for (int k = 1; k <= 6; ++k)
                p.units << QStringLiteral("god %1 ").arg(k) + of(f.god2[std::size_t(k)], false);
            for (int i = 0; i <= 9; ++i)
                p.units << QStringLiteral("demon unit %1 ").arg(i) + of(f.mons[std::size_t(i)], true);
            for (const Sprite* b : { f.bal, f.bel, f.sat })
                p.units << QStringLiteral("boss ") + of(b, false);
            p.units << QStringLiteral("view %1,%2").arg(f.map->left()).arg(f.map->top());
            return p;
        }
    };
    std::array<Places, 4> savedPlaces;

    QMap<QString, QString> recordOf() const
    {
        GameState copy = state();
        QMap<QString, QString> m;
        for (const auto& p : buildSaveRecord(0, copy, fieldUnitsOf(*f)))
            if (p.first != QLatin1String("savemode"))
                m.insert(p.first, p.second);
        return m;
    }

    // Every value of a written record in its text form: "True" or "False" for whether an image is shown,
    // a whole 16-bit number for everything else (every position in play is a whole pixel).
    void checkRecordForms(const QMap<QString, QString>& rec)
    {
        static const QRegularExpression shownKey(QStringLiteral("^(gv\\d|dv\\d|balv|belv|satv)$"));
        static const QRegularExpression integer(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
        for (auto it = rec.cbegin(); it != rec.cend(); ++it) {
            const bool ok = shownKey.match(it.key()).hasMatch()
                ? it.value() == QLatin1String("True") || it.value() == QLatin1String("False")
                : integer.match(it.value()).hasMatch() && it.value().toInt() >= -32768 && it.value().toInt() <= 32767;
            if (!ok)
                fault(QStringLiteral("saved value outside its text form"), it.key() + QLatin1Char('=') + it.value());
        }
    }

    // From the side panel's save item: one slot, sometimes a second one, then cancel.
    void save(std::initializer_list<int> into)
    {
        QList<int> done;
        pilot->menuAnswer = [&] {
            MenuForm& m = menuform().get();
            for (int s : into) {
                m.databutton[std::size_t(s)]->click();
                if (f->talkword3->text() == QStringLiteral("セーブしました")) {
                    savedRecord[std::size_t(s)] = recordOf();
                    savedPlaces[std::size_t(s)] = Places::take(*f);
                    checkRecordForms(savedRecord[std::size_t(s)]);
                    done << s;
                } else {
                    ++fig.failedSaves;
                    fault(QStringLiteral("save refused"), f->talkword3->text());
                }
            }
            m.databutton[4]->click();
        };
        f->sideItem(1)->click();
        fig.saves += int(done.size());
    }

    // Opens the slot menu in load mode (`open` clicks its opener) and loads `slot`, which must be offered.
    // Compares what the load gives back with the record of the save.
    void loadThrough(int slot, const std::function<void()>& open)
    {
        bool offered = false;
        pilot->menuAnswer = [&] {
            MenuForm& m = menuform().get();
            offered = m.databutton[std::size_t(slot)]->isEnabled();
            (offered ? m.databutton[std::size_t(slot)] : m.databutton[4])->click();
        };
        open();
        pilot->menuAnswer = {};
        if (!offered) {
            fault(QStringLiteral("saved slot not offered for loading"), QStringLiteral("slot %1").arg(slot));
            return;
        }
        ++fig.loads;
        if (verbose)
            std::printf("loaded slot %d at %s: stage %d, gcount %d\n", slot, qPrintable(hoursText(fig.gameMs)),
                        int(state().stageno), int(state().gcount));
        ++fig.stageLoads[std::size_t(std::clamp<int>(state().stageno, 0, 3))];
        if (menuform().loaded())
            fault(QStringLiteral("slot menu open after a load"), QString());
        const QMap<QString, QString> now = recordOf();
        const QMap<QString, QString>& then = savedRecord[std::size_t(slot)];
        for (auto it = then.cbegin(); it != then.cend(); ++it)
            if (now.value(it.key()) != it.value()) {
                fault(QStringLiteral("load differs from the save"), QStringLiteral("slot %1 key %2: saved %3, loaded %4")
                          .arg(slot).arg(it.key(), it.value(), now.value(it.key())));
                break;
            }
        // The rebuild starts the shown gods on the map that have a destination, and the shown demon units.
        for (int k = 1; k <= 6; ++k) {
            const Sprite* god = f->god2[std::size_t(k)];
            if (god->shown() && onMap(god->left(), god->top())
                && f->mtimer[std::size_t(k)]->enabled() != (state().endx[k] != -32))
                fault(QStringLiteral("god's timer not as the rebuild after a load sets it"), QStringLiteral("god %1").arg(k));
        }
        for (int i = 0; i <= 9; ++i)
            if (f->mons[std::size_t(i)]->shown() && !f->dtimer[std::size_t(i)]->enabled())
                fault(QStringLiteral("demon unit's timer not started by the rebuild after a load"),
                      QStringLiteral("unit %1").arg(i));
        const Places placed = Places::take(*f);
        for (int u = 0; u < placed.units.size(); ++u)
            if (placed.units[u] != savedPlaces[std::size_t(slot)].units.value(u)) {
                fault(QStringLiteral("unit not put back by a load"), QStringLiteral("slot %1: saved %2, loaded %3")
                          .arg(slot).arg(savedPlaces[std::size_t(slot)].units.value(u), placed.units[u]));
                break;
            }
        if (!f->ibentmap->isHidden() || state().mapscroll != 1 || !f->map->isVisibleTo(f))
            fault(QStringLiteral("field not live after a load"), QString());
    }

    int savedSlot()
    {
        QList<int> saved;
        for (int s = 0; s <= 3; ++s)
            if (!savedRecord[std::size_t(s)].isEmpty())
                saved << s;
        return saved[below(int(saved.size()))];
    }

    // From the side panel's load item.
    void loadAny()
    {
        loadThrough(savedSlot(), [this] { f->sideItem(2)->click(); });
    }

    // The program started again: a new game, or a slot loaded from the title screen.
    void restart()
    {
        ++fig.restarts;
        if (chance(0.5))
            return newGame();
        f = test::freshMainForm();
        watch();
        gameoversSeen = f->gameoverCount();
        seedRandom(rng());
        loadThrough(savedSlot(), [] { startform().get().loadbuttonClick(); });
        if (!f->isVisible())
            fault(QStringLiteral("main window not shown after the title screen's load"), QString());
    }

    // What the stage set-up writes: the boss's values, the victories needed, and each troop's base
    // interval and soldiers within the stage's ranges.
    void checkStageSetUp()
    {
        const GameState& g = state();
        const int stage = g.stageno;
        const StageFacts& st = kStages[std::size_t(std::clamp(stage, 1, 3))];
        static const std::array<std::pair<int, int>, 4> troops { { {}, { 2500, 3499 }, { 3700, 3899 }, { 3500, 4499 } } };
        static const std::array<int, 4> spread { 0, 200, 150, 100 };
        if (g.daccount != st.daccount || g.dhp != st.bossHp)
            fault(QStringLiteral("stage set-up: boss values"), QStringLiteral("stage %1: daccount %2, dhp %3")
                      .arg(stage).arg(g.daccount).arg(g.dhp));
        for (int i = 0; i <= 10; ++i) {
            const int speed = std::abs(g.dheispeed[i] - 400);
            if (g.dhei[i] < troops[std::size_t(stage)].first || g.dhei[i] > troops[std::size_t(stage)].second
                || speed < 1 || speed > spread[std::size_t(stage)])
                fault(QStringLiteral("stage set-up: troop out of the stage's range"),
                      QStringLiteral("stage %1 troop %2: dhei %3, dheispeed %4").arg(stage).arg(i).arg(g.dhei[i])
                          .arg(g.dheispeed[i]));
        }
    }

    // ---- The game

    void installPilot()
    {
        pilot = std::make_unique<test::Autopilot>();
        pilot->maxTurns = 200;
        pilot->battleCommand = [this](MenuForm2& m) { return battleCommand(m); };
        pilot->menuFallback = [] {
            MenuForm& m = menuform().get();
            (m.Command7->isVisible() ? m.Command7 : m.databutton[4])->click();
        };
        pilot->otherWindows = [this] { return answerOther(); };
        pilot->onPoll = [this] { checkAll(); };
    }

    void watch()
    {
        for (int mark = 1; mark <= 16; ++mark)
            connect(f->markTimer(mark), &GameTimer::tick, f, [this, mark] { afterTick(mark); });
        test::watchContacts(*f, *pilot, {
            [this](int, int, int) {
                ++fig.battles;
                randomBattle = chance(0.5);
            },
            [this](int god, int) {
                ++fig.bossBattles;
                randomBattle = chance(0.5);
                if (verbose)
                    std::printf("boss battle: god %d (hp %d, troop %d) against boss hp %d, troop %d, stage %d, %s\n",
                                god, int(state().ghp[god]), int(state().ghei[god]), int(state().dhp),
                                int(state().dhei[10]), int(state().stageno), randomBattle ? "random" : "planned");
            },
            [this] { ++fig.castleFalls; },
        });
    }

    // A new game from the title screen through the prologue to the stage 1 field.
    void newGame()
    {
        f = test::freshMainForm();
        watch();
        startform().get().newbuttonClick();
        seedRandom(rng());
        f->showModeless();
        for (int i = 0; i < 25 && state().stageno == 0; ++i)
            QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(state().stageno, i16(1));
        checkStageSetUp();
        ++fig.newGames;
        ++fig.stageOpenings[1];
        endingsSeen = 0;
        gameoversSeen = f->gameoverCount();
    }

    // The scene that follows the victory over the boss of the stage before, played to its end.
    void openStage(int stage)
    {
        GameState& g = state();
        g.mapscroll = 0;
        f->stoptimer();
        if (stage == 2)
            f->ibent2();
        else
            f->ibent3();
        for (int i = 0; i < 30 && g.ibentwait == 1; ++i)
            QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(g.stageno, i16(stage));
        QCOMPARE(g.mapscroll, i16(1));
        checkStageSetUp();
    }

    void scroll()
    {
        static const Qt::Key keys[4] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
        for (int n = below(4); n >= 0; --n)
            QTest::keyClick(f, keys[below(4)]);
    }

    // A sortie or a redirect to a random target, now and then with the map scrolled while the order waits
    // for its destination. A click on the map, a town, a god, the castle or a boss brings the view back
    // to where the order began; one on the demons' castle or a demon unit leaves it.
    void giveOrder(bool fromCastle, int god)
    {
        const QString target = randomTarget();
        const QPointF before(f->map->left(), f->map->top());
        QPointF scrolled = before;
        const auto waiting = [&] {
            if (chance(0.3))
                scroll();
            scrolled = QPointF(f->map->left(), f->map->top());
        };
        orderTaken(fromCastle ? test::sortie(*f, *pilot, god, target, waiting) : test::redirect(*f, *pilot, god, target, waiting));
        const bool viewBack = target != QLatin1String("dcastle") && !target.startsWith(QLatin1String("mons"));
        const QPointF after(f->map->left(), f->map->top());
        if (after != (viewBack ? before : scrolled))
            fault(QStringLiteral("view not where the order left it"), QStringLiteral("target %1: (%2, %3), expected (%4, %5)")
                      .arg(target).arg(after.x()).arg(after.y()).arg((viewBack ? before : scrolled).x())
                      .arg((viewBack ? before : scrolled).y()));
    }

    // The castle clicked with nobody inside: its menu offers no sortie, and closing it resumes the field.
    void emptyCastle()
    {
        bool offered = false;
        pilot->menuAnswer = [&] {
            MenuForm& m = menuform().get();
            offered = m.Command1->isEnabled();
            m.Command7->click();
        };
        f->gcastle->click();
        pilot->menuAnswer = {};
        if (offered)
            fault(QStringLiteral("sortie offered from an empty castle"), QString());
    }

    // What the player does in one second of a live field.
    void act()
    {
        if (!chance(0.12))
            return;
        const int r = below(100);
        if (r < 30) {
            const QList<int> in = godsInCastle();
            if (in.isEmpty()) {
                emptyCastle();
            } else {
                giveOrder(true, in[below(int(in.size()))]);
                ++fig.sorties;
            }
        } else if (r < 55) {
            const QList<int> on = godsOnMap();
            if (!on.isEmpty()) {
                giveOrder(false, on[below(int(on.size()))]);
                ++fig.redirects;
            }
        } else if (r < 63) {
            const QList<int> on = godsOnMap();
            if (!on.isEmpty())
                resupply(on[below(int(on.size()))]);
        } else if (r < 73) {
            QList<int> onTown;
            for (int k : godsOnMap())
                if (ontown(k))
                    onTown << k;
            if (!onTown.isEmpty())
                shop(onTown[below(int(onTown.size()))]);
        } else if (r < 76) {
            const QList<int> on = godsOnMap();
            if (!on.isEmpty())
                status(on[below(int(on.size()))]);
        } else if (r < 84) {
            if (chance(0.2))
                save({ 0, 1 });
            else
                save({ below(2) });
        } else if (r < 85) {
            if (chance(0.4))
                loadAny();
            else if (chance(0.1))
                restart();
        } else if (r < 95) {
            scroll();
        } else if (r < 96) {
            f->sideItem(4)->click();
            ++fig.aboutBoxes;
        }
    }

    // A scene on screen: Enter, now and then a load or a try at saving (locked) instead.
    void passScene()
    {
        if (chance(0.005))
            return loadAny();
        if (chance(0.01))
            return f->sideItem(1)->click();
        QTest::keyClick(f, Qt::Key_Return);
        // The Enter that played a stage opening's last step leaves the new stage's field live.
        const GameState& g = state();
        if (g.ibentwait == 0 && f->ibentmap->isHidden() && g.ibentno >= 2 && g.ibentno <= 3 && g.stageno == g.ibentno) {
            ++fig.stageOpenings[std::size_t(g.stageno)];
            checkStageSetUp();
        }
    }

    void afterEnd()
    {
        // The game-over screen or the closing screen stands for a while (the about box and the slot menu's
        // cancel may try to resume the field meanwhile), then a slot is loaded or a new game begins.
        if (stuckSince < 0)
            stuckSince = fig.gameMs;
        if (chance(0.02)) {
            pilot->menuAnswer = [] { menuform().get().databutton[4]->click(); };
            f->sideItem(chance(0.5) ? 1 : 2)->click();
        } else if (chance(0.01)) {
            f->sideItem(4)->click();
        } else if (chance(0.01) && state().menulock[1] == 0) {
            // The game-over screen leaves the save item free: the game that ended goes into a slot.
            const int slot = below(2);
            save({ slot });
            ++fig.endedGamesSaved;
            if (verbose)
                std::printf("game over screen: saved into slot %d at %s, gcount %d\n", slot,
                            qPrintable(hoursText(fig.gameMs)), int(state().gcount));
        }
        if (fig.gameMs - stuckSince < 30000)
            return;
        stuckSince = -1;
        if (chance(0.3))
            restart();
        else
            loadAny();
    }

    void playFor(qint64 totalMs)
    {
        while (fig.gameMs < totalMs && !QTest::currentTestFailed()) {
            for (int s = 0; s < 1000 / kStepMs && !QTest::currentTestFailed(); ++s)
                step();
            GameState& g = state();
            if (f->gameoverCount() != gameoversSeen) {
                gameoversSeen = f->gameoverCount();
                ++fig.gameOvers;
            }
            const bool ending = g.ibentno == 4 && g.ibentwait == 0 && !f->ibentmap->isHidden() && g.ibentcount > 0;
            if (ending && endingsSeen == 0) {
                endingsSeen = 1;
                ++fig.endings;
            }
            fig.maxStage = std::max<int>(fig.maxStage, g.stageno);
            if (g.ibentwait == 1)
                passScene();
            else if (!f->ibentmap->isHidden())
                afterEnd();
            else if (fieldLive())
                act();
            if (f->ibentmap->isHidden())
                endingsSeen = 0;
            // An answer that found its window locked is not kept for the next window.
            pilot->menuAnswer = {};
        }
    }

    void report(qint64 wallMs)
    {
        std::printf("soak: seed %llu, %s of game time in %.1f s\n", seed, qPrintable(hoursText(fig.gameMs)), wallMs / 1000.0);
        std::printf("  program starts %d, new games %d, stages opened by play 1:%d 2:%d 3:%d, highest stage %d, endings %d, game overs %d"
                    " (castle falls %d)\n", fig.restarts, fig.newGames, fig.stageOpenings[1], fig.stageOpenings[2],
                    fig.stageOpenings[3], fig.maxStage, fig.endings, fig.gameOvers, fig.castleFalls);
        std::printf("  battles %d (boss battles %d): victories %d, defeats %d, boss victories %d, retreats %d\n",
                    fig.battles + fig.bossBattles, fig.bossBattles, fig.victories, fig.defeats, fig.bossVictories,
                    fig.retreats);
        std::printf("  orders: sorties %d, redirects %d, resupplies %d, shop visits %d, status views %d, about %d\n",
                    fig.sorties, fig.redirects, fig.resupplies, fig.purchases, fig.statusViews, fig.aboutBoxes);
        std::printf("  saves %d (refused %d, on the game-over screen %d), loads %d (into stage 1:%d 2:%d 3:%d)\n",
                    fig.saves, fig.failedSaves, fig.endedGamesSaved, fig.loads, fig.stageLoads[1], fig.stageLoads[2], fig.stageLoads[3]);
        std::printf("  negative troops, reserves or gold seen: %d\n", fig.negativeTroops);
        std::printf("  %s\n", !fig.firstBreak.isEmpty() ? qPrintable(QStringLiteral("stopped: ") + fig.firstBreak)
                                : QTest::currentTestFailed() ? "stopped by the failure above"
                                                             : "every invariant held");
        std::fflush(stdout);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<test::Environment>();
        quietHandler = qInstallMessageHandler(countingHandler);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, env->configDir());
        QFile::remove(settingsFile(kSaveApp));
        bool ok = false;
        const qulonglong s = qEnvironmentVariable("TVR_SOAK_SEED").toULongLong(&ok);
        seed = ok ? s : 1;
        rng.seed(seed);
        installPilot();
    }

    // The slots of the stage 2 and stage 3 openings, each a victory away from its boss.
    void stageOpeningsSavedIntoTheirSlots()
    {
        newGame();
        for (int stage : { 2, 3 }) {
            openStage(stage);
            state().daccount = 1;
            const int slot = stage == 2 ? kStage2Slot : kStage3Slot;
            save({ slot });
            QVERIFY2(!savedRecord[std::size_t(slot)].isEmpty(), "stage slot not saved");
        }
        fig = Figures {};
    }

    void hoursOfRandomPlayKeepEveryInvariant()
    {
        const double hours = qEnvironmentVariable("TVR_SOAK_HOURS", QStringLiteral("2")).toDouble();
        QVERIFY(hours > 0);
        QElapsedTimer wall;
        wall.start();
        newGame();
        playFor(qint64(hours * 3600000));
        report(wall.elapsed());
    }

    void cleanupTestCase()
    {
        pilot.reset();
        battleform().unload();
        menuform().unload();
    }
};

QTEST_MAIN(Soak)
#include "test_soak.moc"
