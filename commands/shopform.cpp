/*
 * Runs the menu window of a town's shop. Both goods buttons go through choose, which hides the
 * window and passes the shop mode to the buy form, while the leave button refreshes the status
 * panel and returns to the map through StatusPanel::backmap.
 */
#include "commands/shopform.h"

#include "commands/buyform.h"
#include "commands/statuspanel.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "state/gamestate.h"

namespace tvr {

FormSlot<ShopForm>& shopform()
{
    static FormSlot<ShopForm> slot;
    return slot;
}

ShopForm::ShopForm()
    : Form(105, 145)
{
    auto* bg = new Sprite(this, 0, 0, 105, 145);
    bg->setPicture(designPicture(QStringLiteral("shopform"), QSize(105, 145)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);
    Command1 = new AniButton(this, 10, 10, 85, 25, QStringLiteral("回復薬"));
    Command2 = new AniButton(this, 10, 35, 85, 25, QStringLiteral("兵士"));
    Command3 = new AniButton(this, 10, 110, 85, 25, QStringLiteral("店を出る"));
    connect(Command1, &AniButton::pressed, this, &ShopForm::command1Click);
    connect(Command2, &AniButton::pressed, this, &ShopForm::command2Click);
    connect(Command3, &AniButton::pressed, this, &ShopForm::command3Click);
}

void ShopForm::setpos()
{
    const Form& m = fieldview().form();
    // At 15 twips to the pixel this is 221 pixels right and 12 down.
    moveTw(m.leftTw() + 3315, m.topTw() + 180);
}

void ShopForm::choose(int mode)
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\click.wav"));
    hideForm();
    g.shopmode = i16(mode);
    buyform().get().setform(g.shopmode);
}

void ShopForm::command1Click() // 回復薬
{
    choose(1);
}

void ShopForm::command2Click() // 兵士
{
    choose(2);
}

void ShopForm::command3Click() // 店を出る
{
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    statuspanel().putstates(state().nowchara);
    // Hidden before backmap, which opens the god's command menu modally and returns only when that
    // closes; the shop would otherwise stay up all that time.
    hideForm();
    statuspanel().backmap();
}

} // namespace tvr
