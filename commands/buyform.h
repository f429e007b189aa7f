// The purchase window of the shop: how many potions or groups of soldiers to buy, and their cost. Unloaded
// when it closes, so every purchase starts from its design. Label1 heads the count with "個数/費用" (count /
// cost) for potions or "グループ数/費用" (groups / cost) for soldiers.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "state/int16.h"

namespace tvr {

class BuyForm : public Form {
    Q_OBJECT
public:
    BuyForm();

    // Prepares the window for potions (bmode 1) or soldiers (bmode 2) and shows it modally; returns when
    // it has closed.
    void setform(const i16& bmode);

    int mode = 0;
    int itemcount = 1; // potions chosen
    int buycount = 1;  // groups of soldiers chosen

    Label* Label1 = nullptr;
    Label* buybox = nullptr;  // the count
    Label* Label2 = nullptr;
    Label* goldbox = nullptr; // the cost of the count
    AniButton* Command1 = nullptr; // ↑
    AniButton* Command2 = nullptr; // ↓
    AniButton* Command4 = nullptr; // OK
    AniButton* Command5 = nullptr; // CANCEL

protected:
    void closeRequested() override { Command5->click(); }

private:
    void command1Click();
    void command2Click();
    void command4Click();
    void command5Click();
    int& count() { return mode == 1 ? itemcount : buycount; }
    void showCount();
    void backToShop();
};

FormSlot<BuyForm>& buyform();

} // namespace tvr
