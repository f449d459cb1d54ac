// NumberToText, TextToNumber and the whole-number reading against the long
// way round of tests/support/numbers_reference.h, under the POSIX locale and
// under a German one (decimal comma).  The one intended difference: where
// the 15-digit text of a finite number would read back as infinity (DBL_MAX
// rounds up past the largest double), NumberToText must give a text that
// reads back finite.
//
// The input is a text for the readers and, from its first bytes, a number
// for NumberToText: either the bits of a double, or a value a few units in
// the last place away from an edge of the double range (zero, the smallest
// subnormal and normal numbers, powers of ten, the largest double,
// infinity).
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "fuzz/fuzz_support.h"
#include "gui/core/internal.h"
#include "tests/support/numbers_reference.h"

namespace {

locale_t Posix, German;

locale_t GermanLocale() {
  locale_t german = MakeGermanLocale() ? newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr) : nullptr;
  if (!german) {
    std::fprintf(stderr, "numbers fuzz target: no locale de_DE.UTF-8 (install 'locales')\n");
    std::exit(1);
  }
  return german;
}

const char* LocaleName(locale_t locale) { return locale == Posix ? "POSIX" : "de_DE.UTF-8"; }

// Runs f with the calling thread under the locale.
template <class F>
auto Under(locale_t locale, F f) {
  locale_t previous = uselocale(locale);
  auto result = f();
  uselocale(previous);
  return result;
}

// ---- The number from the input -------------------------------------------------

const double kEdges[] = {0,       std::numeric_limits<double>::denorm_min(),
                         DBL_MIN, 1e-300,
                         1e-100,  1e-20,
                         1e-5,    0.1,
                         1,       10,
                         1e15,    1e16,
                         1e17,    1e20,
                         1e100,   1e300,
                         1e308,   DBL_MAX,
                         HUGE_VAL};
constexpr size_t kEdgeCount = sizeof kEdges / sizeof kEdges[0];

double NumberFrom(InputReader& input) {
  uint8_t how = input.Byte();
  if (how & 1) {
    std::string bits = input.Bytes(8);
    bits.resize(8, '\0');
    double value;
    std::memcpy(&value, bits.data(), 8);
    return value;
  }
  double value = kEdges[input.Byte() % kEdgeCount];
  int ulps = static_cast<int8_t>(input.Byte());
  for (; ulps > 0; --ulps) value = std::nextafter(value, HUGE_VAL);
  for (; ulps < 0; ++ulps) value = std::nextafter(value, -HUGE_VAL);
  return how & 2 ? -value : value;
}

bool Same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckNumberToText(double value, locale_t locale) {
  std::string got = Under(locale, [&] { return NumberToText(value); });
  std::string expected = Under(locale, [&] { return NumberToTextReference(value); });
  double back = std::strtod(got.c_str(), nullptr);  // the thread's locale is POSIX here
  if (std::isfinite(value) && std::isinf(std::strtod(expected.c_str(), nullptr))) {
    if (!std::isfinite(back) || std::fabs(back - value) > std::fabs(value) * 1e-14)
      Finding("NumberToText(%.17g) under %s gave %s, which reads back as %.17g", value,
              LocaleName(locale), got.c_str(), back);
  } else if (got != expected) {
    Finding("NumberToText(%.17g) under %s gave %s, the long way gives %s", value,
            LocaleName(locale), got.c_str(), expected.c_str());
  }
}

void CheckReaders(const std::string& text, locale_t locale) {
  double got = Under(locale, [&] { return TextToNumber(text); });
  double expected = Under(locale, [&] { return TextToNumberReference(text); });
  if (!Same(got, expected))
    Finding("TextToNumber(%s) under %s gave %.17g, the long way gives %.17g", Quoted(text).c_str(),
            LocaleName(locale), got, expected);
  int whole = Under(locale, [&] { return WholeNumberIn(text).value_or(0); });
  int wholeExpected = ReadWholeNumberReference(text);
  if (whole != wholeExpected)
    Finding("WholeNumberIn(%s) under %s gave %d, expected %d", Quoted(text).c_str(),
            LocaleName(locale), whole, wholeExpected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Posix = newlocale(LC_ALL_MASK, "C", nullptr);
  German = GermanLocale();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputReader input(data, size);
  double value = NumberFrom(input);
  std::string text(reinterpret_cast<const char*>(data), size);
  for (locale_t locale : {Posix, German}) {
    CheckNumberToText(value, locale);
    CheckReaders(text, locale);
  }
  return 0;
}
