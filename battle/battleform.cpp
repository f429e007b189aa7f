/*
 * Runs one battle, from the meeting of a god and an enemy to the hand-over back to the field.
 * setchara() or setchara2() prepares the shared GameState and the pictures, open() shows the
 * window, and runTurns() takes one command after another from the menu. For an attack or a potion
 * a combat function first works out the outcome in the state; the method then plays the returned
 * Exchange. A decided battle leaves a code in m_bresult, and the next Enter passes the result to
 * the field and closes both windows. A retreat does so by itself, without a waiting result.
 */
#include "battle/battleform.h"

#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pacer.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"
#include "words/words.h"

#include <QPainter>

#include <cmath>

namespace tvr {

namespace {

using combat::Decision;
using combat::Exchange;
using combat::Reply;

void pause(int passes)
{
    eventwait(passes);
}

// Row tops of the icon grid: 16 apart, with a wider gap between the fifth and sixth row.
constexpr int kRowTop[10] = { 120, 136, 152, 168, 184, 208, 224, 240, 256, 272 };

// A plain copy of position and visibility, so that the combat rules can work without touching a
// control.
combat::Place placeOf(const Sprite* s)
{
    return { s->left(), s->top(), s->shown() };
}

// An image put where the rules left it; shown or hidden only when that changes.
void putOn(Sprite* s, const combat::Place& p)
{
    s->setPos(p.x, p.y);
    if (p.shown != s->shown())
        s->setVisible(p.shown);
}

// What the rules of the return to the field read off the map: the towns and both castles, and the gods.
combat::Landmarks landmarks(const FieldView& f)
{
    combat::Landmarks field;
    for (int t = 1; t <= 5; ++t)
        field.town[std::size_t(t)] = placeOf(f.town[std::size_t(t)]);
    field.gcastle = placeOf(f.gcastle);
    field.dcastle = placeOf(f.dcastle);
    return field;
}

combat::GodPlaces godPlaces(const FieldView& f)
{
    combat::GodPlaces gods;
    for (int k = 1; k <= 6; ++k)
        gods[std::size_t(k)] = placeOf(f.god2[std::size_t(k)]);
    return gods;
}

// The rules change only the copies made by godPlaces(); the figures on the field move when this
// writes them back.
void putGods(FieldView& f, const combat::GodPlaces& gods)
{
    for (int k = 1; k <= 6; ++k)
        putOn(f.god2[std::size_t(k)], gods[std::size_t(k)]);
}

// Indexed by god number 1 to 6. Entry 0 is null, so callers check the number before they look up a
// name.
const char* const kAttackCue[7] = { nullptr, "elat", "diat", "gaat", "igat", "naat", "galat" };
const char* const kSpecialCue[7] = { nullptr, "elsp", "disp", "gasp", "igsp", "nasp", "galsp" };
const char* const kSpecialBack[7] = { nullptr, "eback", "dback", "gaeback", "iback", "nback", "gback" };

QString cueName(const char* n)
{
    return QStringLiteral("\\sound\\%1.wav").arg(QLatin1String(n));
}

// A blow's shudder: two 8-pixel steps in `dir`, one 16-pixel step back, each followed by its wait.
template <class Move>
void sway(Move move, int dir, int secondWait)
{
    // The steps add up to 8 + 8 - 16 = 0, so the figure ends where it began, whichever the
    // direction.
    move(8 * dir);
    pause(1000);
    move(8 * dir);
    pause(secondWait);
    move(-16 * dir);
    pause(1000);
}

} // namespace

// ============================================================================ command menu

FormSlot<MenuForm2>& menuform2()
{
    // A child window of the battle window, so that it stays in front of it and focus goes back there.
    static FormSlot<MenuForm2> slot([] { return new MenuForm2(battleform().peek()); });
    return slot;
}

MenuForm2::MenuForm2(QWidget* parent)
    : Form(105, 145, parent)
{
    setObjectName(QStringLiteral("menuform2"));
    auto* bg = new Sprite(this, 0, 0, 105, 145);
    bg->setPicture(designPicture(QStringLiteral("menuform2"), QSize(105, 145)));
    auto make = [this](int top, const QString& caption, const char* name, Command c) {
        auto* b = new AniButton(this, 10, top, 85, 25, caption);
        b->setObjectName(QLatin1String(name));
        b->setFont(gothicFont(9.75));
        connect(b, &AniButton::pressed, this, [this, c, b] { press(c, b); });
        return b;
    };
    attackButton = make(10, QStringLiteral("アタック"), "attackButton", Command::Attack);
    godAttackButton = make(35, QStringLiteral("攻撃"), "godAttackButton", Command::GodAttack);
    specialButton = make(60, QStringLiteral("必殺技"), "specialButton", Command::Special);
    itemButton = make(85, QStringLiteral("アイテム"), "itemButton", Command::Item);
    retreatButton = make(110, QStringLiteral("退却"), "retreatButton", Command::Retreat);
}

// Puts the menu's lower right corner on that of the battle window; without a battle window it
// stays where it is.
void MenuForm2::setpos()
{
    BattleForm* b = battleform().peek();
    if (!b)
        return;
    moveTw(b->leftTw() + b->widthTw() - widthTw(), b->topTw() + b->heightTw() - heightTw());
}

// Hands a command out once. Setting it back to None keeps the next turn from repeating it and lets
// press() accept a button again.
MenuForm2::Command MenuForm2::takeCommand()
{
    const Command c = m_command;
    m_command = Command::None;
    return c;
}

// A special move switches its own button off, so the focus is moved to a button that is still on:
// the troop attack, or the god's attack once a duel has switched that off.
void MenuForm2::press(Command c, AniButton* button)
{
    // A second press is dropped while the first command is still waiting to be taken.
    if (isHidden() || m_command != Command::None)
        return;
    // Shown again, the menu gives the keys back to this button.
    m_focus = c == Command::Special ? (attackButton->isEnabled() ? attackButton : godAttackButton) : button;
    m_focus->setFocus();
    playCue(QStringLiteral("\\sound\\click.wav"));
    // Stored before the menu is hidden, because hiding it lets showModal() return in runTurns(),
    // which then asks for the command.
    m_command = c;
    hideForm();
    // The retreat unloads the menu before it clears the messages; the battle window does both.
    if (c == Command::Retreat)
        return;
    if (BattleForm* b = battleform().peek())
        b->allclear();
}

// ============================================================================ battle window

FormSlot<BattleForm>& battleform()
{
    static FormSlot<BattleForm> slot([] { return new BattleForm; });
    return slot;
}

bool battleWindowOpen()
{
    return battleform().loaded();
}

namespace {
// The battle window belongs to the main window, over which it stands.
QWidget* fieldWindow()
{
    FieldView* f = fieldviewIfLoaded();
    return f ? &f->form() : nullptr;
}
} // namespace

BattleForm::BattleForm()
    : Form(540, 408, fieldWindow())
{
    setObjectName(QStringLiteral("battleform"));
    setKeyPreview(true);
    background = designImage(QStringLiteral("battleform"), QSize(540, 408));

    // Stacking, back to front: the god and the boss, the soldier icons (a lower row over the one above),
    // the cut-in, the frame of the window, then the balloons.
    godc = new Sprite(this, 488, 192, 32, 32);
    godc->setObjectName(QStringLiteral("godc"));
    dbossc = new Sprite(this, 16, 192, 33, 33);
    dbossc->setObjectName(QStringLiteral("dbossc"));
    dbossc->hide();
    const QPixmap gsoldier = designPicture(QStringLiteral("battle_gsoldier"));
    const QPixmap dsoldier = designPicture(QStringLiteral("battle_dsoldier"));
    for (int i = 0; i < 50; ++i) {
        // Icons fill a column of ten before the next, and columns grow away from the middle. Icon
        // 23 is column 2, row 3: the god's at 320 + 64 = 384, the enemy's at 184 - 64 = 120, both
        // at top 168.
        const int c = i / 10, r = i % 10;
        gheic[std::size_t(i)] = new Sprite(this, 320 + 32 * c, kRowTop[r], 32, 32);
        gheic[std::size_t(i)]->setPicture(gsoldier);
        gheic[std::size_t(i)]->hide();
        dheic[std::size_t(i)] = new Sprite(this, 184 - 32 * c, kRowTop[r], 32, 32);
        dheic[std::size_t(i)]->setPicture(dsoldier);
        dheic[std::size_t(i)]->hide();
    }
    // Waits at 544, beyond the window's width of 540, until maskblit() moves it in.
    visualpic = new Surface(this, 544, 48, 350, 270);
    visualpic->setObjectName(QStringLiteral("visualpic"));
    visualpic->hide();

    Picture3 = new Surface(this, 0, 328, 540, 80);
    Picture3->setPicture(designImage(QStringLiteral("battle_bar"), QSize(540, 80)));
    talkword1 = new Label(Picture3, 16, 16, 10, 13);
    talkword1->setObjectName(QStringLiteral("talkword1"));
    talkword1->setLabelFont(gothicFont(9.75));
    talkword1->setColor(Qt::white);
    talkword1->setAutoSize(true);
    talkword1->hide();
    Picture2 = new Surface(this, 0, 0, 10, 329);
    Picture2->setPicture(designImage(QStringLiteral("battle_left"), QSize(10, 329)));
    Picture4 = new Surface(this, 9, 0, 531, 10);
    Picture4->setPicture(designImage(QStringLiteral("battle_top"), QSize(531, 10)));
    Picture5 = new Surface(this, 530, 10, 10, 319);
    Picture5->setPicture(designImage(QStringLiteral("battle_right"), QSize(10, 319)));

    auto balloon = [this](RoundBox*& box, Label*& word, Sprite*& tail, const char* tailPicture, const char* name) {
        box = new RoundBox(this, 0, 0, 10, 10);
        box->setColors(QColor(255, 255, 255), QColor(0, 0, 0));
        box->hide();
        word = new Label(this, 0, 0, 10, 13);
        word->setObjectName(QLatin1String(name));
        word->setLabelFont(gothicFont(9.75));
        word->setColor(QColor(0, 0, 0));
        word->setAutoSize(true);
        word->hide();
        tail = new Sprite(this, 0, 0, 32, 32);
        tail->setPicture(designPicture(QLatin1String(tailPicture)));
        tail->hide();
    };
    balloon(talkbox, talkword, huki, "battle_huki", "talkword");
    balloon(talkbox2, talkword2, huki2, "battle_huki2", "talkword2");

    // Holders of the small pictures, outside the window's area.
    for (int k = 1; k <= 6; ++k) {
        holder[std::size_t(k)] = new Sprite(this, 600, 0, 32, 32);
        holder[std::size_t(k)]->setPicture(designPicture(QStringLiteral("battle_%1").arg(QLatin1String(godKey[std::size_t(k)]))));
        holder[std::size_t(k)]->hide();
    }
    int n = 0;
    for (Sprite** b : { &bal, &bel, &sat }) {
        static const char* const names[3] = { "battle_bal", "battle_bel", "battle_sat" };
        *b = new Sprite(this, 640, 0, 32, 32);
        (*b)->setPicture(designPicture(QLatin1String(names[n++]), QSize(33, 33)));
        (*b)->hide();
    }

    // A click anywhere on the window stands for Enter, on every control of it: the strips and the message
    // bar, the result's text, the balloons' text and tails, the icons, the god and the boss. (The balloons'
    // boxes take no click; it reaches the window's own background.)
    auto enter = [this] { formKeyDown(13); };
    // These loops come last because findChildren() finds only the controls made so far.
    for (Surface* s : findChildren<Surface*>())
        connect(s, &Surface::clicked, this, enter);
    for (Sprite* s : findChildren<Sprite*>())
        connect(s, &Sprite::clicked, this, enter);
    for (Label* l : findChildren<Label*>())
        connect(l, &Label::clicked, this, enter);
}

void BattleForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, background);
}

void BattleForm::setBackground(const QString& gameName)
{
    // If the picture cannot be loaded, the old background and its name both stay, so the two keep
    // matching.
    if (auto img = loadPicture(gameName)) {
        background = img->convertToFormat(QImage::Format_RGB32);
        m_backgroundName = gameName;
    }
    update();
}

void BattleForm::battleback(int kind)
{
    const QString name = combat::battleBackground(kind);
    if (!name.isEmpty())
        setBackground(name);
}

void BattleForm::setpos()
{
    const Form& f = fieldview().form();
    moveTw(f.leftTw() + f.widthTw() / 2 - widthTw() / 2, f.topTw() + f.heightTw() / 2 - heightTw() / 2);
}

// ---------------------------------------------------------------------------- messages and balloons

int BattleForm::talkset1(const QString& words, int tleft, int ttop)
{
    talkword1->setText(words);
    talkword1->move(tleft, ttop);
    talkword1->show();
    return 0;
}

int BattleForm::talkset2(const QString& words, int tleft, int ttop)
{
    // The god's balloon, its tail below the box's right end.
    placeBalloon(talkword, talkbox, huki, BalloonTail::BelowRight, words, tleft, ttop);
    return 0;
}

int BattleForm::talkset3(const QString& words, int tleft, int ttop)
{
    // The boss's balloon, its tail below the box's left end.
    placeBalloon(talkword2, talkbox2, huki2, BalloonTail::BelowLeft, words, tleft, ttop);
    return 0;
}

void BattleForm::allclear()
{
    talkset1(QString(), 16, 16);
    talkbox->hide();
    talkword->hide();
    huki->hide();
    talkbox2->hide();
    talkword2->hide();
    huki2->hide();
}

// Takes the hit points as a parameter because the potion is judged by a value from before the cap.
// When the rules give no balloon, one already on screen stays.
void BattleForm::hpcheckFor(int hp)
{
    const GameState& g = state();
    if (const auto b = combat::godBalloon(hp, g.gmhp[g.battlechara]))
        talkset2(b->text, b->x, 152);
}

void BattleForm::hpcheck()
{
    hpcheckFor(state().ghp[state().battlechara]);
}

void BattleForm::hpcheck2()
{
    const GameState& g = state();
    if (const auto t = combat::bossBalloon(g.dhp, g.dmhp))
        talkset3(*t, 16, 152);
}

// ---------------------------------------------------------------------------- icons

void BattleForm::showhei(std::array<Sprite*, 50>& icons, int soldiers)
{
    // Only shows the first n icons and hides none, so a smaller troop needs hideAll() first, as in
    // recount().
    const int n = combat::iconCount(soldiers);
    for (int i = 0; i < n; ++i)
        icons[std::size_t(i)]->show();
}

void BattleForm::hideAll(std::array<Sprite*, 50>& icons)
{
    for (Sprite* s : icons)
        s->hide();
}

void BattleForm::moveIcons(std::array<Sprite*, 50>& icons, double dx, double dy)
{
    // Hidden icons move too; the grid keeps its shape, and an icon shown later by recount() stands
    // in its right place.
    for (Sprite* s : icons)
        s->setPos(s->left() + dx, s->top() + dy);
}

void BattleForm::losthei(std::array<Sprite*, 50>& icons, std::array<i16, 50>& xs, std::array<i16, 50>& ys,
                         int heimax, int dx)
{
    // There are only 50 icons: a damage of 7000 asks for 70 and gets 50.
    if (heimax > 50)
        heimax = 50;
    // The eight heights add up to 0, while dx adds up sideways: 8 * 32 = 256 pixels for the god's
    // icons.
    static const int dy[8] = { -16, -16, 16, 16, -16, -16, 16, 16 };
    for (int hop = 0; hop < 8; ++hop) {
        for (int i = 0; i < heimax; ++i) {
            Sprite* s = icons[std::size_t(i)];
            // The home place is noted before the first hop. It is the place at that moment, which
            // in attack1() is already 64 pixels forward.
            if (hop == 0) {
                xs[std::size_t(i)] = toI16(s->left());
                ys[std::size_t(i)] = toI16(s->top());
            }
            s->setPos(s->left() + dx, s->top() + dy[hop]);
        }
        pause(1000);
    }
    for (int i = 0; i < heimax; ++i) {
        Sprite* s = icons[std::size_t(i)];
        // Hidden first, then set back, so the jump home is not seen and the icon is ready if
        // recount() shows it again.
        s->hide();
        s->setPos(xs[std::size_t(i)], ys[std::size_t(i)]);
    }
}

void BattleForm::losthei1(int heimax)
{
    losthei(gheic, gheix, gheiy, heimax, 32);
}

void BattleForm::losthei2(int heimax)
{
    losthei(dheic, dheix, dheiy, heimax, -32);
}

// ---------------------------------------------------------------------------- opening

void BattleForm::dressGod(int god)
{
    // Any other number leaves the figure and the sheets as they were.
    if (god < 1 || god > 6)
        return;
    godc->setPicture(holder[std::size_t(god)]->picture());
    const QString key = QLatin1String(godKey[std::size_t(god)]);
    // The numbers cross over: srcpic, used for the god's attack, comes from the file ending in 2,
    // and srcpic2, used for the special move, from the one ending in 1. A sheet that cannot be
    // loaded becomes an empty image.
    m_sheetName = QStringLiteral("\\battle\\") + key + QStringLiteral("2.bmp");
    m_sheet2Name = QStringLiteral("\\battle\\") + key + QStringLiteral("1.bmp");
    srcpic = loadPicture(m_sheetName).value_or(QImage());
    srcpic2 = loadPicture(m_sheet2Name).value_or(QImage());
}

void BattleForm::setchara(int god, int mons, int chip)
{
    GameState& g = state();
    // Comes first, since the lines below and open() read the battle's names and numbers from the
    // state.
    combat::meetEnemy(g, god, mons, chip);
    if (chip >= 1 && chip <= 900)
        battleback(g.mapchip[chip]);
    dressGod(god);
    talkset1(encounterWords(g.battlename), 16, 16);
    open(god, false);
}

void BattleForm::setchara2(int god, int chip)
{
    GameState& g = state();
    combat::meetEnemy(g, god, 10, chip);
    setBackground(QStringLiteral("\\map\\field6.bmp"));
    dressGod(god);
    Sprite* pictures[4] = { nullptr, bal, bel, sat };
    if (g.stageno >= 1 && g.stageno <= 3) {
        talkset1(bossEncounterWords(g.battlename, g.stageno), 16, 16);
        dbossc->setPicture(pictures[g.stageno]->picture());
        // From here on a shown dbossc is what tells attack1(), gattack1() and special1() that this
        // is a boss battle.
        dbossc->show();
    }
    open(god, true);
}

void BattleForm::open(int god, bool boss)
{
    GameState& g = state();
    showhei(gheic, g.ghei[god]);
    showhei(dheic, g.dhei[g.battlemons]);
    setpos();
    showModeless();
    // Fetched after the battle window is shown, because the menu is made as its child and takes
    // its place from it.
    MenuForm2& menu = menuform2().get();
    menu.setpos();
    if (g.gitem[god] == 0)
        menu.itemButton->setEnabled(false);
    hpcheck();
    if (boss) {
        hpcheck2();
        if (combat::duelAtOpening(g))
            menu.attackButton->setEnabled(false);
    }
    // Left to the end because the window may be unloaded when the loop returns.
    runTurns();
}

// The turns of a battle follow each other in this loop rather than each showing of the menu nesting inside
// the press that led to it, so a long battle does not pile up event loops. It returns once a command has
// decided the battle or the god has retreated.
void BattleForm::runTurns()
{
    // Turns null when the window is destroyed, which can happen while the menu's event loop or a
    // command runs; m_bresult is read only after a check.
    QPointer<BattleForm> self(this);
    for (;;) {
        // Also ends the loop when the menu was hidden by the program ending and None led back
        // here.
        if (programEnding() || !self || !menuform2().loaded())
            return;
        MenuForm2& menu = menuform2().get();
        menu.setpos();
        menu.showModal();
        if (!self || !menuform2().loaded())
            return;
        const MenuForm2::Command c = menuform2().get().takeCommand();
        switch (c) {
        case MenuForm2::Command::None:
            // Hidden without a command (a window-system close, or the program ending): the battle goes on.
            continue;
        case MenuForm2::Command::Attack: attack1(); break;
        case MenuForm2::Command::GodAttack: gattack1(); break;
        case MenuForm2::Command::Special: special1(); break;
        case MenuForm2::Command::Item: useitem(); break;
        case MenuForm2::Command::Retreat: retreat(); return;
        }
        if (!self)
            return;
        if (m_bresult != 0) {
            // The result waits for Enter on this window.
            activateWindow();
            giveFocus();
            return;
        }
    }
}

// ---------------------------------------------------------------------------- troop attack

void BattleForm::attack1()
{
    GameState& g = state();
    // The state already holds the outcome from here on; the animation below only catches up with
    // it.
    const Exchange e = combat::resolveTroopAttack(g, dbossc->shown());
    for (int i = 0; i < 4; ++i) {
        moveIcons(gheic, -16, 0);
        moveIcons(dheic, 16, 0);
    }
    playCue(QStringLiteral("\\sound\\heiat.wav"));
    // One icon flies off for each full 100 of damage: 99 moves none, 250 moves two.
    if (e.gdamage >= 100)
        losthei1(e.gdamage / 100);
    if (e.ddamage >= 100)
        losthei2(e.ddamage / 100);
    if (troopBeaten(e))
        return;
    // How many icons stay is read afresh from the state, not worked out from those that flew off.
    recount(gheic, g.ghei[g.battlechara]);
    recount(dheic, g.dhei[g.battlemons]);
    for (int i = 0; i < 4; ++i) {
        moveIcons(gheic, 16, 0);
        moveIcons(dheic, -16, 0);
    }
    hpcheck();
}

// ---------------------------------------------------------------------------- cut-ins

// One cut-in frame over the battlefield as it stands: the window's look under the frame, the mask erasing
// the figure's place, the picture inverted into it.
void BattleForm::maskblit(int x, int w, int h, const QImage& sheet, int sx)
{
    // The last frame must be gone before the window is grabbed, or it would be part of the new
    // one.
    visualpic->hide();
    workpic = grab(QRect(x, 48, w, h)).toImage().convertToFormat(QImage::Format_RGB32);
    // On a scaled screen grab() returns more pixels than asked for; drawn into an image of exactly
    // w by h, the picture fits the blits.
    if (workpic.size() != QSize(w, h)) {
        QImage sized(w, h, QImage::Format_RGB32);
        sized.fill(Qt::black);
        QPainter(&sized).drawImage(0, 0, workpic);
        workpic = sized;
    }
    visualpic->setLeft(x);
    // The name records the sheet and the frame, for instance frame 1 when sx equals w; the sheet
    // is recognised by its address, so callers must pass srcpic or srcpic2 itself.
    m_cutinName = (&sheet == &srcpic2 ? m_sheet2Name : m_sheetName) + QLatin1Char('#') + QString::number(sx / w);
    // A sheet has the pictures in its top h rows and the masks in the h rows below. The mask goes
    // first, as the picture is combined with what it leaves.
    blit(workpic, 0, 0, w, h, sheet, sx, h, RasterOp::SrcErase);
    blit(workpic, 0, 0, w, h, sheet, sx, 0, RasterOp::SrcInvert);
    visualpic->resize(w, h);
    visualpic->setPicture(workpic);
    visualpic->refresh();
    visualpic->show();
}

void BattleForm::cutinFrames(int x, int w, int h, const QImage& sheet, const QString& cue)
{
    // The two frames lie side by side in the sheet, at 0 and at w. The second stays on screen, so
    // the caller has to hide it.
    maskblit(x, w, h, sheet, 0);
    pause(5000);
    if (!cue.isEmpty())
        playCue(cue);
    visualpic->setLeft(544);
    visualpic->hide();
    // Drawn at once, so the bare battlefield is seen between the two frames.
    repaint();
    maskblit(x, w, h, sheet, w);
    pause(5000);
}

// The god reels from a blow.
void BattleForm::reel()
{
    sway([this](int dx) { godc->setLeft(godc->left() + dx); }, 1, 2000);
}

void BattleForm::bossFlinches()
{
    sway([this](int dx) { dbossc->setLeft(dbossc->left() + dx); }, -1, 1000);
}

void BattleForm::troopFlinches()
{
    sway([this](int dx) { moveIcons(dheic, dx, 0); }, -1, 2000);
}

// The boss runs in from `from`, strikes the god, draws back with the given waits, and both go home.
void BattleForm::bossStrikes(int from, std::initializer_list<int> backWaits, int damage)
{
    // The two steps of 8 bring the boss, 33 wide, up against the god: 440 + 16 + 33 = 489 with the
    // god at 488, and 216 + 16 + 33 = 265 with the god at 264.
    dbossc->setLeft(from);
    dbossc->setLeft(dbossc->left() + 8);
    pause(1000);
    dbossc->setLeft(dbossc->left() + 8);
    pause(2000);
    playCue(QStringLiteral("\\sound\\heiat.wav"));
    reel();
    for (const int wait : backWaits) {
        dbossc->setLeft(dbossc->left() - 8);
        pause(wait);
    }
    talkset1(damageTakenWords(state().battlename, damage), 16, 16);
    // Both go to the fixed home columns given in the constructor, so the steps above need not add
    // up.
    godc->setLeft(488);
    dbossc->setLeft(16);
    hpcheck();
    hpcheck2();
}

// The message of a blow on the boss's hit points; none outside the three stages.
void BattleForm::bossHit(int damage)
{
    const QString boss = bossNameWords(state().stageno);
    if (!boss.isEmpty())
        talkset1(damageDealtWords(boss, damage), 16, 16);
}

// After a blow on the enemy troop: a demon unit's beaten troop is the victory; the boss's fallen troop
// starts the duel. True when the battle is decided.
bool BattleForm::troopBeaten(const Exchange& e)
{
    if (e.decision == Decision::Victory) {
        godwin();
        return true;
    }
    if (e.duelBegins)
        menuform2().get().attackButton->setEnabled(false);
    return false;
}

void BattleForm::recount(std::array<Sprite*, 50>& icons, int soldiers)
{
    hideAll(icons);
    showhei(icons, soldiers);
}

void BattleForm::gattack1()
{
    GameState& g = state();
    const int k = g.battlechara;
    const Exchange e = combat::resolveGodAttack(g, dbossc->shown());
    const QString cue = (k >= 1 && k <= 6) ? cueName(kAttackCue[k]) : QString();
    // The god strikes from 264 instead of its home at 488; bossStrikes() or the last line of this
    // method takes it back.
    godc->setLeft(264);
    cutinFrames(175, 350, 270, srcpic, cue);
    visualpic->hide();

    if (e.duel) {
        bossFlinches();
        bossHit(e.ddamage);
        if (e.decision == Decision::BossVictory) {
            dbossc->hide();
            godwin2();
            return;
        }
        bossStrikes(216, { 2000 }, e.gdamage);
        if (e.decision == Decision::Defeat)
            godlost();
        return;
    }

    troopFlinches();
    if (e.ddamage >= 100)
        losthei2(e.ddamage / 100);
    if (troopBeaten(e))
        return;
    recount(dheic, g.dhei[g.battlemons]);
    for (int i = 0; i < 4; ++i)
        moveIcons(dheic, 16, 0);
    playCue(QStringLiteral("\\sound\\heiat.wav"));
    reel();
    for (int i = 0; i < 4; ++i)
        moveIcons(dheic, -16, 0);
    talkset1(damageTakenWords(g.battlename, e.gdamage), 16, 16);
    hpcheck();
    if (e.decision == Decision::Defeat) {
        godlost();
        return;
    }
    godc->setLeft(488);
}

// ---------------------------------------------------------------------------- special move

void BattleForm::special1()
{
    GameState& g = state();
    const int k = g.battlechara;
    const bool bossBattle = dbossc->shown();
    const Exchange e = combat::resolveSpecial(g, bossBattle);
    // The backdrop is changed and drawn before the cut-in, because maskblit() takes the window's
    // current look as the ground of each frame.
    if (k >= 1 && k <= 6)
        setBackground(QStringLiteral("\\battle\\%1.bmp").arg(QLatin1String(kSpecialBack[k])));
    repaint();
    cutinFrames(320, 200, 260, srcpic2, (k >= 1 && k <= 6) ? cueName(kSpecialCue[k]) : QString());
    const int kind = (g.battlechip >= 1 && g.battlechip <= 900) ? g.mapchip[g.battlechip] : 0;

    if (e.duel) {
        battleback(kind);
        visualpic->hide();
        bossFlinches();
        bossHit(e.ddamage);
        if (e.decision == Decision::BossVictory) {
            dbossc->hide();
            godwin2();
            return;
        }
        hpcheck2();
    } else {
        // No counterblow is played after a special move, unlike in gattack1().
        troopFlinches();
        if (e.ddamage >= 100)
            losthei2(e.ddamage / 100);
        // The battlefield comes back also after a blow too weak to knock an icon away; the game left the
        // cut-in standing for the rest of the battle then.
        battleback(kind);
        visualpic->hide();
        if (troopBeaten(e))
            return;
        recount(dheic, g.dhei[g.battlemons]);
    }
    // One special move per battle; a battle it decides returns before this line.
    menuform2().get().specialButton->setEnabled(false);
}

// ---------------------------------------------------------------------------- potion and the reply

void BattleForm::useitem()
{
    GameState& g = state();
    const Exchange e = combat::resolvePotion(g);
    talkset1(QString(), 16, 16);
    godc->setLeft(godc->left() - 16);
    pause(2000);
    godc->setLeft(godc->left() - 16);
    pause(2000);
    playCue(QStringLiteral("\\sound\\item.wav"));
    talkset1(potionWords(g.battlename), 16, 16);
    // Judged by the hit points before they were cut to the maximum, so a potion that heals more
    // than needed can give another balloon than a plain hpcheck() would.
    hpcheckFor(e.hpBeforeCap);
    if (e.lastPotion)
        menuform2().get().itemButton->setEnabled(false);
    pause(5000);
    godc->setLeft(godc->left() + 16);
    pause(2000);
    godc->setLeft(godc->left() + 16);
    pause(2000);
    replyAnimation(e);
}

void BattleForm::replyAnimation(const Exchange& e)
{
    GameState& g = state();
    switch (e.reply) {
    case Reply::Boss:
        bossStrikes(440, { 1000, 2000 }, e.gdamage);
        break;
    case Reply::Bare: {
        std::array<QPointF, 50> home;
        // The moves add up to 160 + 112 - 64 = 208 pixels, not 0, so the places are kept and put
        // back afterwards.
        for (int i = 0; i < 50; ++i)
            home[std::size_t(i)] = QPointF(dheic[std::size_t(i)]->left(), dheic[std::size_t(i)]->top());
        moveIcons(dheic, 160, 0);
        for (int i = 0; i < 7; ++i)
            moveIcons(dheic, 16, 0);
        playCue(QStringLiteral("\\sound\\heiat.wav"));
        reel();
        for (int i = 0; i < 4; ++i)
            moveIcons(dheic, -16, 0);
        for (int i = 0; i < 50; ++i)
            dheic[std::size_t(i)]->setPos(home[std::size_t(i)].x(), home[std::size_t(i)].y());
        talkset1(damageTakenWords(g.battlename, e.gdamage), 16, 16);
        hpcheck();
        break;
    }
    case Reply::Armed:
        // Seven steps of 16 there and seven back cancel out, so no places need to be kept.
        for (int i = 0; i < 7; ++i)
            moveIcons(dheic, 16, 0);
        playCue(QStringLiteral("\\sound\\heiat.wav"));
        // Here the soldiers take the blow, in the bare case the god itself.
        if (e.gdamage >= 100)
            losthei1(e.gdamage / 100);
        recount(gheic, g.ghei[g.battlechara]);
        for (int i = 0; i < 7; ++i)
            moveIcons(dheic, -16, 0);
        hpcheck();
        break;
    case Reply::None:
        break;
    }
    // Checked after the animation, so that the blow is seen before the defeat is announced.
    if (e.decision == Decision::Defeat)
        godlost();
}

// ---------------------------------------------------------------------------- retreat

void BattleForm::retreat()
{
    GameState& g = state();
    const int k = g.battlechara;
    menuform2().unload();
    allclear();
    playCue(QStringLiteral("\\sound\\back.wav"));
    talkset1(retreatWords(g.battlename), 16, 16);
    // 14 * 16 = 224 pixels takes the god from 488 to 712 and the innermost icon column from 320 to
    // 544, both beyond the width of 540.
    for (int i = 0; i < 14; ++i) {
        godc->setLeft(godc->left() + 16);
        moveIcons(gheic, 16, 0);
    }
    // From here on only the state, the field and local values are used.
    battleform().unload();

    FieldView& f = fieldview();
    const combat::RetreatEnd r = combat::retreatHandOver(g, godPlaces(f));
    if (r.stopGod)
        f.mtimer[std::size_t(k)]->stop();
    putGods(f, r.gods);
    // Last, so that the field runs on only with the gods in their new places.
    f.settimer();
}

// ---------------------------------------------------------------------------- results

void BattleForm::godwin()
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\win.wav"));
    const FieldView& f = fieldview();
    combat::UnitPlaces units;
    for (int i = 0; i <= 9; ++i)
        units[std::size_t(i)] = placeOf(f.mons[std::size_t(i)]);
    const i16 gold = combat::victoryResult(g, units, landmarks(f));
    talkset1(victoryWords(g.battlename, gold), 16, 16);
    decide(Decision::Victory);
}

void BattleForm::godwin2()
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\winb.wav"));
    talkset1(bossVictoryWords(g.battlename), 16, 16);
    combat::bossVictoryResult(g);
    decide(Decision::BossVictory);
    FieldView& f = fieldview();
    // The gods' timers stop already now, while the message still waits for Enter.
    for (int k = 1; k <= 6; ++k)
        f.mtimer[std::size_t(k)]->stop();
}

void BattleForm::godlost()
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\lost.wav"));
    talkset1(defeatWords(g.battlename), 16, 16);
    if (combat::defeatResult(g))
        fieldview().mtimer[std::size_t(g.battlechara)]->stop();
    decide(Decision::Defeat);
}

void BattleForm::decide(Decision d)
{
    // 1 is a victory, 2 a defeat and 3 a victory over the boss; formKeyDown() branches on these,
    // and 0 means undecided.
    m_bresult = d == Decision::Victory ? 1 : d == Decision::Defeat ? 2 : 3;
    // Kept so that formKeyDown() can tell whether a game over came between the result and Enter.
    m_gameoversAtResult = fieldview().gameoverCount();
}

void BattleForm::closeWindows()
{
    // The menu goes first, as it is a child of the battle window.
    menuform2().unload();
    battleform().unload();
}

// Gives the side panel's items 1 to 5 their face 1 again, except the locked ones.
void BattleForm::restoreFaces()
{
    const GameState& g = state();
    for (int k = 1; k <= 5; ++k)
        if (g.menulock[k] == 0)
            fieldview().setSideFace(k, 1);
}

void BattleForm::formKeyDown(int keyCode)
{
    if (keyCode == 13 && m_bresult != 0 && fieldview().gameoverCount() != m_gameoversAtResult) {
        // The castle fell while the result waited: the game-over screen stands, and nothing of the result
        // may move units or restart the field under it.
        m_bresult = 0;
        closeWindows();
        return;
    }
    if (keyCode == 13) {
        switch (m_bresult) {
        case 1: enterAfterVictory(); return;
        case 2: enterAfterDefeat(); return;
        case 3: enterAfterBossVictory(); return;
        default: break;
        }
    }
    // Reached by other keys, and by Enter while no result waits.
    restoreFaces();
}

void BattleForm::enterAfterVictory()
{
    GameState& g = state();
    FieldView& f = fieldview();
    const int m = g.battlemons;
    // Cleared first, so a second Enter cannot hand the same result over again.
    m_bresult = 0;
    const combat::VictoryEnd v = combat::victoryHandOver(g, landmarks(f));
    if (v.onField) {
        // Stopped before the unit is put in its place and started again only if it sets out, so no
        // tick falls in between.
        f.dtimer[std::size_t(m)]->stop();
        putOn(f.mons[std::size_t(m)], v.unit);
        if (v.setsOut)
            f.dtimer[std::size_t(m)]->start();
    }
    if (v.bossOut) {
        // When the field view gives no boss, the appearance and its message are both left out.
        if (Sprite* boss = f.boss()) {
            putOn(boss, v.boss);
            f.talkset4(bossAppearsWords(g.stageno), 12, 12);
        }
    }
    closeWindows();
    f.settimer();
}

void BattleForm::enterAfterDefeat()
{
    FieldView& f = fieldview();
    m_bresult = 0;
    const combat::DefeatEnd d = combat::defeatHandOver(state(), godPlaces(f));
    // A game over returns before settimer(), and the windows are closed before its scene runs.
    if (d.gameOver) {
        closeWindows();
        f.gameover(2);
        return;
    }
    putGods(f, d.gods);
    closeWindows();
    f.settimer();
    restoreFaces();
}

void BattleForm::enterAfterBossVictory()
{
    GameState& g = state();
    FieldView& f = fieldview();
    m_bresult = 0;
    const int scene = combat::bossVictoryHandOver(g);
    closeWindows();
    // The field is stopped before the scene for the next stage or the ending runs; a number other
    // than 2, 3 or 4 runs none.
    f.stoptimer();
    switch (scene) {
    case 2: f.ibent2(); break;
    case 3: f.ibent3(); break;
    case 4: f.ibent4(); break;
    default: break;
    }
    restoreFaces();
}

} // namespace tvr
