// The shop of a town: potions or reserve soldiers for the party's gold, or leave. Only hidden between
// showings, so it keeps its place.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace tvr {

class ShopForm : public Form {
    Q_OBJECT
public:
    ShopForm();

    // Over the right part of the status panel: 3315 and 180 twips inside the main window's corner.
    void setpos();

    AniButton* Command1 = nullptr; // 回復薬 (potion)
    AniButton* Command2 = nullptr; // 兵士 (soldiers: for the reserve, in groups of 100)
    AniButton* Command3 = nullptr; // 店を出る (leave the shop)

protected:
    void closeRequested() override { Command3->click(); }

private:
    void command1Click();
    void command2Click();
    void command3Click();
    void choose(int mode);
};

FormSlot<ShopForm>& shopform();

} // namespace tvr
