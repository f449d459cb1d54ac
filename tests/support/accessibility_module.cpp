// GTK 2's accessible objects come from the module GAIL, which GTK loads as
// it starts when GTK_MODULES names it.  A GTK 3 build has
// gtk3/accessibility_module.cpp in its place.
#include <cstdlib>

#include "tests/support/accessibility.h"

void LoadAccessibility() { setenv("GTK_MODULES", "gail", 1); }
