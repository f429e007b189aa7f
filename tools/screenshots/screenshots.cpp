// tvr_screenshots <folder>: plays the opening of a game through the real windows, offscreen, on the manual
// clock and a fixed seed, and grabs four of them as PNG files for the README: the title screen, a step of
// the prologue in the castle hall, the stage 1 field with the gods out on it, and a battle showing the god's
// attack cut-in. The same run gives the same pictures. Run it from the build folder (tools/screenshots.sh).
#include "app/mainform.h"
#include "app/startform.h"
#include "battle/battleform.h"
#include "commands/menuform.h"
#include "commands/selectform.h"
#include "platform/pacer.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace tvr;

namespace {

constexpr unsigned long long kSeed = 20261221;
constexpr int kSceneStep = 8;      // the prologue step shown: two balloons over the gods in the hall
constexpr int kFieldSeconds = 80;  // field time before the field is grabbed
const QPoint kView(-250, -250);  // the part of the field shown: the middle, where the first battle comes
constexpr int kMaxSeconds = 400;   // field time within which a battle must have come

QDir g_out;
int g_pickGod = 0;
bool g_fieldSaved = false;
bool g_godAttack = false; // the battle menu's next answer: the god's own attack
std::function<void()> g_menuAnswer;

void save(QWidget* w, const char* name)
{
    const QString file = g_out.filePath(QString::fromLatin1(name));
    if (!w->grab().save(file, "PNG")) {
        std::fprintf(stderr, "tvr_screenshots: cannot write %s\n", qPrintable(file));
        _exit(1);
    }
    std::printf("tvr_screenshots: %s\n", qPrintable(file));
}

void later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

// Answers the modal windows from inside their loops: the command window, the selection window and the
// battle menu (whose first answer is the god's own attack, so the cut-in shows).
void poll()
{
    if (MenuForm2* m = menuform2().peek(); m && !m->isHidden() && m->isShownModally()) {
        if (g_godAttack) {
            g_godAttack = false;
            later([b = QPointer<AniButton>(m->godAttackButton)] { if (b) b->click(); });
        }
        return;
    }
    if (SelectForm* s = selectform().peek(); s && !s->isHidden() && s->isShownModally() && g_pickGod) {
        later([icon = QPointer<Sprite>(s->icon[std::size_t(std::exchange(g_pickGod, 0))])] { if (icon) icon->click(); });
        return;
    }
    if (MenuForm* m = menuform().peek(); m && !m->isHidden() && m->isShownModally() && g_menuAnswer)
        later(std::exchange(g_menuAnswer, {}));
}

// The castle, 出陣, the god's icon, then a destination on the map.
void sortie(MainForm* f, int god, QPoint target)
{
    g_menuAnswer = [] { menuform().get().Command1->click(); };
    g_pickGod = god;
    f->gcastle->click();
    emit f->map->clicked(target);
}

// Scrolls the field with the arrow keys until the map's top-left corner lies at `left` (10 down to -630).
void scrollTo(MainForm* f, QPoint left)
{
    for (int n = 0; n < 200 && f->map->x() > left.x(); ++n)
        QTest::keyClick(f, Qt::Key_Right);
    for (int n = 0; n < 200 && f->map->y() > left.y(); ++n)
        QTest::keyClick(f, Qt::Key_Down);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tvr_screenshots <output folder>\n");
        return 2;
    }
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(g_out.absolutePath())) {
        std::fprintf(stderr, "tvr_screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    test::Environment env; // its own settings folder, the manual clock, silent cues
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, env.configDir());
    // A run that loses its way (a window waiting for an answer the pilot has none for) ends as a failure.
    QTimer::singleShot(120000, [] {
        std::fprintf(stderr, "tvr_screenshots: the run stalled\n");
        _exit(1);
    });
    QTimer pilot;
    pilot.setInterval(0);
    QObject::connect(&pilot, &QTimer::timeout, &poll);
    pilot.start();

    MainForm* f = test::freshMainForm();
    StartForm& title = startform().get();
    title.showModeless();
    QTest::qWait(50);
    save(&title, "title.png");
    title.newbuttonClick();
    seedRandom(kSeed);
    f->showModeless();
    for (int step = 0; step < 25; ++step) {
        if (step == kSceneStep) {
            QTest::qWait(20);
            save(f, "scene.png");
        }
        QTest::keyClick(f, Qt::Key_Return);
    }

    // Five gods go out to the towns and across the demons' road.
    sortie(f, 1, QPoint(224, 192));
    sortie(f, 2, QPoint(192, 544));
    sortie(f, 3, QPoint(768, 512));
    sortie(f, 4, QPoint(800, 192));
    sortie(f, 5, QPoint(480, 480));
    // The first battle: the god strikes in person, and the battle window is grabbed while the cut-in shows.
    g_godAttack = true;
    setWaitObserver([](int passes) {
        BattleForm* b = battleform().peek();
        if (passes == 5000 && b && b->visualpic->isVisible()) {
            save(b, "battle.png");
            std::fflush(stdout);
            _exit(g_fieldSaved ? 0 : 1);
        }
    });
    for (int s = 0; s < kMaxSeconds; ++s) {
        for (int t = 0; t < 10; ++t)
            ManualClock::advance(100);
        if (s == kFieldSeconds) {
            scrollTo(f, kView);
            QTest::qWait(20);
            save(f, "field.png");
            g_fieldSaved = true;
        }
    }
    std::fprintf(stderr, "tvr_screenshots: no battle came within %d seconds\n", kMaxSeconds);
    _exit(1);
}
