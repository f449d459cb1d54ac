// Numbers as texts: the whole-number reading shared by check-box states and
// numeric widget values, and NumberToText / TextToNumber with "." as the
// decimal separator, whatever the locale.
//
// GTK's initialisation adopts the user's locale, so printf and strtod may use
// a comma from then on.  GLib's ASCII variants format and read exactly as the
// C library does under the POSIX locale, which gives the same texts and
// numbers as formatting under the locale and mending the separator afterwards,
// without depending on it.
#include "gui/core/internal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// ---- Whole numbers ----------------------------------------------------------

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

int RadixOfPrefix(char letter) {
  switch (letter) {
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

}  // namespace

bool HasRadixPrefix(const std::string& text, size_t at) {
  return at + 1 < text.size() && text[at] == '&' && RadixOfPrefix(text[at + 1]) != 0;
}

// &H/&O/&B numbers keep their low 32 bits, so &HFFFFFFFF reads as -1;
// decimal numbers beyond the 32-bit range saturate.  A prefixed number ends
// at the first character that is no digit of its base.
std::optional<int> WholeNumberIn(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;

  if (HasRadixPrefix(text, i)) {
    int radix = RadixOfPrefix(text[i + 1]);
    size_t digits = i += 2;
    uint32_t value = 0;
    for (; i < text.size() && DigitValue(text[i]) < radix; ++i)
      value = value * radix + DigitValue(text[i]);
    if (i == digits) return std::nullopt;
    return static_cast<int32_t>(value);
  }

  bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  size_t digits = i;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT_MAX) + 1);
  if (i == digits) return std::nullopt;
  if (negative) value = -value;
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

int ReadWholeNumber(const std::string& text, const char* operation) {
  std::optional<int> number = WholeNumberIn(text);
  if (!number) ReportRefusal(operation, InQuotes(text) + " is no whole number; read as 0");
  return number.value_or(0);
}

// ---- Decimal texts ----------------------------------------------------------

namespace {

std::string Formatted(double value, const char* format) {
  char text[G_ASCII_DTOSTR_BUF_SIZE];
  g_ascii_formatd(text, sizeof text, format, value);
  std::string result = text;
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result;
}

}  // namespace

// 15 significant digits, no trailing zeros, exponent form for very large or
// small magnitudes: 2.5, 3, -1, 1e+20.  15 digits round the largest doubles
// (DBL_MAX is 1.79769313486232e+308) past the largest double, so where that
// text would read back as infinity, 16 or 17 digits are used, the fewer that
// read back finite.
std::string NumberToText(double value) {
  std::string text = Formatted(value, "%.15g");
  for (const char* longer : {"%.16g", "%.17g"})
    if (std::isfinite(value) && std::isinf(g_ascii_strtod(text.c_str(), nullptr)))
      text = Formatted(value, longer);
  return text;
}

namespace {

bool IsDigitAt(const std::string& text, size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// Where the decimal number at the start of text ends, after white space: a
// sign, digits with at most one ".", an exponent; 0 without a digit.
// strtod also reads "nan", "inf", "infinity" and hexadecimal numbers, which
// are no decimal numbers: the text is cut before them ("0x10" is a 0).
size_t DecimalNumberEnd(const std::string& text) {
  size_t i = text.find_first_not_of(" \t\n\v\f\r");
  if (i == std::string::npos) return 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  size_t digits = 0;
  for (; IsDigitAt(text, i); ++i) ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; IsDigitAt(text, i); ++i) ++digits;
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (IsDigitAt(text, exponent))
      for (i = exponent; IsDigitAt(text, i);) ++i;
  }
  return i;
}

}  // namespace

// Takes "." and "," alike as the decimal separator.  &H, &O and &B numbers
// are whole numbers read like numeric widget values; anything else is read as
// the decimal number it begins with, and a text without one gives 0.
double TextToNumber(const std::string& text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  if (HasRadixPrefix(text, start)) return WholeNumberIn(text).value_or(0);
  std::string pointed = ReplaceAll(text.substr(start), ",", ".");
  pointed.resize(DecimalNumberEnd(pointed));
  return pointed.empty() ? 0 : g_ascii_strtod(pointed.c_str(), nullptr);
}
