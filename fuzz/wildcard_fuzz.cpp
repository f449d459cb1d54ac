// The wildcard matching of FileExists and DirectoryExists (WildcardMatches)
// against fnmatch(pattern, name, 0).
//
// The input is a pattern, and after a NUL byte the name of a directory
// entry.  The pattern is matched against that name and against the names of
// Entries, which hold what the matching has to tell apart.
//
// Intended differences from fnmatch, which the reference bridges:
// - Only "*" and "?" are special.  "[", "]" and "\" match themselves, so the
//   reference hands fnmatch every other byte escaped with a backslash.
// - "*.*" and "*." stand for "*": any name, with or without a dot.
// - "." and ".." are entries like any other, and a leading "." needs no
//   explicit match (no FNM_PERIOD): "*" matches them.
// - No name holds a NUL byte, and FileExists refuses a pattern that holds
//   one before it matches: such inputs are not matched.
#include <fnmatch.h>

#include <string>

#include "fuzz/fuzz_support.h"
#include "gui/files/wildcard.h"

namespace {

// Directory entries as readdir gives them: the two that every directory
// has, hidden ones, names with dots, the characters that fnmatch treats
// specially and the wildcards themselves, case, a blank and a byte of
// ISO-8859-15.
const char* const Entries[] = {
    ".",     "..",   ".hidden", "a",    "ab",       "abc",        "b.txt",  "c.conf",
    "x.y.z", "dot.", "[ab]",    "a\\b", "-",        "README",     "readme", "a*b",
    "*",     "?",    "x?y",     "**z",  "\xE4rger", "with blank", "d755",   "fifo",
};

bool Reference(const std::string& pattern, const std::string& name) {
  std::string escaped;
  if (pattern == "*.*" || pattern == "*.") {
    escaped = "*";
  } else {
    for (char c : pattern) {
      if (c != '*' && c != '?') escaped += '\\';
      escaped += c;
    }
  }
  return fnmatch(escaped.c_str(), name.c_str(), 0) == 0;
}

void Check(const std::string& pattern, const std::string& name) {
  bool got = WildcardMatches(pattern, name), expected = Reference(pattern, name);
  if (got != expected)
    Finding("WildcardMatches(%s, %s) gave %d, fnmatch %d", Quoted(pattern).c_str(),
            Quoted(name).c_str(), got, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t nul = input.find('\0');
  std::string pattern = input.substr(0, nul);
  if (nul != std::string::npos) {
    std::string name = input.substr(nul + 1);
    if (name.find('\0') != std::string::npos) return 0;
    Check(pattern, name);
  }
  for (const char* entry : Entries) Check(pattern, entry);
  return 0;
}
