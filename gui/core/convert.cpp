// Text conversion: the eight-character ConvertText with the ReplaceAll it is
// defined by, and the full ISO-8859-15 <-> UTF-8 conversion.
#include "gui/core/internal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// ---- ReplaceAll -------------------------------------------------------------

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

// ---- ConvertText's table ---------------------------------------------------

enum Encoding { Iso8859, Cp437, Utf8, EncodingCount, Unknown = -1 };

Encoding EncodingNamed(const std::string& name) {
  if (name == "ISO8859") return Iso8859;
  if (name == "437") return Cp437;
  if (name == "UTF8") return Utf8;
  return Unknown;
}

struct TableCharacter {
  const char* forms[EncodingCount];  // null where the encoding lacks it
};

// € ä ö ü Ä Ö Ü ß, in the three encodings.
const TableCharacter kEuro = {{"\xA4", nullptr, "\xE2\x82\xAC"}};
const TableCharacter kUmlauts[] = {
    {{"\xE4", "\x84", "\xC3\xA4"}}, {{"\xF6", "\x94", "\xC3\xB6"}}, {{"\xFC", "\x81", "\xC3\xBC"}},
    {{"\xC4", "\x8E", "\xC3\x84"}}, {{"\xD6", "\x99", "\xC3\x96"}}, {{"\xDC", "\x9A", "\xC3\x9C"}},
    {{"\xDF", "\xE1", "\xC3\x9F"}},
};

struct Step {
  std::string search, replacement;
};

// The replacement steps of one pair, in their order: € first towards UTF-8
// (its A4 byte is part of the UTF-8 ä), last from UTF-8, never with 437.
std::vector<Step> StepsFor(Encoding from, Encoding to) {
  std::vector<Step> steps;
  bool euro = from != Cp437 && to != Cp437;
  if (euro && to == Utf8) steps.push_back({kEuro.forms[from], kEuro.forms[to]});
  for (const TableCharacter& c : kUmlauts) steps.push_back({c.forms[from], c.forms[to]});
  if (euro && from == Utf8) steps.push_back({kEuro.forms[from], kEuro.forms[to]});
  return steps;
}

bool Overlap(const std::string& a, const std::string& b) {
  if (a.find(b) != std::string::npos || b.find(a) != std::string::npos) return true;
  for (size_t k = 1; k < a.size() && k < b.size(); ++k)
    if (a.compare(a.size() - k, k, b, 0, k) == 0) return true;
  return false;
}

// Consecutive steps can run as one left-to-right scan when no step can see
// bytes that it or an earlier one of them inserted (no replacement byte occurs
// in its own or a later search text) and no two search texts can overlap.
// Every match then lies in the bytes the scan started from, and the scan finds
// exactly the matches the steps find one after the other.
bool CanFuse(const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i)
    for (size_t j = 0; j < steps.size(); ++j) {
      if (j >= i && steps[i].replacement.find_first_of(steps[j].search) != std::string::npos)
        return false;
      if (j != i && Overlap(steps[i].search, steps[j].search)) return false;
    }
  return true;
}

// A step as the scan uses it: both texts are at most three bytes.
struct ShortStep {
  uint8_t searchSize = 0, replacementSize = 0;
  char search[3] = {}, replacement[3] = {};
};

// A run of consecutive steps done by one scan (or, for a single step that
// cannot be fused, by ReplaceAll).
struct Pass {
  std::vector<Step> steps;
  bool fused = false;
  std::array<std::vector<ShortStep>, 256> stepsByFirstByte;
  size_t growth = 1;  // the most output bytes per input byte
};

ShortStep Shorten(const Step& s) {
  ShortStep t;
  t.searchSize = uint8_t(s.search.size());
  t.replacementSize = uint8_t(s.replacement.size());
  std::memcpy(t.search, s.search.data(), t.searchSize);
  std::memcpy(t.replacement, s.replacement.data(), t.replacementSize);
  return t;
}

Pass MakePass(std::vector<Step> steps) {
  Pass pass;
  pass.fused = CanFuse(steps);
  for (const Step& s : steps) {
    pass.stepsByFirstByte[static_cast<unsigned char>(s.search[0])].push_back(Shorten(s));
    pass.growth = std::max(pass.growth, s.replacement.size());
  }
  pass.steps = std::move(steps);
  return pass;
}

// The steps grouped greedily into as few passes as keep the result exact.
std::vector<Pass> PassesFor(const std::vector<Step>& steps) {
  std::vector<Pass> passes;
  std::vector<Step> run;
  for (const Step& step : steps) {
    run.push_back(step);
    if (run.size() > 1 && !CanFuse(run)) {
      run.pop_back();
      passes.push_back(MakePass(run));
      run = {step};
    }
  }
  if (!run.empty()) passes.push_back(MakePass(run));
  return passes;
}

const std::vector<Pass>& PassesFor(Encoding from, Encoding to) {
  static const auto table = [] {
    std::array<std::array<std::vector<Pass>, EncodingCount>, EncodingCount> t;
    for (int f = 0; f < EncodingCount; ++f)
      for (int g = 0; g < EncodingCount; ++g)
        if (f != g) t[f][g] = PassesFor(StepsFor(Encoding(f), Encoding(g)));
    return t;
  }();
  return table[from][to];
}

const ShortStep* StepMatchingAt(const std::vector<ShortStep>& candidates, const char* at,
                                size_t left) {
  for (const ShortStep& s : candidates) {
    if (left < s.searchSize) continue;
    int k = 1;
    while (k < s.searchSize && at[k] == s.search[k]) ++k;
    if (k == s.searchSize) return &s;
  }
  return nullptr;
}

std::string RunFused(const std::string& text, const Pass& pass) {
  std::string out(text.size() * pass.growth, '\0');
  const char* in = text.data();
  const char* end = in + text.size();
  char* o = out.data();
  while (in < end) {
    const char* run = in;  // bytes no search text starts with are copied as a block
    while (in < end && pass.stepsByFirstByte[static_cast<unsigned char>(*in)].empty()) ++in;
    std::memcpy(o, run, in - run);
    o += in - run;
    if (in == end) break;
    const ShortStep* hit =
        StepMatchingAt(pass.stepsByFirstByte[static_cast<unsigned char>(*in)], in, end - in);
    if (!hit) {
      *o++ = *in++;
      continue;
    }
    for (int k = 0; k < hit->replacementSize; ++k) *o++ = hit->replacement[k];
    in += hit->searchSize;
  }
  out.resize(o - out.data());
  return out;
}

std::string RunPass(std::string text, const Pass& pass) {
  if (pass.fused) return RunFused(text, pass);
  for (const Step& s : pass.steps) text = ReplaceAll(std::move(text), s.search, s.replacement);
  return text;
}

// ---- Full ISO-8859-15 <-> UTF-8 -------------------------------------------

// ISO-8859-15 is ISO-8859-1 except for these eight code points.
constexpr struct {
  unsigned char byte;
  unsigned codePoint;
} kLatin9Differences[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                          {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

unsigned Latin9CodePoint(unsigned char byte) {
  for (auto d : kLatin9Differences)
    if (d.byte == byte) return d.codePoint;
  return byte;
}

// The byte for a code point, or -1 when ISO-8859-15 lacks it.
int Latin9Byte(unsigned codePoint) {
  for (auto d : kLatin9Differences) {
    if (d.codePoint == codePoint) return d.byte;
    if (d.byte == codePoint) return -1;
  }
  return codePoint <= 0xFF ? int(codePoint) : -1;
}

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i], strictly (no overlong forms, no
// surrogates, nothing above U+10FFFF); false on a bad or cut sequence.
bool DecodeUtf8(const unsigned char* s, size_t n, size_t& i, unsigned& cp) {
  unsigned char lead = s[i];
  int extra;
  unsigned min;
  if (lead < 0x80) {
    cp = lead;
    ++i;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, min = 0x80, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, min = 0x800, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, min = 0x10000, cp = lead & 0x07;
  } else {
    return false;
  }
  if (n - i <= size_t(extra)) return false;
  for (int k = 1; k <= extra; ++k) {
    if ((s[i + k] & 0xC0) != 0x80) return false;
    cp = cp << 6 | (s[i + k] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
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

std::string ConvertText(std::string text, const std::string& from, const std::string& to) {
  Encoding source = EncodingNamed(from), target = EncodingNamed(to);
  if (source == Unknown || target == Unknown || source == target || text.empty()) return text;
  for (const Pass& pass : PassesFor(source, target)) text = RunPass(std::move(text), pass);
  return text;
}

std::string Latin9ToUtf8(const std::string& text) {
  size_t n = std::strlen(text.c_str());
  std::string out;
  out.reserve(n + n / 4);
  for (size_t i = 0; i < n; ++i)
    AppendUtf8(out, Latin9CodePoint(static_cast<unsigned char>(text[i])));
  return out;
}

std::string Utf8ToLatin9(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.c_str());
  size_t n = std::strlen(text.c_str());
  std::string out;
  out.reserve(n);
  for (size_t i = 0; i < n;) {
    unsigned cp;
    if (!DecodeUtf8(s, n, i, cp)) return "";
    int byte = Latin9Byte(cp);
    if (byte < 0) return "";
    out += char(byte);
  }
  return out;
}
