// The encodings the layer knows, by the names of gui.h.
#include <iterator>

#include "gui/core/text.h"

namespace {

// One row per name.  An encoding a program may choose also needs its way to
// GTK and back in text_encoding.cpp.
constexpr EncodingRow kEncodings[] = {
    {EncodingIso8859, Encoding::Iso8859, true},  // ISO-8859-15, the program's default
    {EncodingCp437, Encoding::Cp437, false},     // IBM code page 437, the DOS console's
    {EncodingUtf8, Encoding::Utf8, true},        // UTF-8, GTK's own
};
static_assert(std::size(kEncodings) == EncodingCount, "one row per encoding");

}  // namespace

const EncodingRow* EncodingNamed(const std::string& name) {
  for (const EncodingRow& row : kEncodings)
    if (name == row.name) return &row;
  return nullptr;
}

std::string ChoosableEncodingNames() {
  std::string names;
  for (const EncodingRow& row : kEncodings)
    if (row.programMayChoose) names += (names.empty() ? "" : " or ") + std::string(row.name);
  return names;
}
