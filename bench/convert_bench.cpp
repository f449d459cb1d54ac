// ConvertText between "ISO8859" and "UTF8" against GLib's g_convert between
// ISO-8859-15 and UTF-8, on 1, 2, 4 and 8 MiB of German prose (about 3 %
// umlauts and ß, a few euro signs).  Prints MiB/s and the ratio.
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/gui.h"

void EventProcedure() {}
void TickProcedure() {}

namespace {

// ISO-8859-15 prose, repeated up to the size asked for.
std::string GermanProse(size_t bytes) {
  const std::string paragraph =
      "Die Stra\337enbahn f\344hrt \374ber die Br\374cke, und der Fahrer gr\374\337t "
      "die M\344dchen am Ufer. Eine Fahrkarte kostet 2,80 \244, eine Wochenkarte 19 \244. "
      "Im Sommer bl\xFChen die Linden, die Kinder spielen im Schatten der alten Mauer, "
      "w\344hrend \304rzte und \326konomen im Gasthaus \374ber die Zukunft der Stadt streiten. "
      "Am Abend kehrt Ruhe ein, nur der Wind rauscht in den B\xE4umen am Flussufer. ";
  std::string text;
  text.reserve(bytes + paragraph.size());
  while (text.size() < bytes) text += paragraph;
  text.resize(bytes);
  return text;
}

std::string GConvert(const std::string& text, const char* to, const char* from) {
  gsize written = 0;
  gchar* out = g_convert(text.data(), text.size(), to, from, nullptr, &written, nullptr);
  std::string result(out ? out : "", out ? written : 0);
  g_free(out);
  return result;
}

// Best of several runs, in MiB/s of input.
template <typename F>
double Throughput(size_t bytes, F convert) {
  double best = 1e9;
  for (int run = 0; run < 7; ++run) {
    auto start = std::chrono::steady_clock::now();
    std::string out = convert();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (out.empty()) std::abort();
    best = std::min(best, s);
  }
  return bytes / (1024.0 * 1024.0) / best;
}

}  // namespace

int main() {
  std::printf("%-6s %-16s %12s %12s %8s\n", "MiB", "direction", "ConvertText", "g_convert",
              "ratio");
  for (size_t mib : {1, 2, 4, 8}) {
    std::string latin9 = GermanProse(mib << 20);
    std::string utf8 = ConvertText(latin9, "ISO8859", "UTF8");
    double mineTo =
        Throughput(latin9.size(), [&] { return ConvertText(latin9, "ISO8859", "UTF8"); });
    double glibTo =
        Throughput(latin9.size(), [&] { return GConvert(latin9, "UTF-8", "ISO-8859-15"); });
    double mineFrom = Throughput(utf8.size(), [&] { return ConvertText(utf8, "UTF8", "ISO8859"); });
    double glibFrom =
        Throughput(utf8.size(), [&] { return GConvert(utf8, "ISO-8859-15", "UTF-8"); });
    std::printf("%-6zu %-16s %9.0f/s %9.0f/s %7.2fx\n", mib, "ISO8859 -> UTF8", mineTo, glibTo,
                mineTo / glibTo);
    std::printf("%-6zu %-16s %9.0f/s %9.0f/s %7.2fx\n", mib, "UTF8 -> ISO8859", mineFrom, glibFrom,
                mineFrom / glibFrom);
  }
  return 0;
}
