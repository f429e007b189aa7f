// A header named without its folder is looked up beside the including file first, so a rules file could reach
// the window library that shares its folder: the checks must refuse it.
#include "battleform.h"
