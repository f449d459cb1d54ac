/*
 * Turns ATK's and GTK's answers into plain strings, flags and lists that a test can compare. The
 * readers take an AtkObject, which AccessibleOf gets from a widget; the window helpers take an
 * index into WindowHandle and drive the toplevel found there.
 */
#include "tests/support/accessibility.h"

#include "gui/gui.h"
#include "tests/support/gtk_driving.h"

AtkObject* AccessibleOf(GtkWidget* widget) { return gtk_widget_get_accessible(widget); }

std::string NameOf(AtkObject* object) {
  const char* name = atk_object_get_name(object);
  return name ? name : "";
}

std::string DescriptionOf(AtkObject* object) {
  const char* description = atk_object_get_description(object);
  return description ? description : "";
}

std::string KeyBindingOf(AtkObject* object) {
  // Index 0 is valid only once the object is known to implement AtkAction and to have an action.
  if (!ATK_IS_ACTION(object) || atk_action_get_n_actions(ATK_ACTION(object)) < 1) return "";
  const char* binding = atk_action_get_keybinding(ATK_ACTION(object), 0);
  return binding ? binding : "";
}

bool HasState(AtkObject* object, AtkStateType state) {
  // The caller owns a reference to this set, hence the unref below.
  AtkStateSet* states = atk_object_ref_state_set(object);
  bool has = states && atk_state_set_contains_state(states, state);
  if (states) g_object_unref(states);
  return has;
}

std::vector<AtkObject*> RelationTargets(AtkObject* object, AtkRelationType type) {
  std::vector<AtkObject*> targets;
  AtkRelationSet* relations = atk_object_ref_relation_set(object);
  if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type)) {
    GPtrArray* array = atk_relation_get_target(relation);
    // The array belongs to the relation, so its pointers are copied before the set is released;
    // they carry no reference.
    for (guint i = 0; i < array->len; ++i)
      targets.push_back(ATK_OBJECT(g_ptr_array_index(array, i)));
  }
  g_object_unref(relations);
  return targets;
}

bool ActivateWindow(int window) {
  GtkWindow* toplevel = GTK_WINDOW(WindowHandle[window]);
  gtk_window_present(toplevel);
  return RunUntil([toplevel] { return gtk_window_is_active(toplevel); });
}

// The move-focus signal is what GtkWindow binds Tab and Ctrl+Tab to.
std::vector<GtkWidget*> TabChain(int window) {
  GtkWindow* toplevel = GTK_WINDOW(WindowHandle[window]);
  gtk_window_set_focus(toplevel, nullptr);
  std::vector<GtkWidget*> chain;
  // The bound ends a walk that cycles without meeting the first widget again.
  for (int step = 0; step <= MaxWidgets * 4; ++step) {
    g_signal_emit_by_name(toplevel, "move-focus", GTK_DIR_TAB_FORWARD);
    GtkWidget* focus = gtk_window_get_focus(toplevel);
    // Focus moving A, B, C, A yields A, B, C.
    if (!focus || (!chain.empty() && focus == chain.front())) break;
    chain.push_back(focus);
  }
  return chain;
}
