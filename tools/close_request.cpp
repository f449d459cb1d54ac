// fenster-close-request: asks a window to close as a window manager does,
// for scripts (xdotool has no command for it):
//   build/tools/fenster-close-request WINDOW-ID
// A window id that the X server does not know ends it with an X error.
#include <cstdio>
#include <cstdlib>

#include "tools/display/x_windows.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  SendCloseRequest(display, std::strtoul(argv[1], nullptr, 0));
  XCloseDisplay(display);  // waits for the server's answer, an error included
  return 0;
}
