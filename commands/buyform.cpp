/*
 * Runs one purchase as a modal dialogue: setform picks the goods and resets the count, the arrows
 * step it by one, and OK or CANCEL ends it through backToShop. After every change showCount
 * rewrites the figures and enables or disables the arrows. That is what keeps the count in range,
 * since the click handlers check nothing themselves. Prices, limits and the booking itself come
 * from trade.
 */
#include "commands/buyform.h"

#include "commands/heiform.h"
#include "commands/shopform.h"
#include "commands/statuspanel.h"
#include "commands/trade.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"

namespace tvr {

FormSlot<BuyForm>& buyform()
{
    static FormSlot<BuyForm> slot;
    return slot;
}

BuyForm::BuyForm()
    : Form(380, 37)
{
    // Made before the labels and buttons, so that these siblings stack above the picture.
    auto* bg = new Sprite(this, 0, 0, 380, 37);
    bg->setPicture(designPicture(QStringLiteral("buyform"), QSize(380, 37)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 = new Label(this, 10, 10, 103, 13);
    Label1->setLabelFont(gothicFont(9));
    Label1->setColor(Qt::cyan);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    buybox = countBox(this, 120, 10, 25, 15);
    Label2 = new Label(this, 152, 10, 9, 17, QStringLiteral("/"));
    Label2->setLabelFont(gothicFont(9));
    Label2->setColor(Qt::cyan);
    goldbox = new Label(this, 160, 10, 57, 17);
    goldbox->setLabelFont(gothicFont(9));
    goldbox->setColor(Qt::white);
    goldbox->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Command4 = new AniButton(this, 224, 10, 41, 16, QStringLiteral("OK"));
    Command2 = new AniButton(this, 264, 10, 25, 16, QStringLiteral("↓"));
    Command1 = new AniButton(this, 288, 10, 25, 16, QStringLiteral("↑"));
    Command5 = new AniButton(this, 312, 10, 57, 16, QStringLiteral("CANCEL"));
    connect(Command1, &AniButton::pressed, this, &BuyForm::command1Click);
    connect(Command2, &AniButton::pressed, this, &BuyForm::command2Click);
    connect(Command4, &AniButton::pressed, this, &BuyForm::command4Click);
    connect(Command5, &AniButton::pressed, this, &BuyForm::command5Click);

    // No placement step: the window always opens at this place on the screen.
    moveTw(2925, 2970);
}

// Each arrow is enabled by testing the step it would make: at a count of 3, ↑ needs 4 to fit and ↓
// leads to 2. At 1, ↓ is off, so the count cannot reach 0.
void BuyForm::showCount()
{
    buybox->setText(QString::number(count()));
    goldbox->setText(QString::number(count() * trade::price(mode)));
    Command1->setEnabled(trade::fits(state(), mode, count() + 1));
    Command2->setEnabled(count() > 1);
}

void BuyForm::setform(const i16& bmode)
{
    // count() treats every mode except 1 as soldiers, so other values are turned away before
    // anything changes or shows.
    if (bmode != 1 && bmode != 2)
        return;
    mode = bmode;
    // Needs the new mode, which decides the counter that count() refers to.
    count() = 1;
    Label1->setText(mode == 1 ? QStringLiteral("個数/費用") : QStringLiteral("グループ数/費用"));
    showCount();
    // OK is decided here only: one unit affordable at the opening.
    Command4->setEnabled(trade::fits(state(), mode, 1));
    showModal();
}

void BuyForm::command1Click() // ↑
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    count() += 1;
    showCount();
}

void BuyForm::command2Click() // ↓
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    count() -= 1;
    showCount();
}

void BuyForm::command4Click() // OK
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\cash.wav"));
    trade::purchase(g, mode, count());
    // Comes after the purchase, so that the panel is filled from the changed state.
    statuspanel().putstates(g.nowchara);
    backToShop();
}

void BuyForm::command5Click() // CANCEL
{
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    statuspanel().putstates(state().nowchara);
    backToShop();
}

void BuyForm::backToShop()
{
    // Mode and count must have been used by now; nothing after the unload touches a member.
    buyform().unload();
    // The shop is shown again where it stood; this showing lasts until the player leaves the shop.
    shopform().get().showModal();
}

} // namespace tvr
