#include "commands/buyform.h"

#include "commands/heiform.h"
#include "commands/shopform.h"
#include "commands/statuspanel.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"

#include <algorithm>

namespace tvr {

namespace {

constexpr int kMaxPotions = 4; // what a god can carry, and the icons the status panel has

// Potions the god holds as the shop counts them: a saved game may carry a number outside 0 to 4.
int potionsHeld(const GameState& g)
{
    return std::clamp(int(g.gitem[g.nowchara]), 0, kMaxPotions);
}

} // namespace

FormSlot<BuyForm>& buyform()
{
    static FormSlot<BuyForm> slot;
    return slot;
}

BuyForm::BuyForm()
    : Form(380, 37)
{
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

int BuyForm::price(int mode)
{
    return mode == 1 ? 1000 : 100;
}

bool BuyForm::fits(int n) const
{
    const GameState& g = state();
    if (n < 1 || g.ggold < 1LL * n * price(mode))
        return false;
    if (mode == 1)
        return potionsHeld(g) + n <= kMaxPotions;
    // The reserve is a 16-bit number: the count stops where the soldiers would no longer fit in it.
    return g.gmhei[g.nowchara] + 100LL * n <= kI16Max;
}

void BuyForm::showCount()
{
    buybox->setText(QString::number(count()));
    goldbox->setText(QString::number(count() * price(mode)));
}

void BuyForm::setform(const i16& bmode)
{
    if (bmode != 1 && bmode != 2)
        return;
    mode = bmode;
    count() = 1;
    Label1->setText(mode == 1 ? QStringLiteral("個数/費用") : QStringLiteral("グループ数/費用"));
    showCount();
    Command1->setEnabled(fits(2));
    Command2->setEnabled(false);
    Command4->setEnabled(fits(1));
    showModal();
}

void BuyForm::command1Click() // ↑
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    count() += 1;
    showCount();
    Command1->setEnabled(fits(count() + 1));
    Command2->setEnabled(true);
}

void BuyForm::command2Click() // ↓
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    count() -= 1;
    showCount();
    if (count() <= 1)
        Command2->setEnabled(false);
    Command1->setEnabled(true);
}

void BuyForm::command4Click() // OK
{
    GameState& g = state();
    const int k = g.nowchara;
    playCue(QStringLiteral("\\sound\\cash.wav"));
    int bought = count();
    if (mode == 1) {
        g.gitem[k] = i16(potionsHeld(g) + bought);
    } else {
        // Only whole groups that still fit in the reserve are bought, and only they are paid for.
        bought = std::clamp(int((kI16Max - g.gmhei[k]) / 100), 0, bought);
        g.gmhei[k] = sat16(g.gmhei[k] + 100LL * bought);
    }
    g.ggold = sat16(g.ggold - 1LL * bought * price(mode));
    statuspanel().putstates(k);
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
    buyform().unload();
    // The shop is shown again where it stood; this showing lasts until the player leaves the shop.
    shopform().get().showModal();
}

} // namespace tvr
