// Plain references for the number texts, shared by their tests and the fuzz
// target, and the German locale they run under besides the POSIX one.  The
// references go the long way round, under whatever locale the calling thread
// has.
// Decimal numbers are formatted and read with the C library under that
// locale and the separator is mended afterwards (strtod's names and
// hexadecimal numbers sorted out); the whole numbers of the
// prefixes &H, &O and &B are cut out as a run of the base's digits and read
// by strtoull.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "tests/support/convert_reference.h"

// Makes the locale de_DE.UTF-8 (decimal comma) where the system lacks it;
// true when it is there.  The check runs in a shell before the process asks
// for the locale, because the C library remembers a locale it once failed to
// find.  Outside the locale archive, so that a process that already found no
// archive still sees the new locale.
inline bool MakeGermanLocale() {
  return std::system(
             "locale -a | grep -qix 'de_DE.utf-\\?8' || "
             "localedef --no-archive -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1") == 0;
}

// printf's "%.15g" under the locale, a trailing "." dropped, every ","
// made a ".".
inline std::string NumberToTextReference(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string result = text;
  if (!result.empty() && result.back() == '.') result.pop_back();
  return ReplaceAllReference(result, ",", ".");
}

// The prefixes that make a whole number of another base, and that base's
// digits.
struct RadixPrefix {
  const char* prefix;
  int base;
  const char* digits;
};
inline const RadixPrefix RadixPrefixes[] = {
    {"&H", 16, "0123456789abcdefABCDEF"},
    {"&h", 16, "0123456789abcdefABCDEF"},
    {"&O", 8, "01234567"},
    {"&o", 8, "01234567"},
    {"&B", 2, "01"},
    {"&b", 2, "01"},
};

// The prefix that text holds at the position, null for none.
inline const RadixPrefix* RadixPrefixAt(const std::string& text, size_t at) {
  for (const RadixPrefix& p : RadixPrefixes)
    if (text.compare(at, 2, p.prefix) == 0) return &p;
  return nullptr;
}

// Leading blanks; then a prefix and the digits of its base, keeping the low
// 32 bits; or a sign and decimal digits, saturating at the 32-bit range.
// Anything else gives 0.
inline int ReadWholeNumberReference(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  if (const RadixPrefix* p = RadixPrefixAt(text, i)) {
    size_t start = i + 2, end = text.find_first_not_of(p->digits, start);
    std::string digits = text.substr(start, end == std::string::npos ? end : end - start);
    if (digits.empty()) return 0;
    // The low 32 bits are those of the last 32 binary digits' worth.
    size_t keep = p->base == 16 ? 8 : p->base == 8 ? 11 : 32;
    if (digits.size() > keep) digits = digits.substr(digits.size() - keep);
    return static_cast<int>(static_cast<uint32_t>(std::strtoull(digits.c_str(), nullptr, p->base)));
  }
  bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  size_t end = text.find_first_not_of("0123456789", i);
  std::string digits = text.substr(i, end == std::string::npos ? end : end - i);
  digits.erase(0, digits.find_first_not_of('0'));  // all zeros leave nothing
  long long magnitude = digits.size() > 11 ? 1LL << 40 : digits.empty() ? 0 : std::stoll(digits);
  long long value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// The locale's reader is probed with "2.4": where it takes the point, every
// "," becomes a "."; where it stops there, every "." becomes a ",".  Then
// leading blanks go, a prefixed number is read as a whole number, and
// anything else by strtod, whose other forms are no decimal numbers: what it
// read as a name ("nan", "inf", "infinity") gives 0, and a hexadecimal
// number the 0 in front of its "x", with its sign.
inline double TextToNumberReference(std::string text) {
  bool pointReader = std::strtod("2.4", nullptr) >= 2.4;
  text = pointReader ? ReplaceAllReference(text, ",", ".") : ReplaceAllReference(text, ".", ",");
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  if (RadixPrefixAt(text, start)) return ReadWholeNumberReference(text);
  char* end;
  double value = std::strtod(text.c_str() + start, &end);
  std::string read(text.c_str() + start, size_t(end - (text.c_str() + start)));
  if (read.find_first_of("nNiI") != std::string::npos) return 0;
  if (read.find_first_of("xX") != std::string::npos)
    return read.find('-') != std::string::npos ? -0.0 : 0.0;
  return value;
}
