// One whole game through the real windows: a new game from the title screen, the prologue, orders given by
// clicking the castle, the command menu, the selection window and the map, battles fought from the battle
// menu, field time on the test clock. Every second of field time becomes one log line that is compared with
// campaign.golden, so a change anywhere in movement, battle, orders or the stage setup shows as the first
// line that moved. Then the game is saved into DATA 2 from the side menu, played on, loaded back and played
// again: the two continuations must match line for line.
//
// TVR_UPDATE_GOLDEN=1 rewrites campaign.golden from this run instead of comparing.
#include "app/mainform.h"
#include "app/startform.h"
#include "battle/battleform.h"
#include "commands/menuform.h"
#include "movement/movement.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "save/slots.h"
#include "state/gamestate.h"
#include "tests/support/autopilot.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <functional>

using namespace tvr;

namespace {

constexpr unsigned long long kSeed = 20261221;
constexpr int kOpeningSeconds = 300;
constexpr int kContinuationSeconds = 30;
// The slot button "DATA 2": slot 1.
constexpr int kSlot = 1;

QString goldenPath()
{
    const QString found = QFINDTESTDATA("campaign.golden");
    return found.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("campaign.golden"))
                           : found;
}

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

QString unitText(const Sprite* s)
{
    return num(s->left()) + QLatin1Char(',') + num(s->top()) + (s->shown() ? QLatin1Char('+') : QLatin1Char('-'));
}

// Every keyed value of the save record as it would be written now (on a copy: the writer snaps dx / dy).
QMap<QString, QString> recordOf(const MainForm& f)
{
    GameState copy = state();
    QMap<QString, QString> m;
    for (const auto& p : buildSaveRecord(kSlot, copy, fieldUnitsOf(f)))
        m.insert(p.first, p.second);
    return m;
}

// What moves a unit next but neither the record keeps nor the rebuild sets: the axis order of each walker,
// the timers' intervals (kept until the next tick on a cell corner), where a demon unit stands within its
// cell (the record keeps the cell's corner), and which timers ran (the rebuild also restarts gods already
// at their destination, whose first tick flips their axis order). A game loaded in a running program walks
// on with whatever of these the program holds, so the replay puts back the values of the moment of the
// save; everything else comes from the load and the rebuild alone.
struct WorkingSet {
    std::array<int, 7> mstate {};
    std::array<int, 10> dstate {};
    std::array<QPointF, 10> mons {};
    std::array<int, 17> interval {};
    std::array<bool, 17> running {};

    static WorkingSet take(const MainForm& f)
    {
        WorkingSet w;
        w.mstate = f.movement->mstate;
        w.dstate = f.movement->dstate;
        for (int i = 0; i <= 9; ++i)
            w.mons[std::size_t(i)] = QPointF(f.mons[std::size_t(i)]->left(), f.mons[std::size_t(i)]->top());
        for (int k = 1; k <= 16; ++k) {
            w.interval[std::size_t(k)] = f.markTimer(k)->interval();
            w.running[std::size_t(k)] = f.markTimer(k)->enabled();
        }
        return w;
    }
    void putBack(MainForm& f) const
    {
        f.movement->mstate = mstate;
        f.movement->dstate = dstate;
        for (int i = 0; i <= 9; ++i)
            f.mons[std::size_t(i)]->setPos(mons[std::size_t(i)].x(), mons[std::size_t(i)].y());
        for (int k = 1; k <= 16; ++k) {
            GameTimer* t = f.markTimer(k);
            t->setEnabled(running[std::size_t(k)]);
            t->setInterval(interval[std::size_t(k)]);
        }
    }
};

} // namespace

class CampaignTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    std::unique_ptr<test::Autopilot> pilot;
    MainForm* f = nullptr;
    QStringList events; // battle events since the last log line
    int second = 0;
    bool openingPlayed = false;

    // ---- Orders through the real handlers

    void sortie(int god, const QString& target)
    {
        const QString fault = test::sortie(*f, *pilot, god, target);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        events << QStringLiteral("order %1 from the castle to %2").arg(god).arg(target);
    }

    void redirect(int god, const QString& target)
    {
        const QString fault = test::redirect(*f, *pilot, god, target);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        events << QStringLiteral("order %1 to %2").arg(god).arg(target);
    }

    // ---- Field time

    // Advances the clock in tenths of a second; a battle decided meanwhile waits for its Enter, which is
    // pressed at once so the field runs on.
    void advance(int ms)
    {
        for (int done = 0; done < ms;) {
            const int step = std::min(100, ms - done);
            ManualClock::advance(step);
            done += step;
            const int turns = pilot->turns;
            if (const int result = test::enterDecidedBattle())
                events << QStringLiteral("result %1 after %2 turns").arg(result).arg(turns);
            QVERIFY2(!battleWindowOpen(), "a battle window stayed open over the field");
            QVERIFY2(pilot->faults.isEmpty(), qPrintable(pilot->faults.join(QLatin1String("; "))));
        }
    }

    QString logLine() const
    {
        const GameState& g = state();
        QStringList parts;
        parts << QStringLiteral("t=%1 gold=%2 dac=%3 gc=%4").arg(second).arg(g.ggold).arg(g.daccount).arg(g.gcount);
        for (int k = 1; k <= 6; ++k)
            parts << QStringLiteral("g%1=%2 %3/%4")
                         .arg(k).arg(unitText(f->god2[std::size_t(k)])).arg(g.ghp[k]).arg(g.ghei[k]);
        for (int i = 0; i <= 9; ++i)
            parts << QStringLiteral("m%1=%2 %3").arg(i).arg(unitText(f->mons[std::size_t(i)])).arg(g.dhei[i]);
        QString line = parts.join(QLatin1Char(' '));
        if (!events.isEmpty())
            line += QLatin1String(" | ") + events.join(QLatin1String("; "));
        return line;
    }

    // One second of field time and its line; `orders` run at the start of the second they are due.
    QStringList play(int seconds, const std::function<void(int)>& orders = {})
    {
        QStringList lines;
        for (int s = 0; s < seconds; ++s) {
            if (orders)
                orders(s);
            advance(1000);
            ++second;
            lines << logLine();
            events.clear();
            if (QTest::currentTestFailed())
                break;
        }
        return lines;
    }

    // Each log line names the contacts of its second.
    void watchContacts()
    {
        test::watchContacts(*f, *pilot, {
            [this](int god, int mons, int chip) {
                events << QStringLiteral("battle %1 vs unit %2 on %3").arg(god).arg(mons).arg(chip);
            },
            [this](int god, int chip) { events << QStringLiteral("boss battle %1 on %2").arg(god).arg(chip); },
            [this] { events << QStringLiteral("castle taken"); },
        });
    }

    void compareLines(const QStringList& got, const QStringList& want, const char* what)
    {
        for (int i = 0; i < std::min(got.size(), want.size()); ++i)
            if (got[i] != want[i])
                QFAIL(qPrintable(QStringLiteral("%1 differs at line %2\n  expected: %3\n  actual:   %4")
                                     .arg(QLatin1String(what)).arg(i + 1).arg(want[i], got[i])));
        QVERIFY2(got.size() == want.size(), qPrintable(QStringLiteral("%1: %2 lines, expected %3")
                                                           .arg(QLatin1String(what)).arg(got.size()).arg(want.size())));
    }

    // A new game, the prologue, and five minutes of stage 1: five gods sent out at once to the towns and
    // across the demons' road, four of them sent on later into the units marching past or to the demons'
    // castle; god 6 stays inside so the gods' castle cannot fall. Victories, defeats and units sent out
    // again from the demons' castle all happen on the way. Sets openingPlayed when it ran to its end.
    QStringList playOpening()
    {
        openingPlayed = false;
        second = 0;
        events.clear();
        f = test::freshMainForm();
        pilot = std::make_unique<test::Autopilot>();
        startform().get().newbuttonClick();
        // The title screen's load handler seeds from the clock; the game from here on draws from a fixed seed.
        seedRandom(kSeed);
        f->showModeless();
        // Twenty-four steps of the prologue, then "STAGE 1".
        for (int step = 0; step < 25; ++step)
            QTest::keyClick(f, Qt::Key_Return);
        [&] {
            QCOMPARE(state().stageno, i16(1));
            QCOMPARE(state().ibentcount, i16(0));
            QVERIFY(f->map->isVisible());
        }();
        if (QTest::currentTestFailed())
            return {};
        watchContacts();

        const QStringList lines = play(kOpeningSeconds, [this](int s) {
            switch (s) {
            case 0:
                sortie(1, QStringLiteral("town1"));
                sortie(2, QStringLiteral("town3"));
                sortie(3, QStringLiteral("town5"));
                sortie(4, QStringLiteral("town2"));
                sortie(5, QStringLiteral("480,480"));
                break;
            case 60:
                redirect(1, QStringLiteral("town4"));
                break;
            case 90:
                redirect(3, QStringLiteral("800,768"));
                break;
            case 180:
                redirect(4, QStringLiteral("448,448"));
                break;
            case 200:
                redirect(2, QStringLiteral("448,576"));
                break;
            default:
                break;
            }
        });
        openingPlayed = !QTest::currentTestFailed();
        return lines;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<test::Environment>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, env->configDir());
        QFile::remove(settingsFile(kSaveApp));
    }

    // The opening, line by line against campaign.golden.
    void openingMatchesGolden()
    {
        const QStringList lines = playOpening();
        if (!openingPlayed)
            return;

        QFile golden(goldenPath());
        if (qEnvironmentVariableIntValue("TVR_UPDATE_GOLDEN") == 1) {
            QVERIFY2(golden.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text),
                     qPrintable(golden.fileName()));
            golden.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            return;
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(golden.fileName()));
        QStringList want = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'));
        if (!want.isEmpty() && want.last().isEmpty())
            want.removeLast();
        compareLines(lines, want, "campaign.golden");
    }

    // DATA 2 from the side menu's SAVE, thirty seconds on with two orders and a battle, DATA 2 back from the
    // side menu's LOAD, the same thirty seconds again from the same seed.
    void saveAndLoadReplay()
    {
        // Run on its own, it plays the opening first (without the golden comparison).
        if (!openingPlayed)
            playOpening();
        QVERIFY2(openingPlayed, "the opening did not play to its end");
        // The same two orders at the start of both continuations, into the demon units near the towns.
        const auto continuationOrders = [this](int s) {
            if (s == 0) {
                redirect(4, QStringLiteral("512,512"));
                redirect(2, QStringLiteral("town4"));
            }
        };
        QMap<QString, QString> atSave;
        QString saved;
        pilot->menuAnswer = [&] {
            MenuForm& m = menuform().get();
            QCOMPARE(m.databutton[kSlot]->caption(), QStringLiteral("DATA 2"));
            m.databutton[kSlot]->click();
            saved = f->talkword3->text();
            atSave = recordOf(*f);
            m.databutton[4]->click();
        };
        f->sideItem(1)->click();
        QCOMPARE(saved, QStringLiteral("セーブしました"));
        QVERIFY(!menuform().loaded());
        const WorkingSet working = WorkingSet::take(*f);
        const int secondAtSave = second;
        seedRandom(kSeed);
        const QStringList first = play(kContinuationSeconds, continuationOrders);
        QVERIFY(!QTest::currentTestFailed());

        pilot->menuAnswer = [] {
            MenuForm& m = menuform().get();
            QVERIFY(m.databutton[kSlot]->isEnabled());
            m.databutton[kSlot]->click();
        };
        f->sideItem(2)->click();
        QVERIFY(!menuform().loaded());
        // Everything the record keeps is back as it was at the save; positions and visibility included.
        const QMap<QString, QString> atLoad = recordOf(*f);
        for (auto it = atSave.cbegin(); it != atSave.cend(); ++it)
            QCOMPARE(it.key() + QLatin1Char('=') + atLoad.value(it.key()), it.key() + QLatin1Char('=') + it.value());
        QCOMPARE(atLoad.size(), atSave.size());
        // The rebuild starts the shown gods on the map that have a destination (those already there too) and
        // the shown demon units.
        for (int k = 1; k <= 6; ++k) {
            const Sprite* god = f->god2[std::size_t(k)];
            const bool walks = god->shown() && !offMap(god->left(), god->top()) && state().endx[k] != -32;
            QVERIFY2(f->mtimer[std::size_t(k)]->enabled() == walks, qPrintable(QStringLiteral("god %1").arg(k)));
        }
        for (int i = 0; i <= 9; ++i)
            QVERIFY2(f->dtimer[std::size_t(i)]->enabled() == f->mons[std::size_t(i)]->shown(),
                     qPrintable(QStringLiteral("demon unit %1").arg(i)));
        working.putBack(*f);
        second = secondAtSave;
        seedRandom(kSeed);
        const QStringList again = play(kContinuationSeconds, continuationOrders);
        compareLines(again, first, "replay after the load");
    }

    void cleanupTestCase()
    {
        pilot.reset();
        battleform().unload();
        menuform().unload();
    }
};

QTEST_MAIN(CampaignTest)
#include "test_campaign.moc"
