// The eight-character conversion, ReplaceAll and the full ISO-8859-15
// conversion.
#include <gtest/gtest.h>

#include <ctime>
#include <random>

#include "gui/core/internal.h"

namespace {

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
        ConvertCase{"Tooltip", "Dr\xFC" "ck mich!", "ISO8859", "UTF8", "Dr\xC3\xBC" "ck mich!"},
        ConvertCase{"EuroToUtf8", "\xA4", "ISO8859", "UTF8", "\xE2\x82\xAC"},
        ConvertCase{"UmlautNotBrokenByEuroStep", "\xE4", "ISO8859", "UTF8", "\xC3\xA4"},
        ConvertCase{"AllEightToUtf8", "\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "ISO8859", "UTF8",
                    "\xE2\x82\xAC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},
        ConvertCase{"AllEightFromUtf8",
                    "\xE2\x82\xAC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F",
                    "UTF8", "ISO8859", "\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF"},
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
        ConvertCase{"LowerCaseName", "\xE4", "ISO8859", "utf8", "\xE4"},
        ConvertCase{"DashedName", "\xE4", "ISO8859", "UTF-8", "\xE4"},
        ConvertCase{"TrailingBlankName", "\xE4", "ISO8859 ", "UTF8", "\xE4"},
        ConvertCase{"EmptyText", "", "ISO8859", "UTF8", ""}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

TEST(ConvertText, TableCharactersSurviveRoundTrips) {
  std::string latin9 = "Gr\xFC\xDF" "e \xA4 \xC4\xD6\xDC\xE4\xF6 x";
  EXPECT_EQ(ConvertText(ConvertText(latin9, "ISO8859", "UTF8"), "UTF8", "ISO8859"), latin9);
  std::string cp437 = "Gr\x81\xE1" "e \x8E\x99\x9A\x84\x94 x";
  EXPECT_EQ(ConvertText(ConvertText(cp437, "437", "UTF8"), "UTF8", "437"), cp437);
}

// ConvertText runs some pairs as a single pass; it must equal the plain
// sequence of ReplaceAll steps on any text, including texts full of the
// bytes the steps search for and insert.
TEST(ConvertText, EqualsItsReplacementStepsOnRandomText) {
  const std::vector<std::string> names = {"ISO8859", "437", "UTF8"};
  struct Pair {
    std::string from, to;
    std::vector<std::pair<std::string, std::string>> steps;
  };
  const std::string iso[] = {"\xE4", "\xF6", "\xFC", "\xC4", "\xD6", "\xDC", "\xDF"};
  const std::string dos[] = {"\x84", "\x94", "\x81", "\x8E", "\x99", "\x9A", "\xE1"};
  const std::string utf[] = {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84",
                             "\xC3\x96", "\xC3\x9C", "\xC3\x9F"};
  auto umlauts = [&](const std::string* a, const std::string* b) {
    std::vector<std::pair<std::string, std::string>> s;
    for (int i = 0; i < 7; ++i) s.push_back({a[i], b[i]});
    return s;
  };
  std::vector<Pair> pairs = {{"ISO8859", "437", umlauts(iso, dos)},
                             {"437", "ISO8859", umlauts(dos, iso)},
                             {"437", "UTF8", umlauts(dos, utf)},
                             {"UTF8", "437", umlauts(utf, dos)}};
  auto isoUtf = umlauts(iso, utf);
  isoUtf.insert(isoUtf.begin(), {"\xA4", "\xE2\x82\xAC"});
  pairs.push_back({"ISO8859", "UTF8", isoUtf});
  auto utfIso = umlauts(utf, iso);
  utfIso.push_back({"\xE2\x82\xAC", "\xA4"});
  pairs.push_back({"UTF8", "ISO8859", utfIso});

  const std::string alphabet = "a\xA4\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x84\x94\x81\x8E\x99\x9A\xE1"
                               "\xC3\xE2\x82\xAC\xB6\xBC\x96\x9C\x9F";
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = random() % 12; n > 0; --n) text += alphabet[random() % alphabet.size()];
    for (const Pair& p : pairs) {
      std::string expected = text;
      for (const auto& [search, replacement] : p.steps)
        expected = ReplaceAll(expected, search, replacement);
      ASSERT_EQ(ConvertText(text, p.from, p.to), expected) << p.from << "->" << p.to;
    }
  }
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

// Processor time, not wall time: a loaded machine must not fail these.
TEST(ReplaceAll, CostsOnePassOnALargeText) {
  std::string text(8 << 20, 'a');
  for (size_t i = 0; i < text.size(); i += 3) text[i] = 'b';
  std::clock_t start = std::clock();
  std::string out = ReplaceAll(text, "b", "cc");
  double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_EQ(out.size(), text.size() + (text.size() + 2) / 3);
  EXPECT_LT(seconds, 1.0);
}

// Processor time of the fastest of three conversions of a text of umlauts
// there and back, checking each result.
double BestOfThreeRoundTrips(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xA4";
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    std::clock_t start = std::clock();
    std::string utf8 = ConvertText(text, "ISO8859", "UTF8");
    std::string back = ConvertText(utf8, "UTF8", "ISO8859");
    std::string dos = ConvertText(utf8, "UTF8", "437");
    double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    if (seconds < best) best = seconds;
    EXPECT_EQ(back, text);
    EXPECT_EQ(dos.size(), text.size() / 8 * 10);  // the euro sign stays UTF-8
  }
  return best;
}

// The cost grows with the text, not with its square: eight times the text
// takes at most twelve times as long (a rescan per match would take 64).
// A ratio measured in one run holds on slow, loaded or instrumented builds.
TEST(ConvertText, CostGrowsLinearlyWithTheText) {
  double oneMebibyte = BestOfThreeRoundTrips(1u << 20);
  double eightMebibytes = BestOfThreeRoundTrips(8u << 20);
  EXPECT_LE(eightMebibytes, 12 * oneMebibyte)
      << "1 MiB: " << oneMebibyte << " s, 8 MiB: " << eightMebibytes << " s";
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
    EXPECT_EQ(Latin9ToUtf8(text), GConvert(text, "UTF-8", "ISO-8859-15")) << b;
  }
}

TEST(FullConversion, Utf8ToLatin9MatchesGConvert) {
  std::vector<std::string> samples = {
      "M\xC3\xBCller", "\xC3\xA9", "x\xE2\x86\x92y",  // rightwards arrow: not in Latin-9
      "\xC2\xA4",                                     // currency sign: replaced by the euro
      "\xE2\x82\xAC\xC5\xA0\xC5\xBD\xC5\x92\xC5\xB8", "", "abc",
      "\xC3",           // cut sequence
      "\xC0\xAF",       // overlong
      "\xED\xA0\x80",   // surrogate
      "\xF0\x9F\x98\x80", "\xFF", "a\nb"};
  for (unsigned cp = 1; cp < 0x300; ++cp) {
    std::string s;
    if (cp < 0x80) s += char(cp);
    else { s += char(0xC0 | cp >> 6); s += char(0x80 | (cp & 0x3F)); }
    samples.push_back(s);
  }
  for (const std::string& s : samples)
    EXPECT_EQ(Utf8ToLatin9(s), GConvert(s, "ISO-8859-15", "UTF-8")) << testing::PrintToString(s);
}

TEST(FullConversion, StopsAtTheFirstNul) {
  std::string text("ab\0c", 4);
  EXPECT_EQ(Latin9ToUtf8(text), "ab");
  EXPECT_EQ(Utf8ToLatin9(text), "ab");
}

}  // namespace
