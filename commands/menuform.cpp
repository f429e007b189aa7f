/*
 * Builds a god's command menu and runs its sortie, move and close commands. The constructor makes
 * the buttons at fixed places; a layout then shows, moves or disables them, reading the selected
 * god and the gold from the shared game state. A handler plays its cue, unloads the window and
 * passes control to the god selection, to the destination click or back to the running field. The
 * field and town layouts need nowchara set beforehand.
 */
#include "commands/menuform.h"

#include "commands/selectform.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "state/gamestate.h"

#include <QPalette>

namespace tvr {

FormSlot<MenuForm>& menuform()
{
    static FormSlot<MenuForm> slot;
    return slot;
}

MenuForm::MenuForm()
    : Form(104, 145)
{
    // Made before the buttons, so it lies beneath them.
    auto* bg = new Sprite(this, 0, 0, 104, 145);
    bg->setPicture(designPicture(QStringLiteral("menuform"), QSize(104, 145)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto button = [this](int top, const QString& caption, bool shown) {
        auto* b = new AniButton(this, 10, top, 85, 25, caption);
        b->setVisible(shown);
        return b;
    };
    Command3 = button(10, QStringLiteral("移動"), false);
    Command4 = button(35, QStringLiteral("状態"), false);
    Command5 = button(60, QStringLiteral("兵士補給"), false);
    Command6 = button(85, QStringLiteral("購入"), false);
    Command7 = button(110, QStringLiteral("ﾒﾆｭｰの終了"), true);
    Command1 = button(312, QStringLiteral("出陣"), false);
    static const char* const dataCaptions[5] = { "DATA 1", "DATA 2", "DATA 3", "DATA 4", "CANCEL" };
    // Tops run from 160 to 256, below the 145-high form, so these stay out of sight until
    // setbutton4 moves them up.
    for (int i = 0; i < 5; ++i)
        databutton[std::size_t(i)] = button(160 + 24 * i, QString::fromLatin1(dataCaptions[i]), true);

    connect(Command1, &AniButton::pressed, this, &MenuForm::command1Click);
    connect(Command3, &AniButton::pressed, this, &MenuForm::command3Click);
    connect(Command4, &AniButton::pressed, this, &MenuForm::command4Click);
    connect(Command5, &AniButton::pressed, this, &MenuForm::command5Click);
    connect(Command6, &AniButton::pressed, this, &MenuForm::command6Click);
    connect(Command7, &AniButton::pressed, this, &MenuForm::command7Click);
    // Captures i by value, so each button reports its own index: 0 to 3 for a slot, 4 for CANCEL.
    for (int i = 0; i < 5; ++i)
        connect(databutton[std::size_t(i)], &AniButton::pressed, this, [this, i] { databuttonClick(i); });
}

void MenuForm::setpos()
{
    const Form& m = fieldview().form();
    moveTw(m.leftTw() + m.widthTw() / 2 - widthTw() / 2, m.topTw() + m.heightTw() / 2 - heightTw() / 2);
}

// The layouts only show, move and disable: the window starts from its design at every showing. The slot
// buttons stay below the window's edge, dead.
void MenuForm::setbutton1()
{
    Command1->setTopPx(10);
    Command1->show();
    for (AniButton* b : databutton)
        b->setEnabled(false);
}

void MenuForm::setbutton2()
{
    const GameState& g = state();
    Command3->setTopPx(10);
    Command3->show();
    Command4->setTopPx(35);
    Command4->show();
    Command5->setTopPx(60);
    Command5->show();
    // An empty reserve leaves nothing to resupply; the button stays visible but dead.
    if (g.gmhei[g.nowchara] == 0)
        Command5->setEnabled(false);
    for (AniButton* b : databutton)
        b->setEnabled(false);
}

void MenuForm::setbutton3()
{
    setbutton2();
    Command6->setTopPx(85);
    Command6->show();
    // Only exactly zero gold closes the shop; whether the gold covers a purchase is not checked
    // here.
    if (state().ggold == 0)
        Command6->setEnabled(false);
}

AniButton* MenuForm::wayOut() const
{
    // isHidden reads the button's own hide flag, so the answer holds even while the window itself
    // is not on screen.
    return Command7->isHidden() ? databutton[4] : Command7;
}

// 出陣: pick the god to send out of the castle. No way back from here: a god must be picked and sent.
void MenuForm::command1Click()
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    menuform().unload();
    showSelection(QStringLiteral("出陣するキャラを選んで下さい"));
}

// 移動: the selected god becomes the mover and forgets its detour; the field stays paused until the
// destination click.
void MenuForm::command3Click()
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\click.wav"));
    menuform().unload();
    FieldView& m = fieldview();
    m.allclear();
    m.talkset4(QStringLiteral("目的地をクリックして下さい"), 12, 12);
    g.movechara = g.nowchara;
    // Clears the direction kept from an earlier march. No settimer follows, unlike in
    // command7Click, so the paused timers are not restarted here.
    g.gdir[g.nowchara] = 0;
    g.endwait = 1;
}

void MenuForm::command7Click()
{
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    FieldView& m = fieldview();
    m.allclear();
    // Restarts the timers the pause marked; without it the field would stay still after closing.
    m.settimer();
    menuform().unload();
}

} // namespace tvr
