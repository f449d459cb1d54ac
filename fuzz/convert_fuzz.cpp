// ConvertText against the plain sequence of its ReplaceAll steps, for all six
// pairs of encodings, on any text; and one more pair of names taken from the
// input, among them names that are almost right and must change nothing.
#include "fuzz/fuzz_support.h"
#include "gui/gui.h"
#include "tests/support/convert_reference.h"

namespace {

const char* const kNames[] = {"ISO8859",  "437",  "UTF8",     "UTF-8", "utf8",
                              "ISO8859 ", "4370", "ISO-8859", ""};
constexpr size_t kNameCount = sizeof kNames / sizeof kNames[0];

void Check(const std::string& text, const std::string& from, const std::string& to) {
  std::string got = ConvertText(text, from, to);
  std::string expected = ConvertTextReference(text, from, to);
  if (got != expected)
    Finding("ConvertText(%s, %s, %s) gave %s, the steps give %s", Quoted(text).c_str(),
            Quoted(from).c_str(), Quoted(to).c_str(), Quoted(got).c_str(),
            Quoted(expected).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputReader input(data, size);
  uint8_t names = input.Byte();
  std::string text = input.Rest();
  for (int from = 0; from < 3; ++from)
    for (int to = 0; to < 3; ++to)
      if (from != to) Check(text, kNames[from], kNames[to]);
  Check(text, kNames[(names & 0x0F) % kNameCount], kNames[(names >> 4) % kNameCount]);
  return 0;
}
