// Numbers as texts with "." as the decimal separator, whatever the locale.
//
// GTK's initialisation adopts the user's locale, so printf and strtod may use
// a comma from then on.  GLib's ASCII variants format and read exactly as the
// C library does under the POSIX locale, which gives the same texts and
// numbers as formatting under the locale and mending the separator afterwards,
// without depending on it.
#include "gui/core/internal.h"

// At most 15 significant digits, no trailing zeros, exponent form for very
// large or small magnitudes: 2.5, 3, -1, 1e+20.
std::string NumberToText(double value) {
  char text[G_ASCII_DTOSTR_BUF_SIZE];
  g_ascii_formatd(text, sizeof text, "%.15g", value);
  std::string result = text;
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result;
}

// Takes "." and "," alike as the decimal separator.  &H, &O and &B numbers
// are whole numbers read like numeric widget values; anything else is read up
// to the first character that does not belong to the number, and a text
// without a number gives 0.
double TextToNumber(const std::string& text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  if (HasRadixPrefix(text, start)) return ReadWholeNumber(text);
  std::string pointed = ReplaceAll(text.substr(start), ",", ".");
  return g_ascii_strtod(pointed.c_str(), nullptr);
}
