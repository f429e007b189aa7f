// The command window's commands that open the god's sub-views: status, resupply and shop.
#include "commands/menuform.h"

namespace tvr {

void MenuForm::command4Click() {}
void MenuForm::command5Click() {}
void MenuForm::command6Click() {}

} // namespace tvr
