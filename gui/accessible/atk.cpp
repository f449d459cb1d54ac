// The accessible names handed to ATK, the accessible objects of GTK 2
// (GAIL's) and GTK 3 (GTK's own): accessible.h's calls for the names, which
// both toolkits' lists take.  GTK 4's are gtk4/toolkit.cpp.
#include <atk/atk.h>

#include "gui/accessible/accessible.h"

namespace {

AtkObject* Atk(GObject* object) { return ATK_OBJECT(object); }

// The accessibles of the widgets inside that take the keyboard focus, the
// widget's own parts among them (a combo box's arrow button), not looking
// into those.
void AddFocusable(GtkWidget* child, gpointer accessibles) {
  auto* found = static_cast<std::vector<GObject*>*>(accessibles);
  if (gtk_widget_get_can_focus(child))
    found->push_back(AccessibleObjectOf(child));
  else if (GTK_IS_CONTAINER(child))
    gtk_container_forall(GTK_CONTAINER(child), AddFocusable, found);
}

// ATK takes no empty name or description: taking the object's own text
// away hands it back to the toolkit's (the caption, the tooltip), which it
// gives while the object holds none of its own.
void ClearOwn(AtkObject* object, gchar** own, const char* property) {
  if (!*own) return;
  g_free(*own);
  *own = nullptr;
  g_object_notify(G_OBJECT(object), property);
}

// A module that GTK loads (its "gtk-modules" setting) is loaded in the
// setting's own notification, before this one.
void OnModulesChanged(GObject*, GParamSpec*, gpointer loaded) {
  reinterpret_cast<void (*)()>(loaded)();
}

}  // namespace

GObject* AccessibleObjectOf(GtkWidget* widget) {
  return G_OBJECT(gtk_widget_get_accessible(widget));
}

// What a scrolled window scrolls takes the focus from it (GTK 3's scrolled
// window can take the focus, but hands it on); where the widget takes no
// focus itself, each one inside that does (a combo box's field, and on GTK 3
// its arrow button too).
std::vector<GObject*> AccessiblesOf(GtkWidget* handle) {
  std::vector<GObject*> accessibles{AccessibleObjectOf(handle)};
  if (GTK_IS_WINDOW(handle)) return accessibles;
  GtkWidget* scrolled =
      GTK_IS_SCROLLED_WINDOW(handle) ? gtk_bin_get_child(GTK_BIN(handle)) : nullptr;
  if (scrolled && gtk_widget_get_can_focus(scrolled))
    accessibles.push_back(AccessibleObjectOf(scrolled));
  else if (!gtk_widget_get_can_focus(handle) && GTK_IS_CONTAINER(handle))
    gtk_container_forall(GTK_CONTAINER(handle), AddFocusable, &accessibles);
  return accessibles;
}

void SetOwnName(GObject* accessible, const std::string& name) {
  AtkObject* object = Atk(accessible);
  if (name.empty())
    ClearOwn(object, &object->name, "accessible-name");
  else if (!object->name || name != object->name)
    atk_object_set_name(object, name.c_str());
}

// "" is ATK's own name then.
void SetNoName(GObject* accessible) {
  AtkObject* object = Atk(accessible);
  if (!object->name || *object->name) atk_object_set_name(object, "");
}

void SetOwnDescription(GObject* accessible, const std::string& description) {
  AtkObject* object = Atk(accessible);
  if (description.empty())
    ClearOwn(object, &object->description, "accessible-description");
  else if (!object->description || description != object->description)
    atk_object_set_description(object, description.c_str());
}

void RelateToLabel(GObject* accessible, GObject* label, bool related) {
  if (related) {
    atk_object_add_relationship(Atk(accessible), ATK_RELATION_LABELLED_BY, Atk(label));
    atk_object_add_relationship(Atk(label), ATK_RELATION_LABEL_FOR, Atk(accessible));
  } else {
    atk_object_remove_relationship(Atk(accessible), ATK_RELATION_LABELLED_BY, Atk(label));
    atk_object_remove_relationship(Atk(label), ATK_RELATION_LABEL_FOR, Atk(accessible));
  }
}

void NameAsShown(GtkWidget*) {}  // ATK names it by its caption

void WatchForLateImplementation(void (*loaded)()) {
  g_signal_connect(gtk_settings_get_default(), "notify::gtk-modules", G_CALLBACK(OnModulesChanged),
                   reinterpret_cast<gpointer>(loaded));
}
