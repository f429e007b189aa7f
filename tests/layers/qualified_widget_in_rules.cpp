// A widget in a rules library by Qt's module-qualified name, which the Qt include root lets through: the checks
// must refuse it, though the compiler finds the header.
#include "battle/combat.h"
#include <QtWidgets/QWidget>
