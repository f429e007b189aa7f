/*
 * Builds the main window and its parts, and turns keys, clicks and pointer moves into scene steps,
 * scrolling or leaving the status panel. The constructor makes the controls first, then the
 * timers, then the parts that refer to them, and connects the signals last. Picture work is only
 * queued while the controls are built; loadPictures() runs the queue once, either straight away,
 * after the title has been painted, or when mainform() is called. Input ends in keyDown(), which
 * decides by flags in the shared GameState. Scene and map calls are passed on to the parts.
 */
#include "app/mainform.h"

#include "app/startform.h"
#include "battle/battleform.h"
#include "commands/menuform.h"
#include "field/orders.h"
#include "field/sidemenu.h"
#include "field/stage.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "platform/random.h"
#include "state/gamestate.h"
#include "story/sceneengine.h"

#include <QEvent>
#include <QTimer>

namespace tvr {

namespace {
MainForm* g_mainform = nullptr;

QPixmap picture(const QString& name, QSize size = QSize(32, 32))
{
    return designPicture(name, size);
}
} // namespace

// A window must have been registered. Asking for it also runs any picture steps still queued, so
// the caller finds the pictures in place; later calls meet an empty queue.
MainForm& mainform()
{
    Q_ASSERT(g_mainform);
    g_mainform->loadPictures();
    return *g_mainform;
}

MainForm* mainformIfLoaded()
{
    return g_mainform;
}

// The window is also the field view, so both registrations change together; a null pointer clears
// both.
void setMainform(MainForm* f)
{
    g_mainform = f;
    setFieldview(f);
}

MainForm::MainForm(Pictures when)
    : Form(536, 410)
{
    // Registered before anything else is made, so that code run by the steps below can already
    // find the window.
    setMainform(this);
    // The one window with a task bar entry, where its caption is seen.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Tavrune"));
    setKeyPreview(true);
    buildControls();

    // Slot 0 is left out, so that k is the same number for the timer, the figure in god2 and
    // godtick().
    for (int k = 1; k <= 6; ++k)
        mtimer[std::size_t(k)] = new GameTimer(500, this);
    for (int i = 0; i <= 9; ++i)
        dtimer[std::size_t(i)] = new GameTimer(600, this);

    // Movement comes first because Orders is given a reference to it; the parts come after
    // buildControls(), whose controls they refer to.
    movement = std::make_unique<Movement>(*this);
    orders = std::make_unique<Orders>(*this, *movement);
    scenes = std::make_unique<SceneEngine>(*this, *this);
    sidemenu = std::make_unique<SideMenu>(*this);
    status = std::make_unique<StatusPanel>(*this, *this);
    stage = std::make_unique<Stage>(*this, *this);

    // A contact opens the battle window; the slot menu's cancel after a load from the title shows the title
    // again.
    movement->hooks.battle = [](int god, int mons, int chip) { battleform().get().setchara(god, mons, chip); };
    movement->hooks.bossBattle = [](int god, int chip) { battleform().get().setchara2(god, chip); };
    // The title is fetched from its slot at the time of the call, because its buttons unload it on
    // the way into a game; a reference kept from here would go stale.
    setTitleScreen([] { startform().get().showModal(); });

    for (int k = 1; k <= 6; ++k)
        connect(mtimer[std::size_t(k)], &GameTimer::tick, this, [this, k] { movement->godtick(k); });
    for (int i = 0; i <= 9; ++i)
        connect(dtimer[std::size_t(i)], &GameTimer::tick, this, [this, i] { movement->monstick(i); });
    orders->connectControls();
    sidemenu->connectControls();
    status->connectControls();
    scenes->connectControls();
    if (when == Pictures::Now)
        loadPictures();
}

void MainForm::closeRequested()
{
    endProgram(0);
}

// The steps run in the order in which buildControls() queued them, which matters: the scene
// sprites take pictures that earlier steps decode.
void MainForm::loadPictures()
{
    if (m_pictureSteps.empty())
        return;
    // Taken out before the first step runs: a step that came back here through mainform() would
    // find the queue empty and return instead of running the steps twice.
    const auto steps = std::move(m_pictureSteps);
    m_pictureSteps.clear();
    for (const auto& step : steps)
        step();
}

void MainForm::loadPicturesOnceShown(QWidget& title)
{
    // The first paint of the title comes once it is on the screen; the pictures are decoded on the next turn
    // of its event loop, after that paint has gone out.
    struct FirstPaint : QObject {
        MainForm& f;
        explicit FirstPaint(MainForm& form, QObject* parent) : QObject(parent), f(form) { }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                // The timer is bound to the main window and captures its pointer, not the filter,
                // which may be gone when the shot fires; if the window goes first, the shot is
                // dropped.
                QTimer::singleShot(0, &f, [form = &f] {
                    form->loadPictures();
                    // The sound device, and the two cues the title plays.
                    prepareCue(QStringLiteral("\\sound\\ok.wav"));
                    prepareCue(QStringLiteral("\\sound\\cancel.wav"));
                });
                // Deleted later because this very object is still running. A second paint before
                // then queues another shot, which finds no steps left.
                deleteLater();
            }
            return false;
        }
    };
    title.installEventFilter(new FirstPaint(*this, &title));
}

MainForm::~MainForm()
{
    // The parts refer to the controls; let them go first.
    stage.reset();
    // The others go in the reverse order of making; orders has to go before movement, to which it
    // was given a reference.
    status.reset();
    sidemenu.reset();
    scenes.reset();
    orders.reset();
    movement.reset();
    // Another window may have registered itself since; its pointer must then stay.
    if (g_mainform == this)
        setMainform(nullptr);
}

void MainForm::buildControls()
{
    // Created back to front: a later sibling covers an earlier one.
    jobbox = new Label(this, 216, 24, 100, 20);
    jobbox->setAutoSize(true);
    namebox = new Label(this, 48, 16, 161, 33);
    charabox = new Sprite(this, 16, 16);
    Frame1 = new Frame(this, 16, 56, 305, 121, QStringLiteral("ステータス"));
    Frame2 = new Frame(this, 16, 184, 305, 73, QStringLiteral("兵士"));
    Frame3 = new Frame(this, 16, 264, 145, 57, QStringLiteral("アイテム"));
    Frame4 = new Frame(this, 168, 264, 153, 57, QStringLiteral("所持金"));
    for (Frame* f : { Frame1, Frame2, Frame3, Frame4 })
        connect(f, &Frame::clicked, this, [this] { keyDown(13); });

    // The pictures are put on in the same order once they are decoded (loadPictures).
    const auto later = [this](std::function<void()> step) { m_pictureSteps.push_back(std::move(step)); };

    map = new Surface(this, 10, 10, 960, 960);
    map->hide();
    // Map images, back to front.
    auto mapSprite = [this, later](const QString& pic) {
        auto* s = new Sprite(map, 0, 0);
        later([s, pic] { s->setPicture(picture(pic)); });
        s->hide();
        return s;
    };
    town[4] = mapSprite(QStringLiteral("town"));
    town[3] = mapSprite(QStringLiteral("town"));
    town[2] = mapSprite(QStringLiteral("town"));
    town[1] = mapSprite(QStringLiteral("town"));
    town[5] = mapSprite(QStringLiteral("town"));
    dcastle = mapSprite(QStringLiteral("dcastle"));
    gcastle = mapSprite(QStringLiteral("gcastle"));
    for (int k = 1; k <= 6; ++k) {
        later([this, k] {
            for (int p = 1; p <= 4; ++p)
                godPose[std::size_t(k)][std::size_t(p)]
                    = picture(QStringLiteral("%1_%2").arg(QLatin1String(godKey[std::size_t(k)])).arg(p));
        });
        god2[std::size_t(k)] = mapSprite(QStringLiteral("%1_1").arg(QLatin1String(godKey[std::size_t(k)])));
    }
    // Units 0 to 6 are made before bal, bel and sat and units 7 to 9 after them, so the former lie
    // behind those three and the latter in front.
    for (int i = 0; i <= 6; ++i)
        mons[std::size_t(i)] = mapSprite(QStringLiteral("mons"));
    bal = mapSprite(QStringLiteral("bal"));
    bel = mapSprite(QStringLiteral("bel"));
    sat = mapSprite(QStringLiteral("sat"));
    for (int i = 7; i <= 9; ++i)
        mons[std::size_t(i)] = mapSprite(QStringLiteral("mons"));

    Picture1 = new Surface(this, 0, 10, 10, 320);
    Picture2 = new Surface(this, 0, 0, 329, 10);
    Picture5 = new Surface(this, 0, 329, 339, 81);
    Picture4 = new Surface(this, 329, 0, 10, 329);
    later([this] {
        Picture1->setPicture(designImage(QStringLiteral("strip_left"), QSize(10, 320)));
        Picture2->setPicture(designImage(QStringLiteral("strip_top"), QSize(329, 10)));
        Picture5->setPicture(designImage(QStringLiteral("msgpanel"), QSize(339, 81)));
        Picture4->setPicture(designImage(QStringLiteral("strip_right"), QSize(10, 329)));
    });
    // With tracking on, moves are reported without a button held, so passing the pointer over a
    // strip scrolls the map by one cell for each move.
    for (Surface* s : { Picture1, Picture2, Picture4, Picture5 })
        s->setMouseTracking(true);
    connect(Picture2, &Surface::pointerMoved, this, [this] { keyDown(38); });
    connect(Picture1, &Surface::pointerMoved, this, [this] { keyDown(37); });
    connect(Picture4, &Surface::pointerMoved, this, [this] { keyDown(39); });
    connect(Picture5, &Surface::pointerMoved, this, [this] { keyDown(40); });

    talkword3 = new Label(Picture5, 12, 12, 10, 13);
    talkword3->setAutoSize(true);
    talkword3->setColor(Qt::white);
    talkword3->hide();

    sidebox = new Surface(this, 336, 0, 200, 410);
    sideTitle = new Sprite(sidebox, 12, 12, 175, 112);
    later([this] {
        sidebox->setPicture(designImage(QStringLiteral("sidebox"), QSize(200, 410)));
        sideTitle->setPicture(picture(QStringLiteral("sidetitle"), QSize(175, 112)));
    });
    stagebox = new Label(sidebox, 128, 144, 25, 25, QStringLiteral("1"));
    stagebox->setLabelFont(gothicFont(15.75, true));
    stagebox->setColor(Qt::white);
    stagebox->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    stageLabel = new Label(sidebox, 32, 144, 81, 25, QStringLiteral("STAGE"));
    stageLabel->setLabelFont(gothicFont(15.75, true));
    stageLabel->setColor(Qt::cyan);
    stageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Entry 0 is padding, so that items count from 1. Both tables are static, which lets the
    // queued step read the names after this method has returned.
    static const char* const itemNames[6] = { "", "msave", "mload", "mhelp", "mabout", "mend" };
    static const int itemTops[6] = { 0, 200, 240, 280, 320, 360 };
    // The items lie msave at the back to mend at the front.
    for (int item = 1; item <= 5; ++item)
        m_sideItems[std::size_t(item)] = new Sprite(sidebox, 40, itemTops[item], 116, 28);
    later([this] {
        for (int item = 1; item <= 5; ++item) {
            for (int face = 1; face <= 3; ++face)
                m_sideFaces[std::size_t(item)][std::size_t(face)] = picture(
                    QStringLiteral("%1_%2").arg(QLatin1String(itemNames[item])).arg(face), QSize(116, 28));
            m_sideItems[std::size_t(item)]->setPicture(m_sideFaces[std::size_t(item)][1]);
        }
    });
    bigchara = new Surface(sidebox, 10, 10, 180, 390);
    bigchara->hide();

    ibentmap = new Surface(this, 10, 10, 320, 320);
    ibentmap->hide();
    connect(ibentmap, &Surface::clicked, this, [this] { keyDown(13); });
    auto sceneSprite = [this, later](const QPixmap& pic) {
        auto* s = new Sprite(ibentmap, 0, 0);
        // Bound to the member itself, not to a copy, because the picture is still empty now; only
        // a member may be passed, as a local would be gone when the step runs.
        later([s, &pic] { s->setPicture(pic); });
        s->hide();
        return s;
    };
    for (int k = 1; k <= 6; ++k)
        godSprite[std::size_t(k)] = sceneSprite(godPose[std::size_t(k)][1]);
    // Queued ahead of the three sprites below, whose steps read these entries; the other way round
    // they would get empty pictures.
    later([this] {
        baldPose[1] = picture(QStringLiteral("bald_1"));
        baldPose[2] = picture(QStringLiteral("bald_2"));
        belzPose[1] = picture(QStringLiteral("belz_1"));
        sataPose[1] = picture(QStringLiteral("sata_1"));
    });
    bald = sceneSprite(baldPose[1]);
    belz = sceneSprite(belzPose[1]);
    sata = sceneSprite(sataPose[1]);
    talkbox2 = new RoundBox(ibentmap, 0, 0, 10, 10);
    talkbox2->hide();
    talkbox = new RoundBox(ibentmap, 0, 0, 10, 10);
    talkbox->hide();
    talkword2 = new Label(ibentmap, 0, 0, 10, 13);
    talkword2->setAutoSize(true);
    talkword2->setColor(Qt::black);
    talkword2->hide();
    talkword = new Label(ibentmap, 0, 0, 10, 13);
    talkword->setAutoSize(true);
    talkword->setColor(Qt::white);
    talkword->hide();
    huki2 = new Sprite(ibentmap, 0, 0);
    huki2->hide();
    huki3 = new Sprite(ibentmap, 0, 0);
    huki3->hide();
    huki = new Sprite(ibentmap, 0, 0);
    huki->hide();
    // Texts and balloons let the mouse through to ibentmap, whose click is the Enter that moves
    // the scene on.
    for (QWidget* w : std::initializer_list<QWidget*> { talkword, talkword2, talkbox, talkbox2, huki, huki2, huki3 })
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    workpic = QImage(180, 390, QImage::Format_RGB32);
    workpic.fill(Qt::black);
}

void MainForm::setpos()
{
    moveTw(screenWidthTw() / 2 - widthTw() / 2, screenHeightTw() / 2 - heightTw() / 2);
}

void MainForm::load()
{
    seedRandomFromClock();
    setpos();
    StartForm& title = startform().get();
    title.setpos();
    // What only the main window needs is made once the title is up, or when the main window is first used.
    loadPicturesOnceShown(title);
    title.showModal();
    // showModal() also comes back when the program is ending, and then the window must stay away.
    if (!programEnding())
        showModeless();
}

// The three blocks are independent and each has its own flag. A scene step runs first, so a flag
// it changes already counts for the blocks below it in the same call.
void MainForm::keyDown(int keyCode)
{
    GameState& g = state();
    // Scene advance.
    if (g.ibentwait == 1 && keyCode == 13) {
        // Cleared before the step runs, so that the step itself can set it again for the next
        // wait.
        g.ibentwait = 0;
        g.ibentcount = sat16(g.ibentcount + 1);
        switch (g.ibentno) {
        case 1: start(); break;
        case 2: ibent2(); break;
        case 3: ibent3(); break;
        case 4: ibent4(); break;
        default: break;
        }
    }
    // Scrolling, in steps of one cell, within the map's edges.
    if (g.mapscroll == 1) {
        // A map 960 high gives 10 - 960 + 320 = -630, which is 20 steps of 32 away from the start
        // at 10. At -630 the test fails, with the map's lower edge on the lower edge of the view.
        const int lowest = 10 - map->height() + 320;
        switch (keyCode) {
        case 40:
            if (map->top() > lowest)
                map->setTop(map->top() - 32);
            break;
        case 38:
            if (map->top() < 10)
                map->setTop(map->top() + 32);
            break;
        case 39:
            if (map->left() > 10 - map->width() + 320)
                map->setLeft(map->left() - 32);
            break;
        case 37:
            if (map->left() < 10)
                map->setLeft(map->left() + 32);
            break;
        default:
            break;
        }
    }
    // Back from the status panel.
    if (g.backwait == 1 && keyCode == 13)
        status->backmap();
}

void MainForm::allclear()
{
    talkbox->hide();
    talkbox2->hide();
    talkword->hide();
    talkword2->hide();
    talkword3->hide();
    huki->hide();
    huki2->hide();
    huki3->hide();
    bigchara->hide();
}

// ---- Scenes: the scene engine does the work

void MainForm::start() { scenes->start(); }
void MainForm::ibent2() { scenes->ibent2(); }
void MainForm::ibent3() { scenes->ibent3(); }
void MainForm::ibent4() { scenes->ibent4(); }
void MainForm::gameover(int kind)
{
    // Raised before the scene runs; the battle window compares this count to learn whether the
    // game ended while a result was waiting.
    ++m_gameoverCount;
    scenes->gameover(kind);
}
void MainForm::endForLoad() { scenes->endForLoad(); }

// ---- Stages: the stage builder does the work

void MainForm::setmap(int mapno) { stage->setmap(mapno); }
void MainForm::setmap2(int mapno) { stage->setmap2(mapno); }
void MainForm::talkset1(const QString& words, int tleft, int ttop) { scenes->talkset1(words, tleft, ttop); }
void MainForm::talkset2(const QString& words, int tleft, int ttop, int hukip)
{
    scenes->talkset2(words, tleft, ttop, hukip);
}
void MainForm::talkset3(const QString& words, int tleft, int ttop, int hukip)
{
    scenes->talkset3(words, tleft, ttop, hukip);
}

} // namespace tvr
