// The application's two procedures for a program that leaves one out: each
// does nothing.  They are weak and in a source of their own, so the linker
// takes them only when the program defines no procedure of that name, and a
// program's own always wins.
#include "gui/gui.h"

__attribute__((weak)) void EventProcedure() {}
__attribute__((weak)) void TickProcedure() {}
