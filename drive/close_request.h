// The close request a window manager sends a window (WM_PROTOCOLS,
// WM_DELETE_WINDOW), as its close button does.  A private Xvfb runs no
// window manager: the kit and the tests send it themselves.
#pragma once

#include <X11/Xlib.h>

namespace fenster::drive {

void SendCloseRequest(Display* x, Window w);

}  // namespace fenster::drive
