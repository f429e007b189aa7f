// Reaches from the movement library up into the main window: the build must refuse it.
#include "app/mainform.h"
