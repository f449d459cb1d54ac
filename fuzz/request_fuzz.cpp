// The driver channel's request reader on any bytes a line can hold: it never
// crashes, refuses every line with a NUL, numbers past the bound or a
// length past the limit, takes what its word's row says (a name only in
// place of the number its row names), and what it takes reads back the same
// once written out again.  The escapes go both ways for
// any text.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "gui/channel/request.h"

using namespace fenster::channel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  ParsedRequest parsed = ParseRequest(line);
  if (parsed.ok) {
    if (line.find('\0') != std::string::npos) Finding("took a NUL: %s", Quoted(line).c_str());
    if (line.size() > MaxRequestLength) Finding("took %zu bytes", line.size());
    for (int n : parsed.request.numbers)
      if (n < 0 || n > MaxNumber) Finding("took the number %d", n);
    // The handlers read as many numbers as the row says, and a text only
    // where it takes one.
    const RequestRow& row = RowOf(parsed.request.word);
    if (parsed.request.numbers.size() != size_t(row.numbers))
      Finding("%s took %zu numbers, its row %d", Quoted(line).c_str(),
              parsed.request.numbers.size(), row.numbers);
    if (row.text == Text::Nothing && !parsed.request.text.empty())
      Finding("%s took a text", Quoted(line).c_str());
    // A name stands only where the row takes one, in place of a 0.
    if (!parsed.request.name.empty() &&
        (row.named == Named::Nothing || parsed.request.numbers[1] != 0))
      Finding("%s took a name where none may stand", Quoted(line).c_str());
    std::string again = FormatRequest(parsed.request);
    ParsedRequest reread = ParseRequest(again);
    if (!reread.ok || reread.request.word != parsed.request.word ||
        reread.request.numbers != parsed.request.numbers ||
        reread.request.name != parsed.request.name || reread.request.text != parsed.request.text)
      Finding("%s was written as %s, which reads otherwise", Quoted(line).c_str(),
              Quoted(again).c_str());
  } else if (parsed.error.empty()) {
    Finding("refused %s without a reason", Quoted(line).c_str());
  }

  std::string back;
  std::string escaped = EscapeText(line);
  if (escaped.find('\n') != std::string::npos || !UnescapeText(escaped, &back) || back != line)
    Finding("the escapes of %s do not come back", Quoted(line).c_str());
  bool ok = false;
  std::string text;
  ParseReply(line, &ok, &text);
  return 0;
}
