// ReplaceAll: every search text replaced, inserted bytes scanned again.
// Two ways give that result: a plain replacement wherever inserted bytes
// cannot begin a match, else a scan that keeps the inserted bytes apart.
#include <algorithm>

#include "gui/gui.h"

namespace {

// Replacement that does not scan inserted bytes again; used when the
// replacement contains the search text, where rescanning would never end.
std::string ReplaceWithoutRescan(const std::string& text, const std::string& search,
                                 const std::string& replacement) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, from)) {
    out.append(text, from, at - from).append(replacement);
    from = at + search.size();
  }
  return out.append(text, from, std::string::npos);
}

// A match can start inside inserted bytes only where a tail of the
// replacement begins the search text.  Without such a tail, rescanning finds
// nothing and a plain replacement gives the same text.  A replacement that
// holds the search text is not rescanned either: that would never end.
bool InsertedBytesCanMatch(const std::string& search, const std::string& replacement) {
  if (replacement.find(search) != std::string::npos) return false;
  for (size_t k = 1; k <= replacement.size() && k < search.size(); ++k)
    if (replacement.compare(replacement.size() - k, k, search, 0, k) == 0) return true;
  return false;
}

// Does the stream pending[p..] + text[r..] start with search?
bool StreamStartsWith(const std::string& pending, size_t p, const std::string& text, size_t r,
                      const std::string& search) {
  size_t fromPending = std::min(search.size(), pending.size() - p);
  if (pending.compare(p, fromPending, search, 0, fromPending) != 0) return false;
  size_t fromText = search.size() - fromPending;
  return text.size() - r >= fromText &&
         text.compare(r, fromText, search, fromPending, fromText) == 0;
}

}  // namespace

// The scan goes on at the first inserted byte, so inserted bytes are searched
// again ("ab" -> "a" turns "abb" into "a").  The bytes put in front of the
// unscanned rest are kept apart in `pending`, which makes each match cost the
// length of the replacement instead of a rebuild of the whole text.
//
// When the replacement contains the search text, rescanning would never end;
// then each occurrence in the original text is replaced once and the scan
// resumes behind the inserted bytes.
std::string ReplaceAll(std::string text, const std::string& search,
                       const std::string& replacement) {
  if (search.empty()) return text;
  size_t r = text.find(search);
  if (r == std::string::npos) return text;
  if (!InsertedBytesCanMatch(search, replacement))
    return ReplaceWithoutRescan(text, search, replacement);

  std::string out(text, 0, r);
  std::string pending;
  size_t p = 0;
  while (true) {
    if (p == pending.size()) {  // only original bytes ahead: jump to the next match
      size_t next = text.find(search, r);
      if (next == std::string::npos) break;
      out.append(text, r, next - r);
      r = next + search.size();
      pending = replacement;
      p = 0;
    } else if (StreamStartsWith(pending, p, text, r, search)) {
      size_t fromPending = std::min(search.size(), pending.size() - p);
      r += search.size() - fromPending;
      pending = replacement + pending.substr(p + fromPending);
      p = 0;
    } else {
      out += pending[p++];
    }
  }
  return out.append(text, r, std::string::npos);
}
