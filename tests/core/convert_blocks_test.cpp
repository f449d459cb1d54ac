// ConvertText on long texts: ASCII is skipped a word at a time and the text
// goes through a block of a few kilobytes at a time, so the scan must give
// the plain ReplaceAll sequence also across word and block edges, at the end
// of the text, and in long runs of table bytes.
#include <gtest/gtest.h>

#include <random>

#include "gui/gui.h"

namespace {

struct Pair {
  const char* from;
  const char* to;
  std::vector<std::pair<std::string, std::string>> steps;  // in their order
};

// The forms of ä ö ü Ä Ö Ü ß, and the euro sign's where it has one.
const char* const kIso[] = {"\xE4", "\xF6", "\xFC", "\xC4", "\xD6", "\xDC", "\xDF"};
const char* const kDos[] = {"\x84", "\x94", "\x81", "\x8E", "\x99", "\x9A", "\xE1"};
const char* const kUtf[] = {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84",
                            "\xC3\x96", "\xC3\x9C", "\xC3\x9F"};

std::vector<Pair> Pairs() {
  auto umlauts = [](const char* const* a, const char* const* b) {
    std::vector<std::pair<std::string, std::string>> s;
    for (int i = 0; i < 7; ++i) s.push_back({a[i], b[i]});
    return s;
  };
  std::vector<Pair> pairs = {{"ISO8859", "437", umlauts(kIso, kDos)},
                             {"437", "ISO8859", umlauts(kDos, kIso)},
                             {"437", "UTF8", umlauts(kDos, kUtf)},
                             {"UTF8", "437", umlauts(kUtf, kDos)},
                             {"ISO8859", "UTF8", umlauts(kIso, kUtf)},
                             {"UTF8", "ISO8859", umlauts(kUtf, kIso)}};
  pairs[4].steps.insert(pairs[4].steps.begin(), {"\xA4", "\xE2\x82\xAC"});
  pairs[5].steps.push_back({"\xE2\x82\xAC", "\xA4"});
  return pairs;
}

std::string Expected(const Pair& p, std::string text) {
  for (const auto& [search, replacement] : p.steps) text = ReplaceAll(text, search, replacement);
  return text;
}

// Every byte a step of some pair searches or inserts, and the bytes that
// begin a search text without completing it.
const std::string kTableBytes =
    "\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x84\x94\x81\x8E\x99\x9A\xE1\xC3\xE2\x82\xAC\xB6\xBC\x96\x9C"
    "\x9F";

TEST(ConvertTextBlocks, EqualsItsReplacementStepsOnLongMixedTexts) {
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    std::string text;
    size_t size = random() % 20000;
    while (text.size() < size) {
      text.append(random() % 40, char('a' + random() % 26));  // an ASCII run, often empty
      for (int n = random() % 4; n > 0; --n) text += kTableBytes[random() % kTableBytes.size()];
    }
    for (const Pair& p : Pairs())
      ASSERT_EQ(ConvertText(text, p.from, p.to), Expected(p, text))
          << p.from << "->" << p.to << ", " << text.size() << " bytes, round " << round;
  }
}

// Each form of each character at every offset around the end of the first
// block and of the text, in texts whose lengths cover every word alignment.
TEST(ConvertTextBlocks, FormsAtBlockAndTextEndsAreConverted) {
  std::vector<std::string> forms = {"\xA4", "\xE2\x82\xAC"};
  for (int i = 0; i < 7; ++i) forms.insert(forms.end(), {kIso[i], kDos[i], kUtf[i]});
  for (size_t length : {4090, 4096, 4100, 8199}) {
    for (size_t at = 4085; at < 4100 && at < length; ++at)
      for (const std::string& form : forms) {
        std::string text(length, 'x');
        text.replace(at, form.size(), form);
        text.replace(length - form.size(), form.size(), form);
        for (const Pair& p : Pairs())
          ASSERT_EQ(ConvertText(text, p.from, p.to), Expected(p, text))
              << p.from << "->" << p.to << ", length " << length << ", at " << at;
      }
  }
}

// Only table bytes, so every byte is a lookup and the block ends mid-match.
TEST(ConvertTextBlocks, LongRunsOfTableBytesAreConverted) {
  std::mt19937 random(5);
  std::string text;
  for (int n = 0; n < 30000; ++n) text += kTableBytes[random() % kTableBytes.size()];
  for (const Pair& p : Pairs())
    EXPECT_EQ(ConvertText(text, p.from, p.to), Expected(p, text)) << p.from << "->" << p.to;
}

}  // namespace
