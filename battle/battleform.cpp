#include "battle/battleform.h"

namespace tvr {

FormSlot<BattleForm>& battleform()
{
    static FormSlot<BattleForm> slot;
    return slot;
}

bool battleWindowOpen()
{
    return battleform().loaded();
}

BattleForm::BattleForm()
    : Form(540, 408)
{
}

void BattleForm::setchara(int god, int mons, int chip)
{
    (void)god, (void)mons, (void)chip;
}

void BattleForm::setchara2(int god, int chip)
{
    (void)god, (void)chip;
}

} // namespace tvr
