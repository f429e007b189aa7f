// The battle window: opened over the field by a contact, fought from its command menu.
#pragma once

#include "platform/form.h"

namespace tvr {

class BattleForm : public Form {
    Q_OBJECT
public:
    BattleForm();

    // Opens a battle of god `god` against demon unit `mons` (0..9) on cell `chip`, or against the stage's
    // boss; returns once the battle is decided.
    void setchara(int god, int mons, int chip);
    void setchara2(int god, int chip);
};

FormSlot<BattleForm>& battleform();

// While a battle window exists the main window's map and side panel take no input.
bool battleWindowOpen();

} // namespace tvr
