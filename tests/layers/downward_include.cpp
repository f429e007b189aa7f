// What the movement library may use: it must compile with the same flags as the two refusals.
#include "fieldview/fieldview.h"
#include "movement/movement.h"
