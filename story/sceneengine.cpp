// The step engine: every call of a scene runs its set-up block and then the one step that `ibentcount`
// names; the key handler's advance rule raises the count. Steps may walk sprites and wait, yielding to the
// event loop, so a load can end the scene under a running step: the generation count tells the step so.
#include "story/sceneengine.h"

#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pacer.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "story/eventpicture.h"
#include "story/scenekit.h"

namespace tvr {

namespace {

// Every movement timer stopped and every pause mark cleared, so that nothing a later resume looks at can
// start a unit on a field that is hidden behind a scene or the game-over screen.
void freezeField(FieldView& f)
{
    for (int k = 1; k <= 16; ++k)
        f.markTimer(k)->stop();
    clearPauseMarks();
}

} // namespace

void lockSave(FieldView& f)
{
    state().menulock[1] = 1;
    f.setSideFace(1, 3);
}

void clearPauseMarks()
{
    GameState& g = state();
    for (int k = Arr<1, 20>::lo; k <= Arr<1, 20>::hi; ++k)
        g.timerflag[k] = 0;
}

void loadBackdrop(FieldView& f, const QString& file, const QColor& standIn)
{
    if (const auto pic = loadPicture(file))
        f.ibentmap->setPicture(pic->convertToFormat(QImage::Format_RGB32));
    else
        f.ibentmap->clearTo(standIn);
    f.ibentmap->refresh();
}

SceneEngine::SceneEngine(FieldView& f, EventPicture& picture)
    : m_f(f)
    , m_p(picture)
{
    wavetimer = new GameTimer(100, &f.form());
}

void SceneEngine::connectControls()
{
    QObject::connect(wavetimer, &GameTimer::tick, wavetimer, [this] { wavetick(); });
    drawTails();
    // A click anywhere on the scene moves it on, also one that lands on a god or a boss: the sprites let
    // it through to the event picture, as its balloons and texts do.
    for (int k = 1; k <= 6; ++k)
        m_p.godSprite[std::size_t(k)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* w : std::initializer_list<QWidget*> { m_p.bald, m_p.belz, m_p.sata })
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SceneEngine::start() { play(SceneId::Prologue); }
void SceneEngine::ibent2() { play(SceneId::Stage2); }
void SceneEngine::ibent3() { play(SceneId::Stage3); }
void SceneEngine::ibent4() { play(SceneId::Ending); }

void SceneEngine::setUp(SceneId scene)
{
    GameState& g = state();
    if (scene == SceneId::Prologue) {
        lockSave(m_f);
        g.ibentno = 1;
        return;
    }
    m_f.talkset4(QString(), 16, 16);
    if (scene != SceneId::Ending) {
        for (int n = 1; n <= 5; ++n)
            g.mintown[n] = 0;
        writeGodstats(g); // its speeds are the timers' base intervals, as a new game leaves them
        g.gcount = 6;
    }
    lockSave(m_f);
    g.ibentno = i16(scene);
    m_f.gcastle->hide();
    m_f.dcastle->hide();
    for (int n = 1; n <= 5; ++n)
        m_f.town[std::size_t(n)]->hide();
    m_f.map->hide();
    m_f.ibentmap->show();
    for (int k = 1; k <= 6; ++k)
        m_f.god2[std::size_t(k)]->hide();
}

void SceneEngine::play(SceneId scene)
{
    GameState& g = state();
    setUp(scene);
    const int step = g.ibentcount;
    // Entered from the Enter after a boss victory, which stopped the field: the demon units' pause marks
    // would otherwise survive into the scene, and the about box or the slot menu's cancel would restart
    // them behind it.
    if (step == 0 && scene != SceneId::Prologue)
        freezeField(m_f);

    SceneKit kit(m_f, *this, scene, step);
    const quint32 generation = m_generation;
    StepEnd end = StepEnd::NoStep;
    ++m_depth;
    try {
        switch (scene) {
        case SceneId::Prologue: end = prologueStep(kit, step); break;
        case SceneId::Stage2: end = stage2Step(kit, step); break;
        case SceneId::Stage3: end = stage3Step(kit, step); break;
        case SceneId::Ending: end = endingStep(kit, step); break;
        }
    } catch (const SceneLeft&) {
        end = StepEnd::NoStep;
    }
    --m_depth;
    if (end == StepEnd::Waits && generation == m_generation && !programEnding())
        g.ibentwait = 1;
}

void SceneEngine::endForLoad()
{
    GameState& g = state();
    // While a scene runs the message panel and the portrait carry its profiles; a game-over screen leaves
    // the field's last message there, which the load keeps.
    const bool sceneOn = g.ibentwait == 1 || m_depth > 0;
    ++m_generation;
    g.ibentwait = 0;
    g.ibentcount = 0;
    wavetimer->stop();
    for (QWidget* w : std::initializer_list<QWidget*> { m_p.talkword, m_p.talkword2, m_p.talkbox, m_p.talkbox2,
             m_p.huki, m_p.huki2, m_p.huki3, m_p.bald, m_p.belz, m_p.sata })
        w->hide();
    for (int k = 1; k <= 6; ++k)
        m_p.godSprite[std::size_t(k)]->hide();
    if (sceneOn) {
        m_f.talkword3->hide();
        m_f.bigchara->hide();
    }
    m_f.ibentmap->hide();
}

void SceneEngine::wavetick()
{
    switch (wavecount) {
    case 0: m_f.form().setLeftTw(m_f.form().leftTw() + 16); break;
    case 1: m_f.form().setLeftTw(m_f.form().leftTw() - 16); break;
    case 2: m_f.form().setTopTw(m_f.form().topTw() + 16); break;
    case 3: m_f.form().setTopTw(m_f.form().topTw() - 16); break;
    default: break;
    }
    wavecount = i16(wavecount + 1);
    if (wavecount >= 4)
        wavecount = 0;
}

// ---- The actions of a step

SceneKit::SceneKit(FieldView& f, SceneEngine& e, SceneId scene, int step)
    : m_f(f)
    , m_p(e.picture())
    , m_e(e)
    , m_scene(scene)
    , m_step(step)
    , m_generation(e.generation())
{
}

void SceneKit::clear() { m_f.allclear(); }
void SceneKit::showEventPicture() { m_f.ibentmap->show(); }

void SceneKit::backdropCastle() { loadBackdrop(m_f, QStringLiteral("\\map\\castle1.bmp"), QColor(40, 32, 28)); }
void SceneKit::backdropBlack() { loadBackdrop(m_f, QStringLiteral("\\map\\black.bmp"), Qt::black); }
void SceneKit::inkWhite() { m_p.talkword->setColor(Qt::white); }
void SceneKit::inkBlack() { m_p.talkword->setColor(Qt::black); }

Sprite* SceneKit::sprite(Who w)
{
    switch (w) {
    case Bald: return m_p.bald;
    case Belz: return m_p.belz;
    case Sata: return m_p.sata;
    default: return m_p.godSprite[std::size_t(w)];
    }
}

void SceneKit::pose(Who w, int p)
{
    switch (w) {
    case Bald: m_p.bald->setPicture(m_p.baldPose[std::size_t(p)]); break;
    case Belz: m_p.belz->setPicture(m_p.belzPose[std::size_t(p)]); break;
    case Sata: m_p.sata->setPicture(m_p.sataPose[std::size_t(p)]); break;
    default: m_p.godSprite[std::size_t(w)]->setPicture(m_p.godPose[std::size_t(w)][std::size_t(p)]); break;
    }
}

void SceneKit::place(Who w, int x, int y) { sprite(w)->setPos(x, y); }
void SceneKit::show(Who w) { sprite(w)->show(); }
void SceneKit::hide(Who w) { sprite(w)->hide(); }

void SceneKit::arrange(std::initializer_list<Placing> cast)
{
    for (const Placing& p : cast) {
        pose(p.who, p.pose);
        place(p.who, p.x, p.y);
    }
}

void SceneKit::enterHall(std::initializer_list<Placing> cast)
{
    inkBlack();
    backdropCastle();
    arrange(cast);
    for (const Placing& p : cast)
        show(p.who);
}

void SceneKit::move(Who w, int dx, int dy)
{
    Sprite* s = sprite(w);
    s->setPos(s->left() + dx, s->top() + dy);
}

void SceneKit::hideGods()
{
    for (int k = Elore; k <= Gal; ++k)
        hide(Who(k));
}

void SceneKit::showGods()
{
    for (int k = Elore; k <= Gal; ++k)
        show(Who(k));
}

void SceneKit::wait(int passes)
{
    eventwait(passes);
    if (m_e.generation() != m_generation || programEnding())
        throw SceneLeft {};
}

void SceneKit::walk(Who w, int times, int dx, int dy, int passes)
{
    for (int i = 0; i < times; ++i) {
        move(w, dx, dy);
        wait(passes);
    }
}

QString SceneKit::words(TextSlot slot) const { return sceneWords(m_scene, m_step, slot); }

void SceneKit::narration(int x, int y) { m_e.talkset1(words(TextSlot::Narration), x, y); }
void SceneKit::narration(const QString& text, int x, int y) { m_e.talkset1(text, x, y); }
void SceneKit::balloon1(int x, int y, int tail) { m_e.talkset2(words(TextSlot::Balloon1), x, y, tail); }
void SceneKit::balloon2(int x, int y, int tail) { m_e.talkset3(words(TextSlot::Balloon2), x, y, tail); }

void SceneKit::profile(int god)
{
    m_f.talkset4(profileWords(god), 12, 12);
    m_f.visualset1(QLatin1String(godKey[std::size_t(god)]));
}

void SceneKit::sound(const char* name)
{
    playCue(QStringLiteral("\\sound\\%1.wav").arg(QLatin1String(name)));
}

void SceneKit::shakeOn() { m_e.wavetimer->start(); }
void SceneKit::shakeOff() { m_e.wavetimer->stop(); }

void SceneKit::awaitEnter()
{
    if (m_e.generation() == m_generation)
        state().ibentwait = 1;
}

void SceneKit::narrationOnBlack()
{
    clear();
    hideGods();
    backdropBlack();
    narration(20, 20);
    inkWhite();
}

void SceneKit::stageTitle(int stage)
{
    clear();
    sound("stage");
    hideGods();
    backdropBlack();
    inkWhite();
    narration(stageTitleWords(stage), 128, 160);
}

StepEnd SceneKit::handOver(int stage)
{
    GameState& g = state();
    g.ibentcount = 0;
    g.gcount = 6;
    g.menulock[1] = 0;
    m_f.setSideFace(1, 1);
    clear();
    g.stageno = i16(stage);
    m_f.setmap(stage);
    g.mapscroll = 1;
    return StepEnd::Last;
}

} // namespace tvr
