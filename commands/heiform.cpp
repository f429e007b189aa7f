/*
 * Lets the player choose a number of groups and hands it to trade::resupply. The window outlives
 * each use, so sethei has to reset it before a showing, while setpos places it against the main
 * window. Every button that changes heicount then calls showCount, which keeps the displayed
 * number and the enabled buttons in step with it. OK and CANCEL both refresh the status panel and
 * hide the window, but only CANCEL also calls the panel's backmap.
 */
#include "commands/heiform.h"

#include "commands/statuspanel.h"
#include "commands/trade.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"

namespace tvr {

// Returns the inner label, so setText on the result changes the number while the border stays out
// of the caller's reach. The border is the inner label's parent: a 25 x 15 box leaves 23 x 13 for
// the number, at (1, 1) within it.
Label* countBox(QWidget* parent, int x, int y, int w, int h)
{
    auto* border = new Label(parent, x, y, w, h);
    border->setBackground(Qt::black);
    auto* box = new Label(border, 1, 1, w - 2, h - 2, QStringLiteral("1"));
    box->setLabelFont(gothicFont(9));
    box->setBackground(Qt::white);
    box->setColor(Qt::black);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

FormSlot<HeiForm>& heiform()
{
    static FormSlot<HeiForm> slot;
    return slot;
}

HeiForm::HeiForm()
    : Form(380, 37)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    // Without this Qt would not paint the palette's grey as the ground of a child widget.
    setAutoFillBackground(true);
    auto* bg = new Sprite(this, 0, 0, 380, 37);
    bg->setPicture(designPicture(QStringLiteral("heiform"), QSize(380, 37)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The caption is 144 pixels wide in the installed font: it stands 3 pixels further left than laid out,
    // so that it fits and a pixel of ground parts it from the count box.
    Label1 = new Label(this, 7, 10, 144, 13, QStringLiteral("何グループ補給しますか？"));
    Label1->setLabelFont(gothicFont(9));
    Label1->setColor(Qt::cyan);
    heibox = countBox(this, 152, 10, 25, 15);
    Command4 = new AniButton(this, 184, 10, 41, 16, QStringLiteral("OK"));
    Command2 = new AniButton(this, 224, 10, 25, 16, QStringLiteral("↓"));
    Command1 = new AniButton(this, 248, 10, 25, 16, QStringLiteral("↑"));
    Command3 = new AniButton(this, 272, 10, 41, 16, QStringLiteral("MAX"));
    Command5 = new AniButton(this, 312, 10, 57, 16, QStringLiteral("CANCEL"));

    connect(Command1, &AniButton::pressed, this, &HeiForm::command1Click);
    connect(Command2, &AniButton::pressed, this, &HeiForm::command2Click);
    connect(Command3, &AniButton::pressed, this, &HeiForm::command3Click);
    connect(Command4, &AniButton::pressed, this, &HeiForm::command4Click);
    connect(Command5, &AniButton::pressed, this, &HeiForm::command5Click);
}

// Works from the main window's current place, so it has to run again once that window has moved.
// With a left edge of 1000, a width of 9000 and an own width of 5700, the result is 1000 + 4500 -
// 2850 = 2650.
void HeiForm::setpos()
{
    const Form& m = fieldview().form();
    moveTw(m.leftTw() + m.widthTw() / 2 - widthTw() / 2, m.topTw() + m.heightTw() / 2 - heightTw() / 2 + 1000);
}

void HeiForm::showCount()
{
    heibox->setText(QString::number(heicount));
    const trade::HeiButtons b = trade::heiButtons(state(), heicount);
    Command1->setEnabled(b.up);
    Command2->setEnabled(b.down);
    Command3->setEnabled(b.max);
}

// The count of the last showing would otherwise still stand here. The other three buttons get
// their state from showCount.
void HeiForm::sethei()
{
    heicount = 1;
    showCount();
    Command4->setEnabled(true);
    Command5->setEnabled(true);
}

void HeiForm::command1Click() // ↑
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    heicount += 1;
    showCount();
}

void HeiForm::command2Click() // ↓
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    heicount -= 1;
    showCount();
}

void HeiForm::command3Click() // MAX
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    // Replaces the count outright, whatever the arrows had reached.
    heicount = trade::heilimit(state());
    showCount();
}

void HeiForm::command4Click() // OK
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\ok.wav"));
    // The amount is read back from the label, not from heicount, so a change of the count that
    // skipped showCount would resupply the old number.
    trade::resupply(g, heibox->text().toInt());
    statuspanel().putstates(g.nowchara);
    hideForm();
    // The panel stays up and is left with Enter on the main window.
    fieldview().form().activateWindow();
}

void HeiForm::command5Click() // CANCEL
{
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    statuspanel().putstates(state().nowchara);
    hideForm();
    statuspanel().backmap();
}

} // namespace tvr
