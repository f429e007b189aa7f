// A widget in a rules library: the build must refuse it.
#include "battle/combat.h"
#include <QWidget>
