// One click's way through the layer against GTK's own emission of the same
// signal: gtk_button_clicked on a layer button (the dispatch fills the event
// variables, calls an empty EventProcedure and clears them) and on a plain
// GtkButton whose "clicked" goes to a handler that does nothing.  The
// registry is full, 50 windows of 196 buttons, and the button clicked is the
// last one of the last window.  Batches of 10 000 clicks alternate A B A B on
// a private Xvfb display; prints the medians and their ratio (goal: at most
// 1.2).
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "drive/private_display.h"
#include "gui/core/gtk_compat.h"
#include "gui/gui.h"

namespace {

bool checking = false;  // only while the set-up checks the dispatch
int seenWindow = 0, seenWidget = 0;

}  // namespace

void EventProcedure() {
  if (!checking) return;
  seenWindow = EventWindow;
  seenWidget = EventWidget;
}
void TickProcedure() {}

namespace {

constexpr int WidgetsPerWindow = 196;
constexpr int Clicks = 10000;
constexpr int Rounds = 21;

void Nothing(GtkButton*, gpointer) {}

// Processor seconds of this process, so that load on the machine does not
// count.
double ProcessorSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

double ClickBatch(GtkButton* button) {
  double start = ProcessorSeconds();
  for (int i = 0; i < Clicks; ++i) compat::PressButton(GTK_WIDGET(button));
  return ProcessorSeconds() - start;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  fenster::drive::PrivateDisplay display;
  if (!display.StartForThisProcess()) return 1;

  int window = 0, button = 0;
  for (int w = 1; w <= MaxWindows; ++w) {
    window = OpenWindow(-1, -1, 300, 100, "Messung");
    for (int i = 1; i <= WidgetsPerWindow; ++i)
      button = AddButton(window, 0, 0, 20, 20, "x", "", NoPicture);
  }
  GtkButton* layerButton = GTK_BUTTON(WidgetHandle[window][button]);
  GtkWidget* plain = gtk_button_new_with_label("x");
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), plain, 0, 0);
  g_signal_connect(plain, "clicked", G_CALLBACK(Nothing), nullptr);
  GtkButton* plainButton = GTK_BUTTON(plain);

  checking = true;
  compat::PressButton(GTK_WIDGET(layerButton));
  checking = false;
  if (seenWindow != window || seenWidget != button) {
    std::fprintf(stderr, "the click reached %d/%d, not %d/%d\n", seenWindow, seenWidget, window,
                 button);
    return 1;
  }

  std::vector<double> layer, gtk;
  for (int round = 0; round < Rounds; ++round) {
    // Alternate who goes first, so neither profits from a warm start.
    if (round % 2) {
      layer.push_back(ClickBatch(layerButton));
      gtk.push_back(ClickBatch(plainButton));
    } else {
      gtk.push_back(ClickBatch(plainButton));
      layer.push_back(ClickBatch(layerButton));
    }
  }
  double a = Median(layer), b = Median(gtk);
  std::printf("%d windows x %d widgets; %d clicks per batch, medians of %d batches each\n",
              MaxWindows, WidgetsPerWindow, Clicks, Rounds);
  std::printf("layer's dispatch      %8.1f ns per click\n", a / Clicks * 1e9);
  std::printf("GTK to a no-op        %8.1f ns per click\n", b / Clicks * 1e9);
  std::printf("ratio                 %8.3f\n", a / b);
  display.Stop();
  return 0;
}
