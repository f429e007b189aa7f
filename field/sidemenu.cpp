#include "field/sidemenu.h"

#include "app/mainform.h"

namespace tvr {

SideMenu::SideMenu(MainForm& f)
    : m_f(f)
{
}

void SideMenu::connectControls()
{
}

} // namespace tvr
