// What the accessible names need of GTK 2 (accessible.h's toolkit part):
// whether GAIL is loaded, and a widget's natural size.
#include <atk/atk.h>

#include "gui/accessible/accessible.h"

// Without GAIL, ATK's registry gives every widget type its placeholder
// factory, whose objects nobody reads.
bool AccessibilityLoaded() {
  AtkObjectFactory* factory = atk_registry_get_factory(atk_get_default_registry(), GTK_TYPE_WIDGET);
  return factory && !ATK_IS_NO_OP_OBJECT_FACTORY(factory);
}

const char AccessibilityHint[] = "start the program with GTK_MODULES=gail";

void NaturalSize(GtkWidget* widget, int* width, int* height) {
  GtkRequisition requisition;
  gtk_widget_size_request(widget, &requisition);
  *width = requisition.width;
  *height = requisition.height;
}
