// GTK 3 makes its accessible objects itself: there is nothing to load.  In
// accessibility_module.cpp's place.
#include "tests/support/accessibility.h"

void LoadAccessibility() {}
