// The end of the X connection under the program (the X server ended, or
// another client had it closed with XKillClient): the program cannot go on.
// GTK 2 says why and ends it; GTK 3 ends it with status 1 and says nothing.
// The layer says why on both, in its own line, and ends the program at once:
// Xlib calls this handler with the connection broken, and anything the exit
// handlers asked of X would come back here.
#include "gui/core/internal.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int OnLostXServer(Display* display) {
  int error = errno;
  std::fflush(stdout);  // the program's last lines still reach their reader
  std::string cause =
      error && error != EAGAIN ? std::string(" (") + std::strerror(error) + ")" : "";
  std::fprintf(stderr, "fenster-gui: X server: the connection to %s is lost%s: status 1\n",
               DisplayString(display), cause.c_str());
  _exit(1);
}

}  // namespace

// After GDK has opened the display, which installs its own handler.
void WatchForLostXServer() {
  if (compat::OnX11()) XSetIOErrorHandler(OnLostXServer);
}
