// The program's text encoding, and the helpers through which every text
// crosses between the program and GTK: the only code that looks at it.
//
// ISO-8859-15 (the default) is converted, by ConvertText's eight characters
// or by the whole character set as the helper's name says; UTF-8 passes as
// it is, with bytes that are no UTF-8 repaired so that GTK never sees them.
#include <cstring>

#include "gui/core/held_texts.h"
#include "gui/core/internal.h"
#include "gui/core/scan.h"

namespace {

Encoding programEncoding = Encoding::Iso8859;

bool ProgramTextIsUtf8() { return programEncoding == Encoding::Utf8; }

bool IsAscii(const std::string& text) {
  return SkipAscii(text.data(), text.data() + text.size()) == text.data() + text.size();
}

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
    out += Latin9ToUtf8(std::string(1, *valid).c_str());
    at = valid + 1;
    g_utf8_validate(at, end - at, &valid);
  }
}

}  // namespace

int SetTextEncoding(const std::string& encoding) {
  if (!OnLayerThread("SetTextEncoding")) return 0;
  const EncodingRow* row = EncodingNamed(encoding);
  if (!row || !row->programMayChoose) {
    ReportRefusal("SetTextEncoding", InQuotes(encoding) + " is no encoding (" +
                                         ChoosableEncodingNames() + "); the setting stays");
    return 0;
  }
  LandHeldTexts();  // in the encoding they were set in
  programEncoding = row->encoding;
  return -1;
}

Encoding ProgramEncoding() { return programEncoding; }

std::string CaptionForGtk(const std::string& text) {
  if (ProgramTextIsUtf8()) return RepairedUtf8(text);
  std::string converted = ConvertText(text, EncodingIso8859, EncodingUtf8);
  if (g_utf8_validate(converted.c_str(), -1, nullptr)) return converted;
  return Latin9ToUtf8(text.c_str());
}

std::string PathFromGtk(const char* path) {
  if (ProgramTextIsUtf8()) return path;
  return ConvertText(path, EncodingUtf8, EncodingIso8859);
}

std::string ValueForGtk(const std::string& value) {
  if (ProgramTextIsUtf8()) return RepairedUtf8(value);
  return Latin9ToUtf8(value.c_str());
}

// The shortcut keeps frequent short updates, such as a counter in a label, as
// cheap as GTK's own call, and long texts free of a copy.
const char* ValueForGtk(const std::string& value, std::string& converted) {
  bool same = ProgramTextIsUtf8() ? g_utf8_validate(value.c_str(), -1, nullptr) : IsAscii(value);
  if (same) return value.c_str();
  converted = ValueForGtk(value);
  return converted.c_str();
}

std::string ValueFromGtk(const char* text) {
  if (ProgramTextIsUtf8()) return text;
  return Utf8ToLatin9(text);
}

bool AppendValueFromGtk(std::string& out, const char* text, size_t size) {
  if (!ProgramTextIsUtf8()) return AppendUtf8AsLatin9(out, text, size);
  out.append(text, size);
  return true;
}
