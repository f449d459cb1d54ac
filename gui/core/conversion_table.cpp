// ConvertText's table: the eight characters it translates, in each encoding,
// and the order of the replacement steps between two encodings.
//
// A new encoding adds its column of forms here (null where it lacks the
// character); the order below then holds for its pairs too.
#include "gui/core/conversion.h"

namespace {

struct TableCharacter {
  const char* forms[EncodingCount];  // by Encoding; null where it lacks the character
};

// The forms in ISO8859, 437 and UTF8.
const TableCharacter kEuro = {{"\xA4", nullptr, "\xE2\x82\xAC"}};  // €
const TableCharacter kUmlauts[] = {
    {{"\xE4", "\x84", "\xC3\xA4"}},  // ä
    {{"\xF6", "\x94", "\xC3\xB6"}},  // ö
    {{"\xFC", "\x81", "\xC3\xBC"}},  // ü
    {{"\xC4", "\x8E", "\xC3\x84"}},  // Ä
    {{"\xD6", "\x99", "\xC3\x96"}},  // Ö
    {{"\xDC", "\x9A", "\xC3\x9C"}},  // Ü
    {{"\xDF", "\xE1", "\xC3\x9F"}},  // ß
};

void AddStep(std::vector<Step>& steps, const TableCharacter& c, Encoding from, Encoding to) {
  const char* search = c.forms[int(from)];
  const char* replacement = c.forms[int(to)];
  if (search && replacement) steps.push_back({search, replacement});
}

}  // namespace

// The umlauts and ß in their order; the euro sign first towards UTF-8 (its
// A4 is the second byte of the UTF-8 ä, so replacing it later would break
// every ä), last from UTF-8, and not where an encoding lacks it.
std::vector<Step> StepsFor(Encoding from, Encoding to) {
  std::vector<Step> steps;
  if (from == to) return steps;
  if (to == Encoding::Utf8) AddStep(steps, kEuro, from, to);
  for (const TableCharacter& c : kUmlauts) AddStep(steps, c, from, to);
  if (to != Encoding::Utf8) AddStep(steps, kEuro, from, to);
  return steps;
}
