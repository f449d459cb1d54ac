// Whole-number reading shared by check-box states and numeric widget values.
#include "gui/core/internal.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

int RadixOfPrefix(char letter) {
  switch (letter) {
    case 'H': case 'h': return 16;
    case 'O': case 'o': return 8;
    case 'B': case 'b': return 2;
    default: return 0;
  }
}

}  // namespace

bool HasRadixPrefix(const std::string& text, size_t at) {
  return at + 1 < text.size() && text[at] == '&' && RadixOfPrefix(text[at + 1]) != 0;
}

// &H/&O/&B numbers keep their low 32 bits, so &HFFFFFFFF reads as -1;
// decimal numbers beyond the 32-bit range saturate.  A prefixed number ends
// at the first character that is no digit of its base.
int ReadWholeNumber(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;

  if (HasRadixPrefix(text, i)) {
    int radix = RadixOfPrefix(text[i + 1]);
    uint32_t value = 0;
    for (i += 2; i < text.size() && DigitValue(text[i]) < radix; ++i)
      value = value * radix + DigitValue(text[i]);
    return static_cast<int32_t>(value);
  }

  bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT_MAX) + 1);
  if (negative) value = -value;
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
