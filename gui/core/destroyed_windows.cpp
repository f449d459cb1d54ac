// The end of a window, which the layer never brings about itself: GTK
// destroys a registered window when another X client destroys its X window
// (`xdotool windowclose`), or when a program destroys it through GTK.  The
// program's rule for the window's CloseEvent runs first, while every widget
// of the window still answers; then the registry forgets the window.  A
// running dialog's X window destroyed by another client is met the same way:
// GTK destroys the dialog, which then answers as cancelled.
#include "gui/core/internal.h"

#include <X11/Xlibint.h>  // Xlib's event queue and error converters

#include <algorithm>
#include <climits>
#include <vector>

namespace {

void OnWindowDestroyed(GtkWidget*, gpointer window) {
  int n = GPOINTER_TO_INT(window);
  OnCloseButton(const_cast<EventSource*>(WindowSource(n)), nullptr);
  ForgetWindow(n);
}

// The dialogs that run now (RunningDialog), innermost last.
std::vector<GtkWidget*> Dialogs;

bool HasXWindow(GtkWidget* toplevel, XID id) { return compat::XWindowOf(toplevel) == id; }

// The layer's toplevel whose X window the X server still names: a window
// realized and not forgotten, or a running dialog; null for none.
GtkWidget* LayerToplevelOf(XID id) {
  for (int n = 1; n <= WindowCount; ++n)
    if (IsOpenWindow(n) && HasXWindow(WindowHandle[n], id)) return WindowHandle[n];
  for (GtkWidget* dialog : Dialogs)
    if (HasXWindow(dialog, id)) return dialog;
  return nullptr;
}

bool IsDestroyedByOther(const XEvent& event) {
  return event.type == DestroyNotify && event.xdestroywindow.event == event.xdestroywindow.window &&
         LayerToplevelOf(event.xdestroywindow.window);
}

// The requests GTK sent after the X server destroyed a layer toplevel and
// before GTK heard of it: from the serial number the server's news carries
// (its last request handled before) to the first request after GTK's own
// destruction, open-ended while that runs.  One for each toplevel destroyed
// so.
struct Requests {
  unsigned long after = 0, before = 0;
  bool Hold(unsigned long serial) const { return after < serial && serial < before; }
};
std::vector<Requests> SentUnaware;

// Told by the X server that another client destroyed one of its X windows,
// GDK warns that the window was "unexpectedly destroyed".  This filter sees
// the news first and destroys the window (or dialog) through GTK, as a
// program would: GDK then takes the news for the answer to its own request.
// GTK's last requests on the vanished X window fail, and their errors are
// ignored.  A window's close rule runs inside the destruction and may end
// the program there (exit() makes requests of its own): the requests are
// held from the start.  No error trap: GTK 3's would take the errors from
// the handler below, and end the program for the earlier ones.
void OnXEvent(const XEvent& event) {
  if (!IsDestroyedByOther(event)) return;
  size_t held = SentUnaware.size();
  SentUnaware.push_back({event.xany.serial, ULONG_MAX});
  compat::DestroyWindow(LayerToplevelOf(event.xdestroywindow.window));
  SentUnaware[held].before = NextRequest(event.xany.display);
}

// Requests sent before GTK heard the news fail too (drawing on the vanished
// X window, or with a picture of it), and GDK would end the program for
// their errors: an error of a request that the server handled after it
// destroyed a layer toplevel, and that GTK sent before it knew, is ignored.
// Xlib may already hold the news in its queue while GDK has not read it.
bool SentWhileUnaware(Display* display, unsigned long serial) {
  for (const Requests& requests : SentUnaware)
    if (requests.Hold(serial)) return true;
  for (const _XQEvent* queued = display->head; queued; queued = queued->next)
    if (IsDestroyedByOther(queued->event) && queued->event.xany.serial < serial) return true;
  return false;
}

// Xlib passes every error through the converter of its code before the
// error handler, whose place GDK takes over and again (GTK 3 for each of
// its error traps, which end the program for an error sent before the
// trap).  These converters, one for every code, keep the errors to ignore
// from the handler.
using ErrorConverter = Bool (*)(Display*, XErrorEvent*, xError*);
ErrorConverter XlibConverters[256];

Bool OnXError(Display* display, XErrorEvent* error, xError* wire) {
  if (SentWhileUnaware(display, error->serial)) return False;  // ignored
  ErrorConverter before = XlibConverters[wire->errorCode];
  return before ? before(display, error, wire) : True;
}

}  // namespace

// Only X has other clients that destroy a program's windows.
void WatchForDestroyedWindows() {
  if (!compat::OnX11()) return;
  compat::WatchXEvents(OnXEvent);
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  for (int code = 0; code < 256; ++code)
    XlibConverters[code] = XESetWireToError(display, code, OnXError);
}

void WatchDialog(GtkWidget* dialog) { Dialogs.push_back(dialog); }

void ForgetDialog(GtkWidget* dialog) {
  Dialogs.erase(std::find(Dialogs.begin(), Dialogs.end(), dialog));
}

void WatchForDestruction(int window) {
  g_signal_connect_data(WindowHandle[window], "destroy", G_CALLBACK(OnWindowDestroyed),
                        GINT_TO_POINTER(window), nullptr, GConnectFlags(0));
}
