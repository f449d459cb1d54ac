// NumberToText, TextToNumber and the whole-number reading against the long
// way round, under the POSIX locale and under a German one (decimal comma):
// format and read with the C library under the locale, then mend the
// separator.  The one intended difference: where the 15-digit text of a
// finite number would read back as infinity (DBL_MAX rounds up past the
// largest double), NumberToText must give a text that reads back finite.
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
#include "tests/support/convert_reference.h"

namespace {

locale_t Posix, German;

// Makes de_DE.UTF-8 where the system lacks it, as the unit tests do.
locale_t GermanLocale() {
  std::system(
      "locale -a | grep -qix 'de_DE.utf-\\?8' || "
      "localedef --no-archive -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1");
  locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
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

// ---- The long way round -------------------------------------------------------

std::string NumberToTextTheLongWay(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string result = text;
  if (!result.empty() && result.back() == '.') result.pop_back();
  return ReplaceAllReference(result, ",", ".");
}

int RadixAt(const std::string& text, size_t at) {
  if (at + 1 >= text.size() || text[at] != '&') return 0;
  switch (text[at + 1]) {
    case 'H':
    case 'h':
      return 16;
    case 'O':
    case 'o':
      return 8;
    case 'B':
    case 'b':
      return 2;
    default:
      return 0;
  }
}

// Leading blanks; &H, &O or &B and the digits of that base, keeping the low
// 32 bits; or a sign and decimal digits, saturating at the 32-bit range.
int ReadWholeNumberTheLongWay(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  if (int radix = RadixAt(text, i)) {
    std::string digits;
    for (i += 2; i < text.size(); ++i) {
      char c = text[i];
      int value = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : 99;
      if (value >= radix) break;
      digits += c;
    }
    if (digits.empty()) return 0;
    // The low 32 bits are those of the last 32 binary digits' worth.
    size_t keep = radix == 16 ? 8 : radix == 8 ? 11 : 32;
    if (digits.size() > keep) digits = digits.substr(digits.size() - keep);
    return static_cast<int>(static_cast<uint32_t>(std::stoull(digits, nullptr, radix)));
  }
  bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  size_t start = text.find_first_not_of('0', i);
  size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (start == std::string::npos || start > end) start = end;
  std::string digits = text.substr(start, end - start);
  long long magnitude = digits.size() > 11 ? 1LL << 40 : digits.empty() ? 0 : std::stoll(digits);
  long long value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double TextToNumberTheLongWay(std::string text) {
  bool pointReader = std::strtod("2.4", nullptr) >= 2.4;
  text = pointReader ? ReplaceAllReference(text, ",", ".") : ReplaceAllReference(text, ".", ",");
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  if (RadixAt(text, start)) return ReadWholeNumberTheLongWay(text);
  return std::strtod(text.c_str() + start, nullptr);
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
  std::string expected = Under(locale, [&] { return NumberToTextTheLongWay(value); });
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
  double expected = Under(locale, [&] { return TextToNumberTheLongWay(text); });
  if (!Same(got, expected))
    Finding("TextToNumber(%s) under %s gave %.17g, the long way gives %.17g", Quoted(text).c_str(),
            LocaleName(locale), got, expected);
  int whole = Under(locale, [&] { return ReadWholeNumber(text); });
  int wholeExpected = ReadWholeNumberTheLongWay(text);
  if (whole != wholeExpected)
    Finding("ReadWholeNumber(%s) under %s gave %d, expected %d", Quoted(text).c_str(),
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
