// The scan every conversion of the layer runs: one pass over a text that
// copies ASCII as it is, many bytes at a time, and looks every other byte up
// in a table of rules, a rule with a longer search text by its second byte.
// ConvertText's fused passes and the whole ISO-8859-15 set are such tables.
//
// In every encoding the layer knows, a byte below 0x80 is the same character
// and no conversion changes it; so no search text begins with one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

bool IsHighByte(char c);

// The first byte of 0x80 or above in [at, end), or end.
const char* SkipAscii(const char* at, const char* end);

// A replacement: where the search text stands, the replacement goes.
struct Step {
  std::string search, replacement;
};

// A search text or replacement of at most three bytes, laid out so that one
// four-byte store writes it (the size lands where the next bytes go).
struct ShortText {
  char bytes[3] = {};
  uint8_t size = 0;
};

struct ScanRule {
  ShortText search, replacement;
};

// A character's rule is found by its first byte: the one-byte step, or the
// byte as it is; unless a longer step begins with that byte and matches,
// found by the second byte.
struct ScanTable {
  std::array<ScanRule, 256> byFirstByte{};
  std::array<bool, 256> fails{};           // no step takes the byte: the scan fails
  std::array<uint8_t, 256> longerSteps{};  // by first byte: its table in bySecondByte
  // By second byte; a rule with an empty search text is no step.
  std::vector<std::array<ScanRule, 256>> bySecondByte;
};

// The table for steps whose texts are at most three bytes, whose search
// texts begin with a byte of 0x80 or above and hold no NUL, where no two
// longer search texts begin with the same two bytes and no one-byte search
// text begins a longer one.  A byte of 0x80 or above that begins no search
// text stays as it is, or, with highBytesMustMatch, fails the scan.
ScanTable MakeScanTable(const std::vector<Step>& steps, bool highBytesMustMatch);

// Appends the scan of [in, end) to out: at each place the step whose search
// text begins there, else the byte as it is.  False when the scan failed;
// then out holds a part.
bool ScanAppend(std::string& out, const char* in, const char* end, const ScanTable& table);

// ScanAppend and SkipAscii by narrow chunks alone, as on a processor without
// AVX2, where those take wide ones: for tests that hold the two against each
// other.
bool ScanAppendNarrow(std::string& out, const char* in, const char* end, const ScanTable& table);
const char* SkipAsciiNarrow(const char* at, const char* end);
