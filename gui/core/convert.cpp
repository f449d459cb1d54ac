// Text conversion: the eight-character ConvertText with the ReplaceAll it is
// defined by, the full ISO-8859-15 <-> UTF-8 conversion, and the two ways a
// text is prepared for GTK (TextForGtk for captions, ValueForGtk for values).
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
  if (name == EncodingIso8859) return Iso8859;
  if (name == EncodingCp437) return Cp437;
  if (name == EncodingUtf8) return Utf8;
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
constexpr size_t kMaxGrowth = sizeof ShortStep::replacement;  // output bytes per input byte

// A run of consecutive steps done by one scan (or, for a single step that
// cannot be fused, by ReplaceAll).  The steps whose search text begins with
// the byte b are byFirstByte[first[b]] to byFirstByte[first[b] + count[b] - 1].
// When every search text is one byte, byByte says what each byte becomes
// (itself where no step searches it), so the scan needs no comparison.
struct Pass {
  std::vector<Step> steps;
  bool fused = false;
  std::vector<ShortStep> byFirstByte;
  std::array<uint8_t, 256> first{}, count{};
  std::vector<ShortStep> byByte;  // empty unless every search text is one byte
};

ShortStep Shorten(const Step& s) {
  ShortStep t;
  t.searchSize = uint8_t(s.search.size());
  t.replacementSize = uint8_t(s.replacement.size());
  std::memcpy(t.search, s.search.data(), t.searchSize);
  std::memcpy(t.replacement, s.replacement.data(), t.replacementSize);
  return t;
}

// A byte that no step searches for: it stays as it is.
ShortStep Unchanged(char byte) {
  ShortStep s;
  s.searchSize = s.replacementSize = 1;
  s.search[0] = s.replacement[0] = byte;
  return s;
}

unsigned char FirstByte(const ShortStep& s) { return static_cast<unsigned char>(s.search[0]); }

Pass MakePass(std::vector<Step> steps) {
  Pass pass;
  pass.fused = CanFuse(steps);
  for (const Step& s : steps) pass.byFirstByte.push_back(Shorten(s));
  std::stable_sort(
      pass.byFirstByte.begin(), pass.byFirstByte.end(),
      [](const ShortStep& a, const ShortStep& b) { return FirstByte(a) < FirstByte(b); });
  for (size_t i = pass.byFirstByte.size(); i-- > 0;) {
    unsigned char b = FirstByte(pass.byFirstByte[i]);
    pass.first[b] = uint8_t(i);
    ++pass.count[b];
  }
  if (std::all_of(steps.begin(), steps.end(), [](const Step& s) { return s.search.size() == 1; })) {
    for (int b = 0; b < 256; ++b) pass.byByte.push_back(Unchanged(char(b)));
    for (const ShortStep& s : pass.byFirstByte) pass.byByte[FirstByte(s)] = s;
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

// The step whose search text starts at `at`, with `left` bytes from there to
// the end of the text; in a fused pass at most one can match.
const ShortStep* StepMatchingAt(const Pass& pass, const char* at, size_t left) {
  unsigned char b = static_cast<unsigned char>(*at);
  const ShortStep* s = pass.byFirstByte.data() + pass.first[b];
  for (const ShortStep* end = s + pass.count[b]; s < end; ++s) {
    if (left < s->searchSize) continue;
    if (s->searchSize < 2 ||
        (at[1] == s->search[1] && (s->searchSize < 3 || at[2] == s->search[2])))
      return s;
  }
  return nullptr;
}

// Eight bytes in text order, the first in the lowest byte.
uint64_t LoadWord(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

void StoreWord(char* at, uint64_t word) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  std::memcpy(at, &word, sizeof word);
}

constexpr uint64_t kHighBits = 0x8080808080808080;

// Converts the byte at `in`, of 0x80 or above, or the step's search text
// that starts there.  In a pass of one-byte search texts the table holds
// every byte and the scan always moves on by one.
void ConvertHighByte(const Pass& pass, const char*& in, const char* end, char*& out) {
  if (!pass.byByte.empty()) {
    const ShortStep& s = pass.byByte[static_cast<unsigned char>(*in++)];
    std::memcpy(out, s.replacement, kMaxGrowth);  // only replacementSize bytes count
    out += s.replacementSize;
    return;
  }
  const ShortStep* hit = StepMatchingAt(pass, in, size_t(end - in));
  if (!hit) {
    *out++ = *in++;
    return;
  }
  std::memcpy(out, hit->replacement, kMaxGrowth);
  out += hit->replacementSize;
  // A branch rather than an addition: predicted, it lets the scan run ahead
  // of the table loads instead of waiting for them.
  switch (hit->searchSize) {
    case 2:
      in += 2;
      break;
    case 3:
      in += 3;
      break;
    default:
      in += 1;
  }
}

// Converts the text from `in` up to at least `stop` into `out`, which has room
// for kMaxGrowth bytes per input byte and a word more; returns the end of the
// output.  Every form of the eight characters begins with a byte of 0x80 or
// above, so ASCII is copied eight bytes at a time, and only the other bytes
// are looked up, one after the other while they follow each other.  A match
// may run past `stop`, never past `end`.
char* ScanBlock(const Pass& pass, const char*& in, const char* stop, const char* end, char* out) {
  while (in < stop) {
    if (stop - in >= 8) {
      uint64_t word = LoadWord(in);
      StoreWord(out, word);  // only its ASCII prefix counts
      uint64_t high = word & kHighBits;
      if (high == 0) {
        in += 8;
        out += 8;
        continue;
      }
      size_t ascii = size_t(__builtin_ctzll(high)) / 8;
      in += ascii;
      out += ascii;
    } else if (static_cast<unsigned char>(*in) < 0x80) {
      *out++ = *in++;
      continue;
    }
    do ConvertHighByte(pass, in, end, out);
    while (in < stop && static_cast<unsigned char>(*in) >= 0x80);
  }
  return out;
}

// The text goes through a block on the stack a few kilobytes at a time, so
// the result is written once, without first filling it for the worst growth.
std::string RunFused(const std::string& text, const Pass& pass) {
  constexpr size_t kBlock = 4096;
  char block[(kBlock + 2) * kMaxGrowth + 8];  // a match starting in the block may end 2 bytes on
  std::string out;
  out.reserve(text.size() + text.size() / 8);  // room for prose; more grows as usual
  const char* in = text.data();
  const char* end = in + text.size();
  while (in < end) {
    const char* stop = in + std::min(kBlock, size_t(end - in));
    char* written = ScanBlock(pass, in, stop, end, block);
    out.append(block, size_t(written - block));
  }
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
