/*
 * Answers two dotted catch-all patterns directly and compares everything else byte by byte in one
 * greedy scan.
 */
#include "gui/files/wildcard.h"

namespace {

// Backtracks only to the last "*".
bool Matches(const std::string& pattern, const std::string& name) {
  size_t p = 0, n = 0, starAt = std::string::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p, ++n;
    } else if (starAt != std::string::npos) {
      p = starAt + 1;
      // The star takes one more byte: "*ab" on "aab" fails at n = 1, resumes there and matches.
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Any pattern left over needs bytes the name no longer has.
  return p == pattern.size();
}

}  // namespace

bool WildcardMatches(const std::string& pattern, const std::string& name) {
  if (pattern == "*.*" || pattern == "*.") return true;  // as "*" would
  return Matches(pattern, name);
}
