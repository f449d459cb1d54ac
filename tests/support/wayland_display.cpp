// The tests' round trip and connection on GTK 3 and GTK 4, which run on X
// and on Wayland.
// Before X11's headers, whose macros (None, Bool) break GoogleTest's.
#include "tests/support/gtk_driving.h"
#include "tests/support/toolkit.h"

#include <gtk/gtk.h>
#if GTK_MAJOR_VERSION >= 4
#include <gdk/wayland/gdkwayland.h>
#else
#include <gdk/gdkwayland.h>
#endif

#include "gui/core/gtk_compat.h"  // GDK's X11 calls, as each toolkit names them

// On Wayland, gdk_display_sync's blocking round trip can wait for ever for
// an answer that GDK's own event source, prepared to read, holds back after
// a dialog's loop: the round trip's answer is taken in GTK's loop instead.
void SyncWithDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_WAYLAND_DISPLAY(display)) return gdk_display_sync(display);
  static const wl_callback_listener done = {[](void* answered, wl_callback* callback, uint32_t) {
    *static_cast<bool*>(answered) = true;
    wl_callback_destroy(callback);
  }};
  bool* answered = new bool(false);  // leaked when no answer comes, as the callback is
  wl_callback_add_listener(wl_display_sync(gdk_wayland_display_get_wl_display(display)), &done,
                           answered);
  gdk_display_flush(display);
  if (RunUntil([answered] { return *answered; })) delete answered;
}

int DisplayConnectionDescriptor() {
  GdkDisplay* display = gdk_display_get_default();
  if (GDK_IS_WAYLAND_DISPLAY(display))
    return wl_display_get_fd(gdk_wayland_display_get_wl_display(display));
  return ConnectionNumber(GDK_DISPLAY_XDISPLAY(display));
}
