// The whole ISO-8859-15 character set to UTF-8 and back: each character's
// UTF-8 form, one table, and the scan (scan.h) that applies it.
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "gui/core/scan.h"
#include "gui/core/text.h"

namespace {

struct Utf8Form {
  uint8_t size;
  char bytes[3];
};

constexpr Utf8Form Utf8FormOf(unsigned codePoint) {
  if (codePoint < 0x80) return {1, {char(codePoint)}};
  if (codePoint < 0x800) return {2, {char(0xC0 | codePoint >> 6), char(0x80 | (codePoint & 0x3F))}};
  return {3,
          {char(0xE0 | codePoint >> 12), char(0x80 | (codePoint >> 6 & 0x3F)),
           char(0x80 | (codePoint & 0x3F))}};
}

// ISO-8859-15 is ISO-8859-1, whose bytes are their code points, except for
// these eight.
constexpr struct {
  unsigned char byte;
  unsigned codePoint;
} kDifferences[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

// The UTF-8 form of every byte.
constexpr std::array<Utf8Form, 256> kUtf8Forms = [] {
  std::array<Utf8Form, 256> forms{};
  for (unsigned b = 0; b < 256; ++b) forms[b] = Utf8FormOf(b);
  for (auto d : kDifferences) forms[d.byte] = Utf8FormOf(d.codePoint);
  return forms;
}();

// One step per character beyond ASCII, each way.
std::vector<Step> StepsToUtf8() {
  std::vector<Step> steps;
  for (unsigned b = 0x80; b < 256; ++b)
    steps.push_back(
        {std::string(1, char(b)), std::string(kUtf8Forms[b].bytes, kUtf8Forms[b].size)});
  return steps;
}

std::vector<Step> StepsFromUtf8() {
  std::vector<Step> steps = StepsToUtf8();
  for (Step& s : steps) std::swap(s.search, s.replacement);
  return steps;
}

const ScanTable& ToUtf8() {
  static const ScanTable table = MakeScanTable(StepsToUtf8(), false);
  return table;
}

// Every sequence that is no UTF-8 or stands for a character ISO-8859-15
// lacks begins with a byte of 0x80 or above that no step takes, and fails.
const ScanTable& FromUtf8() {
  static const ScanTable table = MakeScanTable(StepsFromUtf8(), true);
  return table;
}

// Appends the `size` bytes of text as the table converts them; false when
// that fails.
bool AppendScanned(std::string& out, const char* text, size_t size, const ScanTable& table) {
  const char* end = text + size;
  const char* in = SkipAscii(text, end);
  out.append(text, in);
  return ScanAppend(out, in, end, table);
}

}  // namespace

std::string Latin9ToUtf8(const char* text) {
  size_t size = std::strlen(text);
  std::string out;
  out.reserve(size + size / 8);  // prose grows by about 2 %
  AppendScanned(out, text, size, ToUtf8());
  return out;
}

std::string Utf8ToLatin9(const char* text) {
  size_t size = std::strlen(text);
  std::string out;
  out.reserve(size);
  if (!AppendUtf8AsLatin9(out, text, size)) return "";
  return out;
}

bool AppendUtf8AsLatin9(std::string& out, const char* text, size_t size) {
  return AppendScanned(out, text, size, FromUtf8());
}
