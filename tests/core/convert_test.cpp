// The eight-character conversion, ReplaceAll and the full ISO-8859-15
// conversion.  ConvertText skips ASCII a word at a time and runs the text
// through blocks of a few kilobytes, so it is checked against the plain
// sequence of its ReplaceAll steps on short and long texts, across word and
// block edges, at the end of the text and in long runs of table bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <random>
#include <set>

#include "gui/core/conversion.h"
#include "gui/core/internal.h"
#include "tests/support/convert_reference.h"
#include "tests/support/refusals.h"

namespace {

const char* const kNames[] = {"ISO8859", "437", "UTF8"};

// Every byte a step of some pair searches or inserts, and the bytes that
// begin a search text without completing it.
const std::string kTableBytes =
    "\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x84\x94\x81\x8E\x99\x9A\xE1\xC3\xE2\x82\xAC\xB6\xBC\x96\x9C"
    "\x9F";

// ConvertText equals its steps for all six pairs of encodings.
void ExpectSameAsItsSteps(const std::string& text, const std::string& where) {
  for (const char* from : kNames)
    for (const char* to : kNames) {
      if (from == to) continue;
      ASSERT_EQ(ConvertText(text, from, to), ConvertTextReference(text, from, to))
          << from << "->" << to << ", " << where;
    }
}

struct ConvertCase {
  const char* name;
  std::string text, from, to, expected;
};

class ConvertTextTable : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertTextTable, GivesTheExpectedBytes) {
  const ConvertCase& c = GetParam();
  EXPECT_EQ(ConvertText(c.text, c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertTextTable,
    testing::Values(
        ConvertCase{"Tooltip", "Dr\374ck mich!", "ISO8859", "UTF8", "Dr\303\274ck mich!"},
        ConvertCase{"EuroToUtf8", "\xA4", "ISO8859", "UTF8", "\xE2\x82\xAC"},
        ConvertCase{"UmlautNotBrokenByEuroStep", "\xE4", "ISO8859", "UTF8", "\xC3\xA4"},
        ConvertCase{"AllEightToUtf8", "\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "ISO8859", "UTF8",
                    "\xE2\x82\xAC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},
        ConvertCase{"AllEightFromUtf8",
                    "\xE2\x82\xAC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "UTF8",
                    "ISO8859", "\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF"},
        ConvertCase{"EuroKeptFor437", "\xA4", "ISO8859", "437", "\xA4"},
        ConvertCase{"SharpSTo437", "\xDF", "ISO8859", "437", "\xE1"},
        ConvertCase{"SharpSFrom437", "\xE1", "437", "ISO8859", "\xDF"},
        ConvertCase{"AAcuteStaysFor437", "\xE1", "ISO8859", "437", "\xE1"},
        ConvertCase{"Utf8SharpS", "\xC3\x9F", "UTF8", "ISO8859", "\xDF"},
        ConvertCase{"LaterStepSeesEarlierOutput", "\xC3\xC3\xA4", "UTF8", "437", "\x8E"},
        ConvertCase{"EuroUntouchedUtf8To437", "\xE2\x82\xAC", "UTF8", "437", "\xE2\x82\xAC"},
        ConvertCase{"437AeBeforeCapitalAe", "\x84\x8E", "437", "UTF8", "\xC3\xA4\xC3\x84"},
        ConvertCase{"OtherLatin9PassesUnchanged", "\xE9", "ISO8859", "UTF8", "\xE9"},
        ConvertCase{"SameNames", "\xE4", "UTF8", "UTF8", "\xE4"},
        ConvertCase{"EmptyText", "", "ISO8859", "UTF8", ""}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

// Names are compared whole: anything else leaves the text as it is, with one
// line for the call, whichever names are unknown.
TEST(ConvertText, AnUnknownNameLeavesTheTextWithALine) {
  const std::string stays = "; the text stays as it is";
  const struct {
    const char *from, *to;
    std::string reason;
  } cases[] = {
      {"ISO8859", "utf8", "\"utf8\" is no encoding (ISO8859, 437 or UTF8)" + stays},
      {"ISO8859", "UTF-8", "\"UTF-8\" is no encoding (ISO8859, 437 or UTF8)" + stays},
      {"ISO8859 ", "UTF8", "\"ISO8859 \" is no encoding (ISO8859, 437 or UTF8)" + stays},
      {"", "latin1", "\"\" and \"latin1\" are no encodings (ISO8859, 437 or UTF8)" + stays},
  };
  for (const auto& c : cases) {
    std::string converted;
    auto lines = StderrLinesOf([&] { converted = ConvertText("\xE4", c.from, c.to); });
    EXPECT_EQ(converted, "\xE4") << c.from << " -> " << c.to;
    EXPECT_EQ(lines, std::vector<std::string>{RefusalLine("ConvertText", c.reason)});
  }
}

TEST(ConvertText, TableCharactersSurviveRoundTrips) {
  std::string latin9 = "Gr\374\337e \244 \304\326\334\344\366 x";
  EXPECT_EQ(ConvertText(ConvertText(latin9, "ISO8859", "UTF8"), "UTF8", "ISO8859"), latin9);
  std::string cp437 = "Gr\201\341e \216\231\232\204\224 x";
  EXPECT_EQ(ConvertText(ConvertText(cp437, "437", "UTF8"), "UTF8", "437"), cp437);
}

// ConvertText runs some pairs as a single pass; it must equal the plain
// sequence of ReplaceAll steps on any text, including texts full of the
// bytes the steps search for and insert.
TEST(ConvertText, EqualsItsReplacementStepsOnRandomText) {
  const std::string alphabet = "a" + kTableBytes;
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = random() % 12; n > 0; --n) text += alphabet[random() % alphabet.size()];
    ExpectSameAsItsSteps(text, testing::PrintToString(text));
  }
}

// Up to `size` bytes and a few more: runs of ASCII letters shorter than
// `run`, often empty, each followed by up to three bytes from pick().
template <typename Pick>
std::string MixedText(std::mt19937& random, size_t size, unsigned run, Pick pick) {
  std::string text;
  while (text.size() < size) {
    text.append(random() % run, char('a' + random() % 26));
    for (int n = random() % 4; n > 0; --n) text += pick();
  }
  return text;
}

TEST(ConvertText, EqualsItsReplacementStepsOnLongMixedTexts) {
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    std::string text = MixedText(random, random() % 20000, 40,
                                 [&] { return kTableBytes[random() % kTableBytes.size()]; });
    ExpectSameAsItsSteps(text,
                         std::to_string(text.size()) + " bytes, round " + std::to_string(round));
  }
}

// Each form of each character at every offset around the end of the first
// block and of the text, in texts whose lengths cover every word alignment.
TEST(ConvertText, FormsAtBlockAndTextEndsAreConverted) {
  std::set<std::string> forms;
  for (const char* from : kNames)
    for (const char* to : kNames)
      for (const auto& step : ConversionSteps(from, to)) forms.insert(step.first);
  for (size_t length : {4090, 4096, 4100, 8199}) {
    for (size_t at = 4085; at < 4100 && at < length; ++at)
      for (const std::string& form : forms) {
        std::string text(length, 'x');
        text.replace(at, form.size(), form);
        text.replace(length - form.size(), form.size(), form);
        ExpectSameAsItsSteps(text,
                             "length " + std::to_string(length) + ", at " + std::to_string(at));
      }
  }
}

// Only table bytes, so every byte is a lookup and the block ends mid-match.
TEST(ConvertText, LongRunsOfTableBytesAreConverted) {
  std::mt19937 random(5);
  std::string text;
  for (int n = 0; n < 30000; ++n) text += kTableBytes[random() % kTableBytes.size()];
  ExpectSameAsItsSteps(text, "30000 table bytes");
}

struct ReplaceCase {
  const char* name;
  std::string text, search, replacement, expected;
};

class ReplaceAllTable : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTable, GivesTheExpectedText) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTable,
    testing::Values(ReplaceCase{"EmptySearch", "abc", "", "x", "abc"},
                    ReplaceCase{"EmptyText", "", "a", "b", ""},
                    ReplaceCase{"NoOccurrence", "abc", "x", "y", "abc"},
                    ReplaceCase{"EveryFullStop", "a.b.c", ".", ",", "a,b,c"},
                    ReplaceCase{"InsertedBytesRescanned", "abb", "ab", "a", "a"},
                    ReplaceCase{"RescanAcrossManyMatches", "abbbbx", "ab", "a", "ax"},
                    ReplaceCase{"ScanGoesOnAtTheInsertedBytes", "xaab", "ab", "b", "xab"},
                    ReplaceCase{"LongerReplacement", "a-b-c", "-", "<=>", "a<=>b<=>c"},
                    ReplaceCase{"MatchAtEnd", "xyab", "ab", "Z", "xyZ"},
                    ReplaceCase{"PartialMatchAtEnd", "xya", "ab", "Z", "xya"},
                    // The replacement holds the search text: each original
                    // occurrence is replaced once and the call ends.
                    ReplaceCase{"ReplacementHoldsSearch", "aXa", "a", "aa", "aaXaa"},
                    ReplaceCase{"ReplacementEqualsSearch", "aaa", "a", "a", "aaa"}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

// ---- Cost ---------------------------------------------------------------------
// Measured as a ratio within one run, in processor time, so that slow,
// loaded or instrumented builds pass alike: eight times the text takes at
// most twelve times as long (a rescan of the text per match would take 64).

// Writes through more memory than a processor's last cache holds (32 MiB
// here), so that the next run finds its text in memory: else 1 MiB runs from
// the cache and 8 MiB from memory, and on a loaded machine the ratio
// measures the two.
void EmptyTheCaches() {
  static std::vector<char> elsewhere(64 << 20);
  for (size_t i = 0; i < elsewhere.size(); i += 64) ++elsewhere[i];
}

// Processor time of the fastest of three runs of the work on the text.
double BestOfThree(const std::string& text, const std::function<void(const std::string&)>& work) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    EmptyTheCaches();
    std::clock_t start = std::clock();
    work(text);
    best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return best;
}

// Eight times the text costs eight times the time, up to 12 on a quiet
// machine (8 MiB of results need fresh pages, 1 MiB reuses them); a loaded
// one has been seen at 12.4.  Work that grows with the square of the text
// costs 64 times, so 24 keeps the two far apart.
void ExpectCostGrowsLinearly(const std::function<std::string(size_t bytes)>& textOf,
                             const std::function<void(const std::string&)>& work) {
  double oneMebibyte = BestOfThree(textOf(1u << 20), work);
  double eightMebibytes = BestOfThree(textOf(8u << 20), work);
  EXPECT_LE(eightMebibytes, 24 * oneMebibyte)
      << "1 MiB: " << oneMebibyte << " s, 8 MiB: " << eightMebibytes << " s";
}

// A text of umlauts converted there and back.
TEST(ConvertText, CostGrowsLinearlyWithTheText) {
  auto umlauts = [](size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xA4";
    return text;
  };
  ExpectCostGrowsLinearly(umlauts, [](const std::string& text) {
    std::string utf8 = ConvertText(text, "ISO8859", "UTF8");
    EXPECT_EQ(ConvertText(utf8, "UTF8", "ISO8859"), text);
    EXPECT_EQ(ConvertText(utf8, "UTF8", "437").size(), text.size() / 8 * 10);  // € stays UTF-8
  });
}

// A match in every third byte, and a replacement whose inserted bytes match
// again at every step ("ab" -> "a" on "abbb...": one "a" is left).  The
// first keeps the length, so that the measure is the scan and not how the
// allocator grows a longer result.
TEST(ReplaceAll, CostGrowsLinearlyWithTheText) {
  auto everyThird = [](size_t bytes) {
    std::string text(bytes, 'a');
    for (size_t i = 0; i < text.size(); i += 3) text[i] = 'b';
    return text;
  };
  ExpectCostGrowsLinearly(everyThird, [](const std::string& text) {
    std::string replaced = ReplaceAll(text, "b", "c");
    EXPECT_EQ(replaced.size(), text.size());
    EXPECT_EQ(size_t(std::count(replaced.begin(), replaced.end(), 'c')), (text.size() + 2) / 3);
  });
  auto rescanned = [](size_t bytes) { return "a" + std::string(bytes - 1, 'b'); };
  ExpectCostGrowsLinearly(
      rescanned, [](const std::string& text) { EXPECT_EQ(ReplaceAll(text, "ab", "a"), "a"); });
}

// ---- Full conversion: must give exactly what g_convert gives ----------------

std::string GConvert(const std::string& text, const char* to, const char* from) {
  gchar* out = g_convert(text.c_str(), -1, to, from, nullptr, nullptr, nullptr);
  std::string result = out ? out : "";
  g_free(out);
  return result;
}

TEST(FullConversion, EveryLatin9ByteMatchesGConvert) {
  for (int b = 1; b < 256; ++b) {
    std::string text(1, char(b));
    EXPECT_EQ(Latin9ToUtf8(text.c_str()), GConvert(text, "UTF-8", "ISO-8859-15")) << b;
  }
}

TEST(FullConversion, Utf8ToLatin9MatchesGConvert) {
  std::vector<std::string> samples = {"M\xC3\xBCller",
                                      "\xC3\xA9",
                                      "x\xE2\x86\x92y",  // rightwards arrow: not in Latin-9
                                      "\xC2\xA4",        // currency sign: replaced by the euro
                                      "\xE2\x82\xAC\xC5\xA0\xC5\xBD\xC5\x92\xC5\xB8",
                                      "",
                                      "abc",
                                      "\xC3",          // cut sequence
                                      "\xC0\xAF",      // overlong
                                      "\xED\xA0\x80",  // surrogate
                                      "\xF0\x9F\x98\x80",
                                      "\xFF",
                                      "a\nb"};
  for (unsigned cp = 1; cp < 0x300; ++cp) {
    std::string s;
    if (cp < 0x80)
      s += char(cp);
    else {
      s += char(0xC0 | cp >> 6);
      s += char(0x80 | (cp & 0x3F));
    }
    samples.push_back(s);
  }
  for (const std::string& s : samples)
    EXPECT_EQ(Utf8ToLatin9(s.c_str()), GConvert(s, "ISO-8859-15", "UTF-8"))
        << testing::PrintToString(s);
}

// The conversions copy ASCII a chunk at a time and convert the text through
// blocks of a few kilobytes: long texts of every byte, in runs of ASCII of
// every length, there and back.
TEST(FullConversion, LongTextsMatchGConvert) {
  std::mt19937 random(13);
  for (int round = 0; round < 40; ++round) {
    std::string text = MixedText(random, random() % 20000, 70,
                                 [&] { return char(1 + random() % 255); });  // no NUL
    std::string utf8 = GConvert(text, "UTF-8", "ISO-8859-15");
    ASSERT_EQ(Latin9ToUtf8(text.c_str()), utf8) << "round " << round;
    ASSERT_EQ(Utf8ToLatin9(utf8.c_str()), text) << "round " << round;
  }
}

// A sequence that is no UTF-8, or a character ISO-8859-15 lacks, anywhere in
// a long text (across the edges of chunks and of the first block, and at the
// end) makes the whole text fail, as in g_convert.
TEST(FullConversion, OneBadSequenceAnywhereFailsTheText) {
  const std::string prose =
      GConvert(std::string(4200, 'x').replace(100, 3, "\344\366\244"), "UTF-8", "ISO-8859-15");
  const char* const bad[] = {"\x80",          // a continuation byte alone
                             "\xC3",          // a lead byte before ASCII
                             "\xC0\xAF",      // overlong
                             "\xE2\x82",      // a cut euro sign
                             "\xE2\x86\x92",  // rightwards arrow
                             "\xC4\x80"};     // A with macron
  ASSERT_FALSE(Utf8ToLatin9(prose.c_str()).empty());
  for (const char* sequence : bad)
    for (size_t at : {0, 15, 16, 17, 31, 63, 64, 65, 127, 4079, 4090, 4095, 4096, 4097, 4110}) {
      std::string text = std::string(prose).insert(at, sequence);
      ASSERT_EQ(Utf8ToLatin9(text.c_str()), "") << testing::PrintToString(sequence) << " at " << at;
      text = prose + sequence;
      ASSERT_EQ(Utf8ToLatin9(text.c_str()), "")
          << testing::PrintToString(sequence) << " at the end";
    }
}

// ---- The scan: narrow chunks and wide ones give the same -------------------

// Where the processor has AVX2, every conversion above ran on wide chunks;
// the narrow ones must find the same ASCII and give the same bytes and the
// same failures.
TEST(Scan, NarrowAndWideChunksAgree) {
  std::vector<ScanTable> tables;
  for (Encoding from : {Encoding::Iso8859, Encoding::Cp437, Encoding::Utf8})
    for (Encoding to : {Encoding::Iso8859, Encoding::Cp437, Encoding::Utf8})
      for (const Pass& pass : PassesFor(StepsFor(from, to)))
        if (pass.fused) tables.push_back(pass.table);
  std::vector<Step> toUtf8, fromUtf8;
  for (int b = 0x80; b < 0x100; ++b) {
    std::string utf8 = GConvert(std::string(1, char(b)), "UTF-8", "ISO-8859-15");
    toUtf8.push_back({std::string(1, char(b)), utf8});
    fromUtf8.push_back({utf8, std::string(1, char(b))});
  }
  tables.push_back(MakeScanTable(toUtf8, false));
  tables.push_back(MakeScanTable(fromUtf8, true));  // fails on anything else

  // Runs of ASCII of every length between forms, in texts that cover chunk
  // edges, blocks and the text's last bytes; every other text holds only the
  // first five, which ISO-8859-15 has, so that the last table succeeds too.
  const char* const forms[] = {"\xC3\xBC", "\xE2\x82\xAC", "\xC2\xBD", "\xC3\xA9",
                               "\xC5\xA0", "\xC3",         "\xA4",     "\xE4",
                               "\x84",     "\xFF",         "\xE2\x82", "\xE2\x82\x80"};
  std::mt19937 random(17);
  for (int round = 0; round < 300; ++round) {
    size_t kinds = round % 2 ? 5 : std::size(forms);
    std::string text;
    for (size_t size = random() % 9000; text.size() < size;) {
      text.append(random() % (1 + round % 150), 'a');
      for (int n = random() % 4; n > 0; --n) text += forms[random() % kinds];
    }
    const char* end = text.data() + text.size();
    for (size_t from = 0; from < text.size(); from += 1 + random() % 200)
      ASSERT_EQ(SkipAscii(text.data() + from, end), SkipAsciiNarrow(text.data() + from, end))
          << "round " << round << ", from " << from;
    for (const ScanTable& table : tables) {
      std::string wide, narrow;
      bool wideDone = ScanAppend(wide, text.data(), end, table);
      bool narrowDone = ScanAppendNarrow(narrow, text.data(), end, table);
      ASSERT_EQ(wideDone, narrowDone) << "round " << round;
      if (wideDone) {
        ASSERT_EQ(wide, narrow) << "round " << round;
      }
    }
  }
}

TEST(FullConversion, StopsAtTheFirstNul) {
  std::string text("ab\0c", 4);
  EXPECT_EQ(Latin9ToUtf8(text.c_str()), "ab");
  EXPECT_EQ(Utf8ToLatin9(text.c_str()), "ab");
}

}  // namespace
