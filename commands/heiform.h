// The troop resupply window: moves reserve soldiers of the selected god into its troop, in groups of 100,
// up to the troop's capacity of gcarry hundred. Only hidden between showings, so it keeps its values. Its
// prompt Label1 asks "何グループ補給しますか？" (how many groups to resupply?).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace tvr {

class HeiForm : public Form {
    Q_OBJECT
public:
    HeiForm();

    // Centred across the main window, 1000 twips below its centre.
    void setpos();
    // Prepares the counts and buttons for the selected god nowchara.
    void sethei();

    int heicount = 1; // groups chosen; the room left in the troop is trade::heiroom

    Label* Label1 = nullptr;
    Label* heibox = nullptr;     // the count
    AniButton* Command1 = nullptr; // ↑
    AniButton* Command2 = nullptr; // ↓
    AniButton* Command3 = nullptr; // MAX
    AniButton* Command4 = nullptr; // OK
    AniButton* Command5 = nullptr; // CANCEL

protected:
    void closeRequested() override { Command5->click(); }

private:
    void command1Click();
    void command2Click();
    void command3Click();
    void command4Click();
    void command5Click();
    // The count and the buttons that keep it within what fits and what the reserve holds.
    void showCount();
};

FormSlot<HeiForm>& heiform();

// A count shown black on white inside a one-pixel black border, "1" at first: the resupply window's and the
// purchase window's.
Label* countBox(QWidget* parent, int x, int y, int w, int h);

} // namespace tvr
