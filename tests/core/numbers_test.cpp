// Whole-number reading, and number texts under the POSIX locale and under a
// German locale, whose decimal separator is a comma.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui/core/internal.h"
#include "tests/support/numbers_reference.h"

namespace {

// A text without a digit where the number's digits go holds no number.
TEST(WholeNumberIn, ReadsSignsBlanksAndPrefixes) {
  const std::optional<int> none;
  struct Case {
    std::string text;
    std::optional<int> value;
  } cases[] = {{"1", 1},
               {"-1", -1},
               {"+1", 1},
               {" 7", 7},
               {"10", 10},
               {"1x", 1},
               {"&H1", 1},
               {"&hff", 255},
               {"&O17", 15},
               {"&b101", 5},
               {"&HFFFFFFFF", -1},
               {"0", 0},
               {"-0", 0},
               {"ja", none},
               {"", none},
               {"  ", none},
               {"-", none},
               {"+x1", none},
               {"&", none},
               {"&H", none},
               {"&Hxyz", none},
               {"&X1", none},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(WholeNumberIn(c.text), c.value) << '"' << c.text << '"';
}

// ---- Number texts -------------------------------------------------------------

// Switches LC_NUMERIC to de_DE.UTF-8; false when that locale cannot be had.
bool UseGermanNumbers() {
  static const bool available = MakeGermanLocale();
  return available && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

enum class Numbers { Posix, German };

class NumberTexts : public testing::TestWithParam<Numbers> {
 protected:
  void SetUp() override {
    if (GetParam() == Numbers::Posix) {
      std::setlocale(LC_NUMERIC, "C");
    } else if (!UseGermanNumbers()) {
      GTEST_SKIP() << "no German locale: de_DE.UTF-8 is missing and localedef could not make it "
                      "(install the package 'locales')";
    } else {
      ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_P(NumberTexts, NumberToTextAlwaysWritesAPoint) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{2.5, "2.5"},
               {3, "3"},
               {-1, "-1"},
               {0, "0"},
               {1e20, "1e+20"},
               {0.1, "0.1"},
               {-0.000012, "-1.2e-05"},
               {1234567.25, "1234567.25"},
               {1.0 / 3, "0.333333333333333"},
               {123456789012345678.0, "1.23456789012346e+17"}};
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.text;
}

// 15 digits would round the largest doubles up to a text that reads back as
// infinity; those take the fewest more digits that read back finite.  Four
// steps below DBL_MAX, 15 digits round down and stay.  Infinity's own text
// reads back as no number.
TEST_P(NumberTexts, TheLargestNumbersReadBackFinite) {
  auto below = [](double value, int steps) {
    while (steps-- > 0) value = std::nextafter(value, 0.0);
    return value;
  };
  const struct {
    double value;
    const char* text;
  } cases[] = {{DBL_MAX, "1.7976931348623157e+308"},
               {below(DBL_MAX, 1), "1.7976931348623155e+308"},
               {below(DBL_MAX, 2), "1.797693134862315e+308"},
               {below(DBL_MAX, 4), "1.79769313486231e+308"},
               {-DBL_MAX, "-1.7976931348623157e+308"},
               {below(-DBL_MAX, 2), "-1.797693134862315e+308"},
               {HUGE_VAL, "inf"},
               {-HUGE_VAL, "-inf"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToText(c.value), c.text) << c.text;
    double back = TextToNumber(NumberToText(c.value));
    if (std::isfinite(c.value))
      EXPECT_TRUE(std::isfinite(back)) << c.text;
    else
      EXPECT_EQ(back, 0) << c.text;  // "inf" is no decimal number
  }
}

TEST_P(NumberTexts, TextToNumberTakesPointAndComma) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"3,5", 3.5}, {"3.5", 3.5},      {" 12abc", 12},     {"&HFF", 255}, {"&hff", 255},
               {"&O17", 15}, {"&B101", 5},      {"  &H10", 16},     {"abc", 0},    {"", 0},
               {"   ", 0},   {"-2,25e2", -225}, {"1.234,5", 1.234}, {"7,", 7},     {"&X1", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << c.text;
}

// What strtod reads besides decimal numbers is no number here: names of
// infinity and NaN, and hexadecimal numbers, which give the 0 before their
// "x".  White space and exponents read as before.
TEST_P(NumberTexts, NamesAndHexadecimalFormsReadAsZero) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"nan", 0},       {"NaN(1)", 0},    {"-nan", 0},        {"inf", 0},
               {"+INF", 0},      {"-infinity", 0}, {"Inf7", 0},        {"0x10", 0},
               {"0X1P4", 0},     {"0x1,8p1", 0},   {"-0x10", -0.0},    {"1e5", 1e5},
               {"2,5E-1", 0.25}, {"1e", 1},        {"1e+x", 1},        {"\n\v5", 5},
               {".5e1", 5},      {"-.", 0},        {"1e999", HUGE_VAL}};
  for (const auto& c : cases) {
    double got = TextToNumber(c.text);
    EXPECT_EQ(got, c.value) << c.text;
    EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.text;
  }
}

// The locale-independent calls give what formatting and reading under the
// locale and mending the separator would give.
TEST_P(NumberTexts, AgreesWithTheLocaleDependentWay) {
  for (double v : {2.5, -3.75, 1e-300, 6.02214076e23, 100.0, 0.5, -0.0, 1e15, 1e16, 99999.999})
    EXPECT_EQ(NumberToText(v), NumberToTextReference(v)) << v;
  for (const char* t : {"3,5", "3.5", " 12abc", "-0,001", "1e3", "2.5.7", "1,5e-3x", ".5", ",5",
                        "nan", "-inf", "-0x1p3", "\f7e2"})
    EXPECT_DOUBLE_EQ(TextToNumber(t), TextToNumberReference(t)) << t;
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberTexts, testing::Values(Numbers::Posix, Numbers::German),
                         [](const testing::TestParamInfo<Numbers>& info) {
                           return info.param == Numbers::Posix ? "Posix" : "German";
                         });

}  // namespace
