// ReplaceAll on any text, search text and replacement: it must end (the run
// gives each input a time limit) and, where the replacement does not hold
// the search text, give what scanning step by step gives.  Where it does,
// the result is the layer's own choice; only the end is required.
#include "fuzz/fuzz_support.h"
#include "gui/gui.h"
#include "tests/support/convert_reference.h"

// The first byte gives the lengths of the search text (low four bits) and
// the replacement (high four bits), which follow it; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputReader input(data, size);
  uint8_t lengths = input.Byte();
  std::string search = input.Bytes(lengths & 0x0F);
  std::string replacement = input.Bytes(lengths >> 4);
  std::string text = input.Rest();

  std::string got = ReplaceAll(text, search, replacement);
  if (!search.empty() && replacement.find(search) != std::string::npos) return 0;
  std::string expected = ReplaceAllReference(text, search, replacement);
  if (got != expected)
    Finding("ReplaceAll(%s, %s, %s) gave %s, step by step gives %s", Quoted(text).c_str(),
            Quoted(search).c_str(), Quoted(replacement).c_str(), Quoted(got).c_str(),
            Quoted(expected).c_str());
  return 0;
}
