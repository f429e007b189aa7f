// The command window's commands that open the god's sub-views: status, resupply and shop. Each runs inside
// the press handler of the command window it unloads, so the windows it opens nest in that handler.
#include "commands/menuform.h"

#include "commands/heiform.h"
#include "commands/shopform.h"
#include "commands/statuspanel.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "state/gamestate.h"

namespace tvr {

namespace {

// 状態 and the first steps of 兵士補給 and 購入: lock the side menu, close the command window and put the
// god's status panel in the map's place. The field stays paused all the while.
void openStatus()
{
    GameState& g = state();
    FieldView& m = fieldview();
    playCue(QStringLiteral("\\sound\\click.wav"));
    for (int item = 1; item <= 5; ++item) {
        g.menulock[item] = 1;
        m.setSideFace(item, 3);
    }
    menuform().unload();
    g.backwait = 1;
    statuspanel().putstates(g.nowchara);
    // The panel is left with Enter on the main window, so the keys go there once the menu is gone.
    m.form().activateWindow();
}

} // namespace

void MenuForm::command4Click()
{
    openStatus();
}

void MenuForm::command5Click()
{
    openStatus();
    HeiForm& hei = heiform().get();
    hei.setpos();
    hei.sethei();
    hei.showModal();
}

void MenuForm::command6Click()
{
    openStatus();
    ShopForm& shop = shopform().get();
    shop.setpos();
    shop.showModal();
}

} // namespace tvr
