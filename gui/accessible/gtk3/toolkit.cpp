// What the accessible names need of GTK 3 (accessible.h's toolkit part):
// GTK 3's accessible objects are its own, always there, and a widget's
// natural size is its preferred minimum, as GtkFixed gives it.
#include <atk/atk.h>

#include "gui/accessible/accessible.h"

bool AccessibilityLoaded() { return true; }

const char AccessibilityHint[] = "";

void NaturalSize(GtkWidget* widget, int* width, int* height) {
  GtkRequisition minimum;
  gtk_widget_get_preferred_size(widget, &minimum, nullptr);
  *width = minimum.width;
  *height = minimum.height;
}
