// Texts held while a dispatch runs, and where they land (held_texts.h).
#include "gui/core/held_texts.h"

#include <cstdint>
#include <vector>

namespace {

struct HeldText {
  int window, widget;
  ValueSetter set;
  std::string value;
};

int DispatchDepth = 0;
bool Landing = false;        // texts set while they land are held too, and land after them
std::vector<HeldText> Held;  // one per widget, in the order first held
// 1 + the widget's place in Held, 0 for none.  Zeroed memory, which the
// kernel maps only where a window's row is written.
uint32_t HeldAt[MaxWindows + 1][MaxWidgets + 1];

// A source that is ready while texts are held and lands them: of the
// highest priority, it runs before every other source of a loop's
// iteration, in whatever loop iterates.
gboolean IsReady(GSource*, gint* timeout) {
  *timeout = -1;
  return !Held.empty();
}
gboolean HasHeld(GSource*) { return !Held.empty(); }
gboolean Land(GSource*, GSourceFunc, gpointer) {
  LandHeldTexts();
  return G_SOURCE_CONTINUE;
}
GSourceFuncs LandingSource = {IsReady, HasHeld, Land, nullptr, nullptr, nullptr};

// Once, at the first text held: a program that never holds one has no
// source.
void LandInEveryLoop() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  GSource* source = g_source_new(&LandingSource, sizeof(GSource));
  g_source_set_priority(source, G_MININT);
  g_source_set_name(source, "fenster-gui held texts");
  g_source_attach(source, nullptr);
  g_source_unref(source);
}

}  // namespace

Dispatching::Dispatching() { ++DispatchDepth; }

Dispatching::~Dispatching() {
  --DispatchDepth;
  LandHeldTexts();
}

void HoldText(int window, int widget, GtkWidget* handle, const std::string& value,
              ValueSetter set) {
  if (DispatchDepth == 0 && !Landing) {
    set(window, widget, handle, value);
    return;
  }
  if (uint32_t at = HeldAt[window][widget]) {
    Held[at - 1].value = value;
    Held[at - 1].set = set;
    return;
  }
  LandInEveryLoop();
  Held.push_back({window, widget, set, value});
  HeldAt[window][widget] = uint32_t(Held.size());
}

// Held grows while a handler holds texts: nothing of it is kept by
// reference across a setter's call.
void LandHeldTexts() {
  if (Landing || Held.empty()) return;  // the pass under way lands them
  Landing = true;
  for (size_t k = 0; k < Held.size(); ++k) {
    int window = Held[k].window, widget = Held[k].widget;
    ValueSetter set = Held[k].set;
    std::string value = std::move(Held[k].value);
    HeldAt[window][widget] = 0;
    // A window that GTK destroyed meanwhile has no widget left to take it.
    if (GtkWidget* handle = GivenOutWidget(window, widget)) set(window, widget, handle, value);
  }
  Held.clear();
  Landing = false;
}

void LandHeldText(int window, int widget) {
  if (window >= 1 && window <= MaxWindows && widget >= 1 && widget <= MaxWidgets &&
      HeldAt[window][widget])
    LandHeldTexts();
}
