// What the channel reads of a window or widget the same way on either
// toolkit: whether a window is on screen, and the caption a widget shows.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"
#include "gui/core/kinds.h"

bool OnScreen(GtkWidget* toplevel) { return compat::MappedByDisplay(toplevel); }

// A window's title; a widget's caption as its kind's row tells it.
std::optional<std::string> CaptionShown(int window, int widget) {
  if (widget == 0) {
    const char* title = gtk_window_get_title(GTK_WINDOW(WindowHandle[window]));
    return title ? title : "";
  }
  const KindBehaviour* kind = BehaviourOf(window, widget);
  if (!kind || !kind->shown.caption) return std::nullopt;
  return kind->shown.caption(GivenOutWidget(window, widget));
}
