// What the accessible names need of GTK 4, which has no ATK: every widget is
// its own accessible object (a GtkAccessible), always there, whose names
// and relations a screen reader reads over AT-SPI.  GTK 4.8 gives none of
// them back to the program, so the tree is not read in the program.
//
// GTK 4.8 makes a name of the object's LABEL and the names of its
// LABELLED_BY labels, one after the other: a button that GTK relates to its
// own label reads "OK OK", a list named "Listen 2" after its frame "Listen"
// would read "Listen 2 Listen".  So the layer keeps the name and the label it
// gives on the object, and hands GTK one of them: the relation where the
// label says the name, else the name alone.
#include "gui/accessible/accessible.h"
#include "gui/accessible/naming.h"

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

constexpr char NameKey[] = "fenster-accessible-name";    // the layer's name, while it gives one
constexpr char LabelKey[] = "fenster-accessible-label";  // the label it relates, while it does

// The object GTK presents for the widget: GTK 4 leaves some parts out of
// the accessible tree (an entry's text, role NONE), their widget stands
// for them.
GObject* Presented(GtkWidget* widget) {
  while (gtk_widget_get_parent(widget) &&
         gtk_accessible_get_accessible_role(GTK_ACCESSIBLE(widget)) == GTK_ACCESSIBLE_ROLE_NONE)
    widget = gtk_widget_get_parent(widget);
  return G_OBJECT(widget);
}

// The widgets inside that take the keyboard focus, not looking into those.
void AddFocusable(GtkWidget* widget, std::vector<GObject*>* found) {
  for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c)) {
    if (gtk_widget_get_focusable(c))
      found->push_back(Presented(c));
    else
      AddFocusable(c, found);
  }
}

// What a label shows, as GTK names it.
std::string TextOf(GObject* label) {
  return GTK_IS_LABEL(label) ? fenster::accessible::Trimmed(gtk_label_get_text(GTK_LABEL(label)))
                             : "";
}

// Hands GTK the name or the relation that the object keeps (see above).
void Apply(GObject* object) {
  auto* name = static_cast<const char*>(g_object_get_data(object, NameKey));
  auto* held = static_cast<GWeakRef*>(g_object_get_data(object, LabelKey));
  GObject* label = held ? static_cast<GObject*>(g_weak_ref_get(held)) : nullptr;
  GtkAccessible* accessible = GTK_ACCESSIBLE(object);
  if (label && (!name || TextOf(label) == name)) {
    gtk_accessible_reset_property(accessible, GTK_ACCESSIBLE_PROPERTY_LABEL);
    gtk_accessible_update_relation(accessible, GTK_ACCESSIBLE_RELATION_LABELLED_BY, label,
                                   nullptr, -1);
    g_object_unref(label);
    return;
  }
  if (label) g_object_unref(label);
  // No label of the layer's: GTK's own relation goes too (a button's to its label).
  gtk_accessible_reset_relation(accessible, GTK_ACCESSIBLE_RELATION_LABELLED_BY);
  if (name)
    gtk_accessible_update_property(accessible, GTK_ACCESSIBLE_PROPERTY_LABEL, name, -1);
  else
    gtk_accessible_reset_property(accessible, GTK_ACCESSIBLE_PROPERTY_LABEL);
}

// The label is held weakly: it may go before the object.
void KeepLabel(GObject* object, GObject* label) {
  if (!label) {
    g_object_set_data(object, LabelKey, nullptr);
    return;
  }
  GWeakRef* held = g_new0(GWeakRef, 1);
  g_weak_ref_init(held, label);
  g_object_set_data_full(object, LabelKey, held, [](gpointer data) {
    g_weak_ref_clear(static_cast<GWeakRef*>(data));
    g_free(data);
  });
}

void KeepName(GObject* object, const std::string& name) {
  if (name.empty())
    g_object_set_data(object, NameKey, nullptr);
  else
    g_object_set_data_full(object, NameKey, g_strdup(name.c_str()), g_free);
}

// The first label inside the widget, depth first.
GtkWidget* LabelInside(GtkWidget* widget) {
  for (GtkWidget* c = gtk_widget_get_first_child(widget); c; c = gtk_widget_get_next_sibling(c)) {
    if (GTK_IS_LABEL(c)) return c;
    if (GtkWidget* found = LabelInside(c)) return found;
  }
  return nullptr;
}

// A button or check box without a name of the layer's is named by the
// caption it shows, once (GTK 4.8 names a button by its caption twice,
// and a check box not at all), anew when the caption changes.
void NameByCaption(GtkWidget* button) {
  if (g_object_get_data(G_OBJECT(button), NameKey)) return;
  GtkWidget* label = LabelInside(button);
  std::string caption = label ? TextOf(G_OBJECT(label)) : "";
  gtk_accessible_reset_relation(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_RELATION_LABELLED_BY);
  if (caption.empty())
    gtk_accessible_reset_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_LABEL);
  else
    gtk_accessible_update_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   caption.c_str(), -1);
}

void OnCaptionChanged(GObject*, GParamSpec*, gpointer button) {
  NameByCaption(GTK_WIDGET(button));
}

constexpr char CaptionWatchedKey[] = "fenster-accessible-caption-watched";

}  // namespace

// Where the widget takes no focus itself (a combo box, a scrolled window),
// each one inside that does: a combo box's text, what a scroller scrolls.
std::vector<GObject*> AccessiblesOf(GtkWidget* handle) {
  std::vector<GObject*> accessibles{G_OBJECT(handle)};
  if (!GTK_IS_WINDOW(handle) && !gtk_widget_get_focusable(handle))
    AddFocusable(handle, &accessibles);
  return accessibles;
}

// A tree view's column headers are GTK's buttons, which it leaves unnamed:
// each is named by its column's title.
void NameColumnHeaders(GtkTreeView* view) {
  for (int i = 0, n = int(gtk_tree_view_get_n_columns(view)); i < n; ++i)
    if (GtkWidget* header = gtk_tree_view_column_get_button(gtk_tree_view_get_column(view, i)))
      NameAsShown(header);
}

void SetOwnName(GObject* accessible, const std::string& name) {
  if (GTK_IS_TREE_VIEW(accessible)) NameColumnHeaders(GTK_TREE_VIEW(accessible));
  KeepName(accessible, name);
  Apply(accessible);
  if (name.empty() && g_object_get_data(accessible, CaptionWatchedKey))
    NameByCaption(GTK_WIDGET(accessible));
}

void SetNoName(GObject* accessible) {
  KeepName(accessible, "");
  gtk_accessible_update_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_LABEL, "", -1);
}

void SetOwnDescription(GObject* accessible, const std::string& description) {
  if (description.empty())
    gtk_accessible_reset_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  else
    gtk_accessible_update_property(GTK_ACCESSIBLE(accessible), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                   description.c_str(), -1);
}

// GTK 4 has LABELLED_BY alone: AT-SPI's LABEL_FOR, the other end of it, is
// not given.
void RelateToLabel(GObject* accessible, GObject* label, bool related) {
  KeepLabel(accessible, related ? label : nullptr);
  Apply(accessible);
}

void NameAsShown(GtkWidget* handle) {
  if (!GTK_IS_BUTTON(handle) && !GTK_IS_CHECK_BUTTON(handle)) return;
  if (!g_object_get_data(G_OBJECT(handle), CaptionWatchedKey)) {
    g_object_set_data(G_OBJECT(handle), CaptionWatchedKey, GINT_TO_POINTER(1));
    g_signal_connect_after(handle, "notify::label", G_CALLBACK(OnCaptionChanged), handle);
    if (GtkWidget* label = LabelInside(handle))
      g_signal_connect_object(label, "notify::label", G_CALLBACK(OnCaptionChanged), handle,
                              G_CONNECT_AFTER);
  }
  NameByCaption(handle);
}

// GTK 4's accessibility is built in, never loaded later.
void WatchForLateImplementation(void (*)()) {}
