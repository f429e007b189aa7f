/*
 * Lets the player pick one god from those marked in charahere and acts on the pick. showSelection
 * fills, places and shows the window modally; a click on an icon unloads it and then, by
 * selectmode, either opens that god's command menu inside the click handler or arms destination
 * mode, which a later click on the field completes.
 */
#include "commands/selectform.h"

#include "commands/menuform.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "state/gamestate.h"

namespace tvr {

FormSlot<SelectForm>& selectform()
{
    static FormSlot<SelectForm> slot;
    return slot;
}

SelectForm::SelectForm()
    : Form(212, 52)
{
    auto* bg = new Sprite(this, 0, 0, 212, 52);
    bg->setPicture(designPicture(QStringLiteral("selectform"), QSize(212, 52)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int k = 1; k <= 6; ++k) {
        // The same picture as the god's image on the field map.
        auto* s = new Sprite(this, 10 + 32 * (k - 1), 10);
        s->setPicture(designPicture(QStringLiteral("%1_1").arg(QLatin1String(godKey[std::size_t(k)]))));
        s->hide();
        connect(s, &Sprite::clicked, this, [this, k] { selclick(k); });
        icon[std::size_t(k)] = s;
    }
}

void SelectForm::setpos()
{
    const Form& m = fieldview().form();
    // Centred on the main window, in twips: a main window at 3000, 6000 wide, puts a 3180 wide
    // form at 3000 + 3000 - 1590 = 4410.
    moveTw(m.leftTw() + m.widthTw() / 2 - widthTw() / 2, m.topTw() + m.heightTw() / 2 - heightTw() / 2);
}

void SelectForm::setchara()
{
    const GameState& g = state();
    for (int k = 1; k <= 6; ++k)
        icon[std::size_t(k)]->setVisible(g.charahere[k] == 1);
}

void showSelection(const QString& prompt)
{
    fieldview().talkset4(prompt, 12, 12);
    SelectForm& sel = selectform().get();
    sel.setchara();
    sel.setpos();
    sel.showModal();
}

MenuForm& godMenu(int k)
{
    // The status, resupply and shop commands read nowchara, so it is set before the menu can be
    // shown.
    state().nowchara = i16(k);
    fieldview().visualset1(QLatin1String(godKey[std::size_t(k)]));
    MenuForm& menu = menuform().get();
    if (ontown(k))
        menu.setbutton3();
    else
        menu.setbutton2();
    menu.setpos();
    return menu;
}

void SelectForm::selclick(int k)
{
    GameState& g = state();
    FieldView& m = fieldview();
    playCue(QStringLiteral("\\sound\\click.wav"));
    selectform().unload();
    // The mode holds for one pick; it is cleared before the menu opens because showModal returns
    // only once that menu has closed.
    if (g.selectmode == 1) {
        // The god click paused the field already; its prompt stays until something replaces it.
        g.selectmode = 0;
        godMenu(k).showModal();
    } else {
        // Sent out of the castle: the god stays hidden inside until its destination is clicked.
        m.visualset1(QLatin1String(godKey[std::size_t(k)]));
        m.talkset4(QStringLiteral("目的地をクリックして下さい"), 12, 12);
        g.movechara = i16(k);
        // From here Orders::taken hands the next field click to destclick, which sends the god
        // named in movechara.
        g.endwait = 1;
    }
}

} // namespace tvr
