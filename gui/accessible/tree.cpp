// The accessible tree of a window as text, one object a line, for the test
// kit's driver: what assistive technology reads, as ATK gives it
// (tree_text.h writes the lines).
#include <atk/atk.h>

#include <memory>

#include "gui/accessible/accessible.h"
#include "gui/accessible/tree_text.h"

namespace {

using fenster::accessible::TreeEntry;

// An accessible object held for as long as the walk needs it.
using Held = std::shared_ptr<AtkObject>;

Held Hold(AtkObject* taken) { return Held(taken, [](AtkObject* o) { if (o) g_object_unref(o); }); }

std::vector<std::string> StatesOf(AtkObject* object) {
  std::vector<std::string> names;
  AtkStateSet* states = atk_object_ref_state_set(object);
  for (int type = ATK_STATE_INVALID + 1; states && type < ATK_STATE_LAST_DEFINED; ++type)
    if (atk_state_set_contains_state(states, AtkStateType(type)))
      names.push_back(atk_state_type_get_name(AtkStateType(type)));
  if (states) g_object_unref(states);
  return names;
}

TreeEntry Describe(const Held& object) {
  const char* name = atk_object_get_name(object.get());
  const char* description = atk_object_get_description(object.get());
  return {atk_role_get_name(atk_object_get_role(object.get())), name ? name : "",
          description ? description : "", StatesOf(object.get())};
}

}  // namespace

bool AccessibleTreeReadable() { return AccessibilityLoaded(); }

std::string AccessibleTreeText(GtkWidget* window) {
  AtkObject* root = gtk_widget_get_accessible(window);
  return fenster::accessible::TreeText<Held>(
      Hold(ATK_OBJECT(g_object_ref(root))), Describe,
      [](const Held& o) { return atk_object_get_n_accessible_children(o.get()); },
      [](const Held& o, int i) { return Hold(atk_object_ref_accessible_child(o.get(), i)); });
}
