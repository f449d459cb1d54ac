// A text block's value through the layer against GTK's own calls on the same
// shown text view: SetWidgetValue against gtk_text_buffer_set_text and
// GetWidgetValue against gtk_text_buffer_get_text, on 1, 4 and 16 MiB of
// German prose, first with the program's texts in ISO-8859-15 (the layer
// converts them), then in UTF-8 (they pass as they are).  GTK's calls get
// the text in UTF-8, as a program written on GTK would hold it.
//
// The contenders take turns, the first of each round alternating; each
// figure is the median of the rounds in processor time, and the ratio is
// layer / GTK (goals: at most 1.1 for SetWidgetValue, 1.5 for GetWidgetValue
// in ISO-8859-15).  GetWidgetValue is held against gtk_text_buffer_get_text
// of the visible text, and ("hidden too") of all of it, the copy it asks GTK
// for itself, so that the second ratio is what the conversion costs.  The text view's layout, which
// GTK does after the call returns, is done after the clock stops, the same for both.
//
//   bench-text_block_bench [ROUNDS]   (default 9)
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/german_prose.h"
#include "bench/measure.h"
#include "drive/private_display.h"
#include "gui/gui.h"

void EventProcedure() {}
void TickProcedure() {}

namespace {

void DrainEvents() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

// Seconds of one call; what it hands back is released, and GTK's pending
// work done, after the clock stops.
template <typename Call>
double TimeCall(Call call) {
  double start = ProcessorSeconds();
  auto result = call();
  double seconds = ProcessorSeconds() - start;
  result.Release();
  DrainEvents();
  return seconds;
}

struct Nothing {
  void Release() {}
};
struct LayerText {
  std::string text;
  void Release() { std::string().swap(text); }
};
struct GtkCopy {
  gchar* text;
  void Release() { g_free(text); }
};

// Prints the medians of the layer's call and GTK's, taking turns.
template <typename Layer, typename Gtk>
void Compare(int rounds, const char* encoding, size_t mib, const char* call, Layer viaLayer,
             Gtk viaGtk) {
  auto [layer, gtk] = MedianSeconds(
      rounds, [&] { return TimeCall(viaLayer); }, [&] { return TimeCall(viaGtk); });
  std::printf("%-8s %4zu  %-14s %10.2f %10.2f %8.3f\n", encoding, mib, call, layer * 1e3, gtk * 1e3,
              layer / gtk);
}

std::string ToUtf8(const std::string& latin9) {
  gchar* out = g_convert(latin9.c_str(), -1, "UTF-8", "ISO-8859-15", nullptr, nullptr, nullptr);
  std::string utf8 = out;
  g_free(out);
  return utf8;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  fenster::drive::PrivateDisplay display;
  if (!display.StartForThisProcess()) return 1;

  int window = OpenWindow(-1, -1, 600, 400, "Messung");
  int block = AddTextBlock(window, 10, 10, 560, 360, "");
  ShowWindow(window);
  DrainEvents();
  GtkTextBuffer* buffer = GTK_TEXT_BUFFER(WidgetAux[window][block]);

  // GTK's copy of the visible text, and of all of it, hidden characters
  // included: the copy the layer asks for where no tag can hide any.
  auto gtkGet = [&](gboolean hiddenToo) {
    GtkTextIter start, end;
    gtk_text_buffer_get_start_iter(buffer, &start);
    gtk_text_buffer_get_end_iter(buffer, &end);
    return GtkCopy{gtk_text_buffer_get_text(buffer, &start, &end, hiddenToo)};
  };

  std::printf("median of %d rounds, processor time\n", rounds);
  std::printf("%-8s %4s  %-14s %10s %10s %8s\n", "texts", "MiB", "call", "layer ms", "GTK ms",
              "ratio");
  for (const char* encoding : {EncodingIso8859, EncodingUtf8}) {
    SetTextEncoding(encoding);
    bool iso = std::string(encoding) == EncodingIso8859;
    for (size_t mib : {1, 4, 16}) {
      std::string latin9 = GermanProse(mib << 20);
      std::string utf8 = ToUtf8(latin9);
      const std::string& programText = iso ? latin9 : utf8;

      Compare(
          rounds, encoding, mib, "SetWidgetValue",
          [&] {
            SetWidgetValue(window, block, programText);
            return Nothing{};
          },
          [&] {
            gtk_text_buffer_set_text(buffer, utf8.c_str(), -1);
            return Nothing{};
          });
      if (GetWidgetValue(window, block) != programText) {
        std::fprintf(stderr, "GetWidgetValue does not give the text set\n");
        return 1;
      }
      auto layerGet = [&] { return LayerText{GetWidgetValue(window, block)}; };
      Compare(rounds, encoding, mib, "GetWidgetValue", layerGet, [&] { return gtkGet(FALSE); });
      Compare(rounds, encoding, mib, "  hidden too", layerGet, [&] { return gtkGet(TRUE); });
    }
  }
  HideWindow(window);
  display.Stop();
  return 0;
}
