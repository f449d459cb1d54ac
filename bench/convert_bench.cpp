// The layer's conversions at the pace of their yardsticks, on German prose
// (about 2 % umlauts, ß and €) and on ASCII:
//
// 1. ConvertText, the text moved in, against copying the same text into a
//    new std::string (goals: at most 0.8 on ASCII, 2.5 on prose); first on
//    8 MiB of prose with each result kept until the next run as well as
//    released after the clock, with the page faults of each, which tell
//    why the two ways measure so differently;
// 2. ConvertText between "ISO8859" and "UTF8", and the whole-set conversion
//    of text blocks and widget values, against GLib's g_convert between
//    ISO-8859-15 and UTF-8.
//
// The contenders take turns, the first of each round alternating; each
// figure is the median of the rounds in processor time.  What a contender
// is given (the text to move in) is made, and what it hands back released,
// outside the clock.
//
//   bench-convert_bench [ROUNDS]   (default 15)
#include <glib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/german_prose.h"
#include "bench/measure.h"
#include "gui/core/text.h"
#include "gui/gui.h"

void EventProcedure() {}
void TickProcedure() {}

namespace {

int rounds = 15;

// Seconds of one run of work(input), input a fresh copy of text.
template <typename Work>
double TimeOnCopy(const std::string& text, Work work) {
  std::string input = text;
  double start = ProcessorSeconds();
  std::string output = work(std::move(input));
  double seconds = ProcessorSeconds() - start;
  if (output.empty()) std::abort();
  return seconds;
}

// The ratio of the medians of a and b, taking turns; a's median in secondsA.
template <typename A, typename B>
double Ratio(const std::string& text, A a, B b, double* secondsA) {
  auto [medianA, medianB] = MedianSeconds(
      rounds, [&] { return TimeOnCopy(text, a); }, [&] { return TimeOnCopy(text, b); });
  *secondsA = medianA;
  return medianA / medianB;
}

std::string Copy(std::string&& text) {
  const std::string& source = text;
  return std::string(source);
}

std::string GConvert(const std::string& text, const char* to, const char* from) {
  gsize written = 0;
  gchar* out = g_convert(text.data(), text.size(), to, from, nullptr, &written, nullptr);
  std::string result(out ? out : "", out ? written : 0);
  g_free(out);
  return result;
}

std::string Ascii(size_t bytes) {
  std::string text = GermanProse(bytes);
  for (char& c : text)
    if (static_cast<unsigned char>(c) >= 0x80) c = 'e';
  return text;
}

double MiBPerSecond(size_t bytes, double seconds) { return bytes / (1024.0 * 1024.0) / seconds; }

long PageFaults() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// A contender's runs, measured with its result released after the clock
// (as above), or kept until its next run, as a loop that assigns each result
// to one string measures it: there each new result is made while the last
// is alive, and the old one is released inside the clock.
struct Runs {
  explicit Runs(bool keepResult) : keep(keepResult) {}
  bool keep;
  std::vector<double> seconds;
  long faults = 0;
  std::string kept;

  void Run(const std::string& text, std::string (*work)(std::string&&)) {
    std::string input = text;
    long faultsBefore = PageFaults();
    double start = ProcessorSeconds();
    if (keep) {
      kept = work(std::move(input));
      seconds.push_back(ProcessorSeconds() - start);
    } else {
      std::string output = work(std::move(input));
      seconds.push_back(ProcessorSeconds() - start);
    }
    faults += PageFaults() - faultsBefore;
  }
};

std::string ToUtf8(std::string&& text) {
  return ConvertText(std::move(text), EncodingIso8859, EncodingUtf8);
}

// ConvertText ISO8859 -> UTF8 of 8 MiB of prose against the copy, both ways.
void CompareBothWays() {
  std::string latin9 = GermanProse(8 << 20);
  std::printf("\n8 MiB prose, ConvertText ISO8859 -> UTF8 / copying it, by what the clock holds\n");
  std::printf("%-26s %9s %9s %8s %8s %8s\n", "result", "ms", "copy ms", "faults", "copy's",
              "ratio");
  for (bool keep : {true, false}) {
    Runs convert(keep), copy(keep);
    for (int round = 0; round < rounds; ++round) {
      bool convertFirst = round % 2;
      (convertFirst ? convert : copy).Run(latin9, convertFirst ? ToUtf8 : Copy);
      (convertFirst ? copy : convert).Run(latin9, convertFirst ? Copy : ToUtf8);
    }
    double a = Median(convert.seconds), b = Median(copy.seconds);
    std::printf("%-26s %9.2f %9.2f %8ld %8ld %7.2fx\n",
                keep ? "kept until the next run" : "released after the clock", a * 1e3, b * 1e3,
                convert.faults / rounds, copy.faults / rounds, a / b);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
  std::printf("median of %d rounds, processor time\n", rounds);
  CompareBothWays();  // first, while the allocator has handed out no large block


  std::printf("ConvertText, the text moved in, / copying it into a new std::string\n");
  std::printf("%-6s %-8s %-16s %10s %8s\n", "MiB", "text", "direction", "MiB/s", "ratio");
  for (size_t mib : {1, 8}) {
    std::string ascii = Ascii(mib << 20);
    std::string latin9 = GermanProse(mib << 20);
    std::string utf8 = GConvert(latin9, "UTF-8", "ISO-8859-15");
    struct {
      const char* name;
      const std::string& text;
      const char *from, *to;
    } cases[] = {{"ASCII", ascii, EncodingIso8859, EncodingUtf8},
                 {"ASCII", ascii, EncodingUtf8, EncodingIso8859},
                 {"prose", latin9, EncodingIso8859, EncodingUtf8},
                 {"prose", utf8, EncodingUtf8, EncodingIso8859}};
    for (const auto& c : cases) {
      double seconds;
      double ratio = Ratio(
          c.text, [&](std::string&& t) { return ConvertText(std::move(t), c.from, c.to); }, Copy,
          &seconds);
      std::string direction = std::string(c.from) + " -> " + c.to;
      std::printf("%-6zu %-8s %-16s %8.0f/s %7.2fx\n", mib, c.name, direction.c_str(),
                  MiBPerSecond(c.text.size(), seconds), ratio);
    }
  }

  std::printf("\nprose, the layer / g_convert between ISO-8859-15 and UTF-8\n");
  std::printf("%-6s %-28s %10s %8s\n", "MiB", "conversion", "MiB/s", "ratio");
  for (size_t mib : {1, 8}) {
    std::string latin9 = GermanProse(mib << 20);
    std::string utf8 = GConvert(latin9, "UTF-8", "ISO-8859-15");
    auto toUtf8 = [](std::string&& t) { return GConvert(t, "UTF-8", "ISO-8859-15"); };
    auto toLatin9 = [](std::string&& t) { return GConvert(t, "ISO-8859-15", "UTF-8"); };
    struct {
      const char* name;
      const std::string& text;
      std::string (*layer)(std::string&&);
      std::string (*glib)(std::string&&);
    } cases[] = {
        {"ConvertText ISO8859 -> UTF8", latin9,
         [](std::string&& t) { return ConvertText(std::move(t), EncodingIso8859, EncodingUtf8); },
         toUtf8},
        {"ConvertText UTF8 -> ISO8859", utf8,
         [](std::string&& t) { return ConvertText(std::move(t), EncodingUtf8, EncodingIso8859); },
         toLatin9},
        {"Latin9ToUtf8", latin9, [](std::string&& t) { return Latin9ToUtf8(t.c_str()); }, toUtf8},
        {"Utf8ToLatin9", utf8, [](std::string&& t) { return Utf8ToLatin9(t.c_str()); }, toLatin9}};
    for (const auto& c : cases) {
      double seconds;
      double ratio = Ratio(c.text, c.layer, c.glib, &seconds);
      std::printf("%-6zu %-28s %8.0f/s %7.2fx\n", mib, c.name, MiBPerSecond(c.text.size(), seconds),
                  ratio);
    }
  }
  return 0;
}
