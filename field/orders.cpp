#include "field/orders.h"

#include "app/mainform.h"

namespace tvr {

Orders::Orders(MainForm& f)
    : m_f(f)
{
}

void Orders::connectControls()
{
}

} // namespace tvr
