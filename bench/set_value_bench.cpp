// SetWidgetValue on a label against GTK's own gtk_label_set_text: 10 000
// calls each with the counter's texts "1".."10000" (ASCII, so the same bytes
// in ISO-8859-15 and UTF-8), on a shown label of a private Xvfb display.
// Prints the best time of several rounds and the ratio (goal: at most 1.1).
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "drive/private_display.h"
#include "gui/gui.h"

void EventProcedure() {}
void TickProcedure() {}

namespace {

constexpr int Calls = 10000;
constexpr int Rounds = 25;

void DrainEvents() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

// Seconds for one batch of calls; GTK's pending work (the resizes the calls
// queued) is done after the clock stops, the same for both contenders.
template <typename F>
double TimeBatch(F call) {
  double start = ProcessorSeconds();
  for (int i = 0; i < Calls; ++i) call(i);
  double seconds = ProcessorSeconds() - start;
  DrainEvents();
  return seconds;
}

}  // namespace

int main() {
  fenster::drive::PrivateDisplay display;
  if (!display.StartForThisProcess()) return 1;

  int window = OpenWindow(-1, -1, 300, 100, "Messung");
  int label = AddLabel(window, 10, 10, 200, 30, "0");
  ShowWindow(window);
  DrainEvents();
  GtkLabel* gtkLabel = GTK_LABEL(WidgetHandle[window][label]);

  std::vector<std::string> texts;
  for (int i = 1; i <= Calls; ++i) texts.push_back(std::to_string(i));

  double layer = 1e9, direct = 1e9;
  for (int round = 0; round < Rounds; ++round) {
    // Alternate who goes first, so neither profits from a warm start.
    auto viaLayer = [&] {
      layer = std::min(layer, TimeBatch([&](int i) { SetWidgetValue(window, label, texts[i]); }));
    };
    auto viaGtk = [&] {
      direct = std::min(direct,
                        TimeBatch([&](int i) { gtk_label_set_text(gtkLabel, texts[i].c_str()); }));
    };
    if (round % 2) {
      viaLayer();
      viaGtk();
    } else {
      viaGtk();
      viaLayer();
    }
  }
  std::printf("%d calls, best of %d rounds\n", Calls, Rounds);
  std::printf("SetWidgetValue      %8.2f ms\n", layer * 1e3);
  std::printf("gtk_label_set_text  %8.2f ms\n", direct * 1e3);
  std::printf("ratio               %8.3f\n", layer / direct);
  HideWindow(window);
  display.Stop();
  return 0;
}
