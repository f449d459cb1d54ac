// What the X server knows about a program's windows, read through Xlib: the
// titled top-level windows, their place and size, their properties and
// their pixels.  Waits poll with a bound.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "drive/close_request.h"

struct WindowInfo {
  Window id = 0;
  std::string title;  // _NET_WM_NAME (UTF-8), else WM_NAME
  bool viewable = false;
  int x = 0, y = 0, width = 0, height = 0;  // on the root window
};

// Every child of the root window that has a title.
std::vector<WindowInfo> TitledWindows(Display* x);
// The viewable window with exactly this title, waiting up to timeoutMs; 0 if none.
Window WaitForWindow(Display* x, const std::string& title, int timeoutMs);
// Waits until no viewable window has this title.
bool WaitForWindowGone(Display* x, const std::string& title, int timeoutMs);
WindowInfo Describe(Display* x, Window w);
// Width, height, then pixels of _NET_WM_ICON; empty without an icon.
std::vector<unsigned long> IconProperty(Display* x, Window w);
// The window a dialog says it belongs to (WM_TRANSIENT_FOR), 0 if none.
Window TransientFor(Display* x, Window w);
// The window manager's close request, as the kit sends it.
using fenster::drive::SendCloseRequest;

// RGB of every pixel of a rectangle of the window, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;  // 0xRRGGBB
  unsigned At(int px, int py) const { return rgb[py * width + px]; }
};
Picture Grab(Display* x, Window w, int left, int top, int width, int height);
