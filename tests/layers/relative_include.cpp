// Reaches past the movement library's include folder by the path from the including file: the checks must
// refuse it, though the compiler finds the header.
#include "../field/stage.h"
