// What the accessible names need of GTK 4, which has no ATK: every widget is
// its own accessible object (a GtkAccessible), always there, whose names
// and relations a screen reader reads over AT-SPI.  GTK 4.8 gives none of
// them back to the program, so the tree is not read in the program.
#include "gui/accessible/accessible.h"

bool AccessibilityLoaded() { return true; }

const char AccessibilityHint[] = "GTK 4's accessible objects are read over AT-SPI";

bool AccessibleTreeReadable() { return false; }

std::string AccessibleTreeText(GtkWidget*) { return ""; }

void NaturalSize(GtkWidget* widget, int* width, int* height) {
  GtkRequisition minimum;
  gtk_widget_get_preferred_size(widget, &minimum, nullptr);
  *width = minimum.width;
  *height = minimum.height;
}

GObject* AccessibleObjectOf(GtkWidget* widget) { return G_OBJECT(widget); }

namespace {

// The widgets inside that take the keyboard focus, not looking into those.
void AddFocusable(GtkWidget* widget, std::vector<GObject*>* found) {
  for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c)) {
    if (gtk_widget_get_focusable(c))
      found->push_back(G_OBJECT(c));
    else
      AddFocusable(c, found);
  }
}

}  // namespace

// Where the widget takes no focus itself (a combo box, a scrolled window),
// each one inside that does: a combo box's text, what a scroller scrolls.
std::vector<GObject*> AccessiblesOf(GtkWidget* handle) {
  std::vector<GObject*> accessibles{G_OBJECT(handle)};
  if (!GTK_IS_WINDOW(handle) && !gtk_widget_get_focusable(handle))
    AddFocusable(handle, &accessibles);
  return accessibles;
}

void SetOwnName(GObject* accessible, const std::string& name) {
  if (name.empty())
    gtk_accessible_reset_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_LABEL);
  else
    gtk_accessible_update_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   name.c_str(), -1);
}

void SetNoName(GObject* accessible) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_LABEL, "", -1);
}

void SetOwnDescription(GObject* accessible, const std::string& description) {
  if (description.empty())
    gtk_accessible_reset_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  else
    gtk_accessible_update_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                   description.c_str(), -1);
}

// GTK 4 has LABELLED_BY alone: AT-SPI's LABEL_FOR is the other end of it.
void RelateToLabel(GObject* accessible, GObject* label, bool related) {
  if (related)
    gtk_accessible_update_relation(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_RELATION_LABELLED_BY,
                                   label, nullptr, -1);
  else
    gtk_accessible_reset_relation(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_RELATION_LABELLED_BY);
}

// GTK 4's accessibility is built in, never loaded later.
void WatchForLateImplementation(void (*)()) {}
