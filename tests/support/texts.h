// Captions as the layer's callers write them, in ISO-8859-15, and the UTF-8
// that GTK must get: ConvertText's eight characters become UTF-8, and a text
// that it would leave invalid for GTK (an é, the bytes of a UTF-8 ä read as
// ISO-8859-15) is converted whole instead.
#pragma once

#include <string>

struct CaptionCase {
  const char* what;
  std::string text, utf8;
};

inline const CaptionCase CaptionCases[] = {
    {"empty", "", ""},
    {"ascii", "Zeit", "Zeit"},
    {"umlaut", "\xE4", "\xC3\xA4"},
    {"word", "Dr\374ck", "Dr\303\274ck"},
    {"euro and sharp s", "\xA4 \xDF", "\xE2\x82\xAC \xC3\x9F"},
    {"outside the eight", "Caf\xE9", "Caf\xC3\xA9"},
    {"utf-8 bytes read as latin-9", "\xC3\xA4", "\xC3\x83\xE2\x82\xAC"},
};
