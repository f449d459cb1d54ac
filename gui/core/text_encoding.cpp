// The program's text encoding, and the two helpers through which every text
// crosses between the program and GTK: the only code that looks at it.
//
// ISO-8859-15 (the default) is converted, by ConvertText's eight characters
// or by the whole character set as the operation needs; UTF-8 passes as it
// is, with bytes that are no UTF-8 repaired so that GTK never sees them.
#include "gui/core/internal.h"

#include <algorithm>
#include <cstring>

namespace {

bool programTextIsUtf8 = false;

// Valid UTF-8 sequences as they are, every other byte as the ISO-8859-15
// character it would be; up to the first NUL, as GTK reads it.
std::string RepairedUtf8(const std::string& text) {
  const char* at = text.c_str();
  const char* end = at + std::strlen(at);
  const char* valid;
  if (g_utf8_validate(at, end - at, &valid)) return std::string(at, end);
  std::string out;
  while (true) {
    out.append(at, valid);
    if (valid == end) return out;
    out += Latin9ToUtf8(std::string(1, *valid));
    at = valid + 1;
    g_utf8_validate(at, end - at, &valid);
  }
}

}  // namespace

int SetTextEncoding(const std::string& encoding) {
  if (encoding != EncodingIso8859 && encoding != EncodingUtf8) {
    ReportRefusal("SetTextEncoding",
                  "\"" + encoding + "\" is no encoding (ISO8859 or UTF8); the setting stays");
    return 0;
  }
  programTextIsUtf8 = encoding == EncodingUtf8;
  return -1;
}

bool ProgramTextIsUtf8() { return programTextIsUtf8; }

std::string TextForGtk(const std::string& text, Latin9 way) {
  if (programTextIsUtf8) return RepairedUtf8(text);
  if (way == Latin9::Whole) return Latin9ToUtf8(text);
  std::string converted = ConvertText(text, EncodingIso8859, EncodingUtf8);
  if (g_utf8_validate(converted.c_str(), -1, nullptr)) return converted;
  return Latin9ToUtf8(text);
}

std::string TextFromGtk(const std::string& text, Latin9 way) {
  if (programTextIsUtf8) return text;
  return way == Latin9::Whole ? Utf8ToLatin9(text)
                              : ConvertText(text, EncodingUtf8, EncodingIso8859);
}

// The shortcut keeps frequent short updates, such as a counter in a label, as
// cheap as GTK's own call.
const char* ValueForGtk(const std::string& value, std::string& converted) {
  bool ascii = std::all_of(value.begin(), value.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return value.c_str();
  converted = TextForGtk(value, Latin9::Whole);
  return converted.c_str();
}
