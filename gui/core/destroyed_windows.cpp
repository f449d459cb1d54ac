// The end of a window, which the layer never brings about itself: GTK
// destroys a registered window when another X client destroys its X window
// (`xdotool windowclose`), or when a program destroys it through GTK.  The
// program's rule for the window's CloseEvent runs first, while every widget
// of the window still answers; then the registry forgets the window.
#include "gui/core/internal.h"

#include <gdk/gdkx.h>

namespace {

void OnWindowDestroyed(GtkWidget*, gpointer window) {
  int n = GPOINTER_TO_INT(window);
  OnCloseButton(const_cast<EventSource*>(WindowSource(n)), nullptr);
  ForgetWindow(n);
}

// The X windows of the layer's windows that another client destroyed.
XID LostXWindow[MaxWindows + 1];

GdkWindow* XWindowOf(int window) {
  return IsOpenWindow(window) ? gtk_widget_get_window(WindowHandle[window]) : nullptr;
}

// Told by the X server that another client destroyed one of its X windows,
// GDK warns that the window was "unexpectedly destroyed".  This filter sees
// the news first and destroys the window through GTK, as a program would:
// GDK then takes the news for the answer to its own request.  GTK's last
// requests on the vanished X window fail, and their errors are ignored.
GdkFilterReturn OnXEvent(GdkXEvent* native, GdkEvent*, gpointer) {
  const XEvent* event = static_cast<const XEvent*>(native);
  if (event->type != DestroyNotify || event->xdestroywindow.event != event->xdestroywindow.window)
    return GDK_FILTER_CONTINUE;
  for (int n = 1; n <= WindowCount; ++n) {
    GdkWindow* own = XWindowOf(n);
    if (!own || GDK_WINDOW_XID(own) != event->xdestroywindow.window) continue;
    LostXWindow[n] = event->xdestroywindow.window;
    gdk_error_trap_push();
    gtk_widget_destroy(WindowHandle[n]);
    gdk_flush();
    gdk_error_trap_pop();
    break;
  }
  return GDK_FILTER_CONTINUE;
}

// Requests sent before the news arrived fail too, and GDK would end the
// program for their errors.  A layer window's X window can only be missing
// when another client destroyed it: its errors are ignored, all others go
// to GDK.
XErrorHandler GdkErrorHandler;

bool IsLayerXWindow(XID id) {
  for (int n = 1; n <= WindowCount; ++n) {
    GdkWindow* own = XWindowOf(n);
    if (LostXWindow[n] == id || (own && GDK_WINDOW_XID(own) == id)) return true;
  }
  return false;
}

int OnXError(Display* display, XErrorEvent* error) {
  bool missing = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (missing && IsLayerXWindow(error->resourceid)) return 0;
  return GdkErrorHandler ? GdkErrorHandler(display, error) : 0;
}

}  // namespace

void WatchForDestroyedWindows() {
  gdk_window_add_filter(nullptr, OnXEvent, nullptr);
  GdkErrorHandler = XSetErrorHandler(OnXError);
}

void WatchForDestruction(int window) {
  g_signal_connect_data(WindowHandle[window], "destroy", G_CALLBACK(OnWindowDestroyed),
                        GINT_TO_POINTER(window), nullptr, GConnectFlags(0));
}
