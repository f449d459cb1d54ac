// Plain references for ConvertText and ReplaceAll, shared by their tests and
// the fuzz targets: each written the simplest way the rules allow, with no
// regard for speed.
#pragma once

#include <string>
#include <utility>
#include <vector>

// ReplaceAll as its rules say it step by step: scan from the front; at a
// match, rebuild the text with the replacement and scan on at the first
// inserted byte, so inserted bytes are searched again.  Ends whenever the
// replacement does not contain the search text: each match then uses up at
// least one byte that was never scanned.
inline std::string ReplaceAllReference(std::string text, const std::string& search,
                                       const std::string& replacement) {
  if (search.empty()) return text;
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at))
    text.replace(at, search.size(), replacement);
  return text;
}

using Steps = std::vector<std::pair<std::string, std::string>>;

// ConvertText's replacement steps for one pair of encoding names, in their
// order; empty for names it does not convert between.
inline Steps ConversionSteps(const std::string& from, const std::string& to) {
  const std::vector<std::string> names = {"ISO8859", "437", "UTF8"};
  // ä ö ü Ä Ö Ü ß in each encoding, in the order of the steps.
  const std::vector<std::string> umlauts[] = {
      {"\xE4", "\xF6", "\xFC", "\xC4", "\xD6", "\xDC", "\xDF"},
      {"\x84", "\x94", "\x81", "\x8E", "\x99", "\x9A", "\xE1"},
      {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\x9F"}};
  const std::string euro[] = {"\xA4", "", "\xE2\x82\xAC"};  // none in code page 437
  int f = -1, t = -1;
  for (int i = 0; i < 3; ++i) {
    if (from == names[i]) f = i;
    if (to == names[i]) t = i;
  }
  Steps steps;
  if (f < 0 || t < 0 || f == t) return steps;
  if (f == 0 && t == 2) steps.push_back({euro[0], euro[2]});  // before ä, whose UTF-8 holds A4
  for (int k = 0; k < 7; ++k) steps.push_back({umlauts[f][k], umlauts[t][k]});
  if (f == 2 && t == 0) steps.push_back({euro[2], euro[0]});
  return steps;
}

inline std::string ConvertTextReference(std::string text, const std::string& from,
                                        const std::string& to) {
  for (const auto& [search, replacement] : ConversionSteps(from, to))
    text = ReplaceAllReference(text, search, replacement);
  return text;
}
