#include "tools/display/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(int timeoutMs) {
  return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The length 1024 counts 32-bit units, so at most 4096 bytes are read and a longer text is cut. A
// missing property or one of another type gives an empty string, which TitleOf takes as its cue to
// fall back.
std::string TextProperty(Display* x, Window w, Atom property, Atom type) {
  Atom actualType;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(x, w, property, 0, 1024, False, type, &actualType, &format, &count,
                         &remaining, &data) == Success &&
      data) {
    if (actualType == type && format == 8) text.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return text;
}

std::string TitleOf(Display* x, Window w) {
  std::string title = TextProperty(x, w, XInternAtom(x, "_NET_WM_NAME", False),
                                   XInternAtom(x, "UTF8_STRING", False));
  if (title.empty()) title = TextProperty(x, w, XA_WM_NAME, XA_STRING);
  return title;
}

}  // namespace

WindowInfo Describe(Display* x, Window w) {
  WindowInfo info;
  info.id = w;
  info.title = TitleOf(x, w);
  XWindowAttributes a;
  if (XGetWindowAttributes(x, w, &a)) {
    info.viewable = a.map_state == IsViewable;
    Window child;
    // Translating the window's own origin gives root coordinates; a.x and a.y are relative to the
    // parent, which may be a window manager's frame.
    XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &info.x, &info.y, &child);
    info.width = a.width;
    info.height = a.height;
  }
  return info;
}

std::vector<WindowInfo> TitledWindows(Display* x) {
  std::vector<WindowInfo> found;
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  XSync(x, False);
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    WindowInfo info = Describe(x, children[i]);
    if (!info.title.empty()) found.push_back(info);
  }
  if (children) XFree(children);
  return found;
}

Window WaitForWindow(Display* x, const std::string& title, int timeoutMs) {
  auto deadline = Deadline(timeoutMs);
  // The deadline is checked after the look and the pause, so even a timeout of 0 gets one look.
  do {
    for (const WindowInfo& w : TitledWindows(x))
      if (w.viewable && w.title == title) return w.id;
    Pause(10);
  } while (Clock::now() < deadline);
  return 0;
}

bool WaitForWindowGone(Display* x, const std::string& title, int timeoutMs) {
  auto deadline = Deadline(timeoutMs);
  do {
    bool seen = false;
    // Several windows may share the title, and one viewable match keeps the wait going; an
    // unmapped window counts as gone.
    for (const WindowInfo& w : TitledWindows(x)) seen |= w.viewable && w.title == title;
    if (!seen) return true;
    Pause(10);
  } while (Clock::now() < deadline);
  return false;
}

std::vector<unsigned long> IconProperty(Display* x, Window w) {
  Atom actualType;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_ICON", False), 0, 1 << 20, False,
                         XA_CARDINAL, &actualType, &format, &count, &remaining, &data) == Success &&
      data) {
    // Xlib hands 32-bit items to the client as (sign-extended) longs.
    if (format == 32) {
      auto* items = reinterpret_cast<long*>(data);
      // Where long has 64 bits, 0xFF000000 can arrive as 0xFFFFFFFFFF000000; the mask restores the
      // 32-bit value.
      for (unsigned long i = 0; i < count; ++i) values.push_back(items[i] & 0xFFFFFFFFul);
    }
    XFree(data);
  }
  return values;
}

Window TransientFor(Display* x, Window w) {
  Window owner = 0;
  return XGetTransientForHint(x, w, &owner) ? owner : 0;
}

Picture Grab(Display* x, Window w, int left, int top, int width, int height) {
  Picture picture;
  XImage* image = XGetImage(x, w, left, top, width, height, AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = width;
  picture.height = height;
  // Picture::At relies on this row order: at width 100, pixel (3, 2) is item 203.
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px)
      picture.rgb.push_back(static_cast<unsigned>(XGetPixel(image, px, py) & 0xFFFFFF));
  XDestroyImage(image);
  return picture;
}
