// The driver channel's screen part: where a widget, or a rectangle of one,
// is on the screen, the toplevel it lies in, a window's id on the display,
// and which display the kit gives input through.  On X the kit sends input with XTest at the points
// these give, in the server's pixels (a window at scale 2 has twice as many
// as GTK's logical ones).  On Wayland the kit's own keyboard and pointer in
// the compositor's seat give it, at points in a window's surface, which
// the compositor places: GDK's coordinates there put every toplevel at its
// own origin, and a menu or list where it hangs from its window.  What
// differs per toolkit (a window's picture, its frames, a key's click still
// to come, where a list hangs) is gtk2/, gtk3/ or gtk4/screen.cpp.
#include <gtk/gtk.h>

#include <algorithm>

#include "gui/channel/channel.h"

namespace {

GtkWidget* LocatedLast = nullptr;  // while it lives

void NoteLocated(GtkWidget* toplevel) {
  if (LocatedLast) g_object_remove_weak_pointer(G_OBJECT(LocatedLast), (gpointer*)&LocatedLast);
  LocatedLast = toplevel;
  g_object_add_weak_pointer(G_OBJECT(LocatedLast), (gpointer*)&LocatedLast);
}

}  // namespace

GtkWidget* ToplevelLocatedLast() { return LocatedLast; }

const char* InputPath() { return compat::OnX11() ? "x11" : "wayland"; }

bool AreaInWidget(GtkWidget* widget, const GdkRectangle& within, ScreenArea* area) {
  GtkWidget* toplevel = compat::SurfaceWidget(widget);
  if (!toplevel || !gtk_widget_get_mapped(widget) || !OnScreen(toplevel)) return false;
  NoteLocated(toplevel);
  GtkAllocation own, frame;
  gtk_widget_get_allocation(widget, &own);
  gtk_widget_get_allocation(toplevel, &frame);
  GdkRectangle part = within.width < 0 ? GdkRectangle{0, 0, own.width, own.height} : within;
  int x = 0, y = 0;
  if (!compat::TranslatePoint(widget, toplevel, part.x, part.y, &x, &y)) return false;
  // What lies beyond the window's edge is not on screen.
  int left = std::max(x, 0), top = std::max(y, 0);
  int right = std::min(x + part.width, frame.width);
  int bottom = std::min(y + part.height, frame.height);
  if (right <= left || bottom <= top) return false;
  int originX = 0, originY = 0;
  compat::OriginOnScreen(toplevel, &originX, &originY);
  int scale = compat::OnX11() ? compat::ScaleFactor(toplevel) : 1;
  *area = {(originX + left) * scale, (originY + top) * scale, (right - left) * scale,
           (bottom - top) * scale};
  return true;
}

bool AreaOfWidget(GtkWidget* widget, ScreenArea* area) {
  return AreaInWidget(widget, {0, 0, -1, -1}, area);
}

// 0 on Wayland, which has no window ids.
unsigned long DisplayWindowOf(GtkWidget* toplevel) {
  return compat::OnX11() ? compat::XWindowOf(toplevel) : 0;
}
