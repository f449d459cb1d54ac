// fenster-demo: takes no arguments; ends with status 0 when its main window
// is closed.
#include "app/demo.h"
#include "gui/gui.h"

int main() {
  StartDemo();
  RunMainLoop();
  return 0;
}
