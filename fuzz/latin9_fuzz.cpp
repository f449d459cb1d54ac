// The whole ISO-8859-15 set both ways against GLib's g_convert, on any text:
// Latin9ToUtf8 and Utf8ToLatin9 give what g_convert gives ("" where it
// fails), the way there and back gives the text again, and the scan by
// narrow chunks gives what the processor's widest gives.
#include <glib.h>

#include <vector>

#include "fuzz/fuzz_support.h"
#include "gui/core/scan.h"
#include "gui/core/text.h"

namespace {

// Up to the first NUL, as the conversions read their text; "" where
// g_convert fails.
std::string GConvert(const std::string& text, const char* to, const char* from) {
  gchar* out = g_convert(text.c_str(), -1, to, from, nullptr, nullptr, nullptr);
  std::string result = out ? out : "";
  g_free(out);
  return result;
}

void Expect(const std::string& got, const std::string& expected, const char* what,
            const std::string& text) {
  if (got != expected)
    Finding("%s(%s) gave %s, expected %s", what, Quoted(text).c_str(), Quoted(got).c_str(),
            Quoted(expected).c_str());
}

// The whole set's steps each way, from g_convert, as scan tables.
struct Tables {
  ScanTable toUtf8, fromUtf8;
};

const Tables& WholeSetTables() {
  static const Tables tables = [] {
    std::vector<Step> to, from;
    for (int b = 0x80; b < 0x100; ++b) {
      std::string byte(1, char(b));
      std::string utf8 = GConvert(byte, "UTF-8", "ISO-8859-15");
      to.push_back({byte, utf8});
      from.push_back({utf8, byte});
    }
    return Tables{MakeScanTable(to, false), MakeScanTable(from, true)};
  }();
  return tables;
}

void ExpectNarrowAsWide(const std::string& text, const ScanTable& table, const char* which) {
  std::string wide, narrow;
  const char* end = text.data() + text.size();
  bool wideDone = ScanAppend(wide, text.data(), end, table);
  bool narrowDone = ScanAppendNarrow(narrow, text.data(), end, table);
  if (wideDone != narrowDone || (wideDone && wide != narrow))
    Finding("the %s scan of %s: wide %s (%d), narrow %s (%d)", which, Quoted(text).c_str(),
            Quoted(wide).c_str(), wideDone, Quoted(narrow).c_str(), narrowDone);
  if (SkipAscii(text.data(), end) != SkipAsciiNarrow(text.data(), end))
    Finding("SkipAscii(%s): wide and narrow differ", Quoted(text).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string latin9 = text.c_str();  // what the conversions read

  std::string utf8 = Latin9ToUtf8(text.c_str());
  Expect(utf8, GConvert(text, "UTF-8", "ISO-8859-15"), "Latin9ToUtf8", text);
  Expect(Utf8ToLatin9(utf8.c_str()), latin9, "Utf8ToLatin9 of Latin9ToUtf8", text);
  Expect(Utf8ToLatin9(text.c_str()), GConvert(text, "ISO-8859-15", "UTF-8"), "Utf8ToLatin9", text);

  ExpectNarrowAsWide(text, WholeSetTables().toUtf8, "to UTF-8");
  ExpectNarrowAsWide(text, WholeSetTables().fromUtf8, "from UTF-8");
  return 0;
}
