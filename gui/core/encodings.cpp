// The encodings the layer knows, by the names of gui.h.
#include <iterator>
#include <vector>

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

namespace {

// "A, B or C" of the rows that pass.
template <typename Passes>
std::string NamesOf(Passes passes) {
  std::vector<const char*> names;
  for (const EncodingRow& row : kEncodings)
    if (passes(row)) names.push_back(row.name);
  std::string listed;
  for (size_t i = 0; i < names.size(); ++i)
    listed += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
  return listed;
}

}  // namespace

std::string ChoosableEncodingNames() {
  return NamesOf([](const EncodingRow& row) { return row.programMayChoose; });
}

std::string EncodingNames() {
  return NamesOf([](const EncodingRow&) { return true; });
}
