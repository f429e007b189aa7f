// The command window as the slot menu: the slot layout and the save and load of slots 0..3.
#include "commands/menuform.h"

#include "platform/cues.h"
#include "platform/program.h"

namespace tvr {

void MenuForm::setbutton4() {}

void MenuForm::savedata0() {}
void MenuForm::savedata1() {}
void MenuForm::savedata2() {}
void MenuForm::savedata3() {}
void MenuForm::loaddata0() {}
void MenuForm::loaddata1() {}
void MenuForm::loaddata2() {}
void MenuForm::loaddata3() {}

void MenuForm::databuttonClick(int index)
{
    (void)index;
    unloadForm();
}

} // namespace tvr
