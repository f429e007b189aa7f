// The command window: the castle, field and town menus of a god, and (with its slot buttons) the slot
// menu of saving and loading. It is unloaded by every command, so each showing starts from its design.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <functional>

namespace tvr {

class MenuForm : public Form {
    Q_OBJECT
public:
    MenuForm();

    // Layouts: castle menu, field menu, town menu; the slot menu.
    void setbutton1();
    void setbutton2();
    void setbutton3();
    void setbutton4();
    void setpos();

    // Saving to and loading from slots 0..3.
    void savedata0();
    void savedata1();
    void savedata2();
    void savedata3();
    void loaddata0();
    void loaddata1();
    void loaddata2();
    void loaddata3();

    AniButton* Command1 = nullptr; // 出陣 (sortie: send a god out of the castle)
    AniButton* Command3 = nullptr; // 移動 (move: click a destination next)
    AniButton* Command4 = nullptr; // 状態 (status: the status panel)
    AniButton* Command5 = nullptr; // 兵士補給 (resupply soldiers: reserve into the troop)
    AniButton* Command6 = nullptr; // 購入 (buy: the town's shop)
    AniButton* Command7 = nullptr; // ﾒﾆｭｰの終了 (close the menu)
    std::array<AniButton*, 5> databutton {}; // DATA 1..4, CANCEL

protected:
    // Closing the window is ﾒﾆｭｰの終了, or CANCEL in the slot menu, which has no ﾒﾆｭｰの終了.
    void closeRequested() override { (Command7->shown() ? Command7 : databutton[4])->click(); }

private:
    // Press handlers.
    void command1Click();
    void command3Click();
    void command4Click();
    void command5Click();
    void command6Click();
    void command7Click();
    void databuttonClick(int index);
};

FormSlot<MenuForm>& menuform();

// What the slot menu's CANCEL opens again when the slot menu came from the title screen's load (the main
// window puts the title screen here).
void setTitleScreen(std::function<void()> show);

} // namespace tvr
