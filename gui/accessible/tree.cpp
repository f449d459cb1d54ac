// The accessible tree of a window as text, one object a line, for the test
// kit's driver: what assistive technology reads, as ATK gives it.
#include <atk/atk.h>

#include "gui/accessible/accessible.h"

namespace {

// Deeper than any window's widgets go; a tree that loops stops here.
constexpr int MaxDepth = 64;

void AppendQuoted(std::string& out, const char* text) {
  out += '"';
  for (const char* c = text ? text : ""; *c; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  out += '"';
}

void AppendStates(std::string& out, AtkObject* object) {
  out += '[';
  AtkStateSet* states = atk_object_ref_state_set(object);
  bool first = true;
  for (int type = ATK_STATE_INVALID + 1; states && type < ATK_STATE_LAST_DEFINED; ++type) {
    if (!atk_state_set_contains_state(states, AtkStateType(type))) continue;
    if (!first) out += ' ';
    out += atk_state_type_get_name(AtkStateType(type));
    first = false;
  }
  if (states) g_object_unref(states);
  out += ']';
}

struct Walk {
  std::string text;
  int objects = 0;
  bool cut = false;
};

void Describe(AtkObject* object, int depth, Walk& walk) {
  if (walk.objects == MaxTreeObjects || depth > MaxDepth) {
    walk.cut = true;
    return;
  }
  ++walk.objects;
  if (!walk.text.empty()) walk.text += '\n';
  walk.text.append(size_t(2 * depth), ' ');
  walk.text += atk_role_get_name(atk_object_get_role(object));
  walk.text += ' ';
  AppendQuoted(walk.text, atk_object_get_name(object));
  walk.text += ' ';
  AppendQuoted(walk.text, atk_object_get_description(object));
  walk.text += ' ';
  AppendStates(walk.text, object);
  int children = atk_object_get_n_accessible_children(object);
  for (int i = 0; i < children && !walk.cut; ++i)
    if (AtkObject* child = atk_object_ref_accessible_child(object, i)) {
      Describe(child, depth + 1, walk);
      g_object_unref(child);
    }
}

}  // namespace

bool AccessibleTreeReadable() { return AccessibilityLoaded(); }

std::string AccessibleTreeText(GtkWidget* window) {
  Walk walk;
  Describe(gtk_widget_get_accessible(window), 0, walk);
  if (walk.cut)
    walk.text += "\n(" + std::to_string(walk.objects) + " objects shown, the rest left out)";
  return walk.text;
}
