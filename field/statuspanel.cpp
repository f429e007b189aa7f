#include "field/statuspanel.h"

#include "app/mainform.h"

namespace tvr {

StatusPanel::StatusPanel(MainForm& f)
    : m_f(f)
{
}

void StatusPanel::connectControls()
{
}

void StatusPanel::putstates()
{
}

void StatusPanel::backmap()
{
}

} // namespace tvr
