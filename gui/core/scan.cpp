// The scan.  The text goes by in chunks of 16 bytes: a chunk of ASCII is
// copied whole; in any other, the bytes of 0x80 or above are found by the
// chunk's mask of high bits and converted one by one, the ASCII between them
// copied 16 bytes at a time.  Where the next chunk begins does not depend on
// what the text holds (unless a search text runs past a chunk's end), so the
// processor works ahead while it waits for a table or recovers from a wrong
// guess at a branch: this runs about twice as fast as a scan that looks for
// each byte of 0x80 or above from the one before.
//
// The result goes through a block on the stack, so that it is written once
// instead of first being filled to the largest size it could grow to.
#include "gui/core/scan.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr size_t kChunk = 16;

// The high bits of the kChunk bytes at `at`, the first byte's lowest.
unsigned HighBitMask(const char* at) {
#ifdef __SSE2__
  return unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))));
#else
  auto packed = [](const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);  // the first byte lowest
#endif
    // Each byte's high bit moves to bit 56 + its place; no two products meet.
    return unsigned((word & 0x8080808080808080) * 0x0002040810204081 >> 56);
  };
  return packed(at) | packed(at + 8) << 8;
#endif
}

// Copies kChunk bytes, of which the caller keeps what it counts.
void CopyChunk(char* out, const char* in) { std::memcpy(out, in, kChunk); }

// The rule for the character at `in`: a longer step that matches there,
// else the rule of its first byte.
const ScanRule& RuleAt(const ScanTable& table, const char* in, const char* end) {
  unsigned char first = static_cast<unsigned char>(in[0]);
  if (uint8_t longer = table.longerSteps[first]; longer != 0 && end - in > 1) {
    const ScanRule& step = table.bySecondByte[longer][static_cast<unsigned char>(in[1])];
    if (step.search.size == 2 ||
        (step.search.size == 3 && end - in > 2 && in[2] == step.search.bytes[2]))
      return step;
  }
  return table.byFirstByte[first];
}

constexpr size_t kBlockInput = 4096;
// Every byte taken gives at most three; a block takes up to a chunk and a
// search text beyond its end, and writes up to a chunk ahead.
constexpr size_t kBlockBytes = (kBlockInput + kChunk + 2) * 3 + kChunk;

// Converts from `in` on to at least `stop`, into `out`; returns the end of
// what it wrote.  OneByte: the table holds one-byte steps alone, and no byte
// fails.
template <bool OneByte>
char* ScanBlock(const ScanTable& table, const char*& in, const char* stop, const char* end,
                char* out, bool& failed) {
  // Converts the character at `at`, writing four bytes of which the
  // replacement's count; returns how many bytes it took.
  auto convert = [&](const char* at) {
    const ScanRule& rule =
        OneByte ? table.byFirstByte[static_cast<unsigned char>(*at)] : RuleAt(table, at, end);
    if (!OneByte) failed |= rule.search.size == 1 && table.fails[static_cast<unsigned char>(*at)];
    std::memcpy(out, &rule.replacement, sizeof rule.replacement);
    out += rule.replacement.size;
    return size_t(rule.search.size);
  };
  // While a chunk can be read after any byte of this one.
  while (in < stop && end - in >= std::ptrdiff_t(2 * kChunk)) {
    unsigned high = HighBitMask(in);
    if (high == 0) {
      CopyChunk(out, in);
      in += kChunk;
      out += kChunk;
      continue;
    }
    size_t done = 0;  // bytes of the chunk converted
    do {
      size_t at = size_t(__builtin_ctz(high));
      CopyChunk(out, in + done);
      out += at - done;
      done = at + convert(in + at);
      high &= done < kChunk ? ~0u << done : 0;  // what the step took is done
    } while (high);
    if (done < kChunk) {
      CopyChunk(out, in + done);
      out += kChunk - done;
      done = kChunk;
    }
    in += done;
  }
  while (in < stop) {  // the text's last bytes
    if (IsHighByte(*in))
      in += convert(in);
    else
      *out++ = *in++;
  }
  return out;
}

ShortText Shorten(const std::string& text) {
  ShortText s;
  s.size = uint8_t(text.size());
  std::memcpy(s.bytes, text.data(), text.size());
  return s;
}

}  // namespace

bool IsHighByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Four chunks at a time, their bytes ORed: a program's texts are mostly
// ASCII.
const char* SkipAscii(const char* at, const char* end) {
  for (; end - at >= std::ptrdiff_t(4 * kChunk); at += 4 * kChunk) {
    char any[kChunk];
    for (size_t k = 0; k < kChunk; ++k)
      any[k] = char(at[k] | at[k + kChunk] | at[k + 2 * kChunk] | at[k + 3 * kChunk]);
    if (HighBitMask(any) != 0) break;
  }
  while (at < end && !IsHighByte(*at)) ++at;
  return at;
}

ScanTable MakeScanTable(const std::vector<Step>& steps, bool highBytesMustMatch) {
  ScanTable table;
  for (int b = 0; b < 256; ++b) {
    std::string byte(1, char(b));
    table.byFirstByte[b] = {Shorten(byte), Shorten(byte)};
    table.fails[b] = b >= 0x80 && highBytesMustMatch;
  }
  table.bySecondByte.emplace_back();  // for bytes that begin no longer step
  for (const Step& step : steps) {
    unsigned char first = static_cast<unsigned char>(step.search[0]);
    ScanRule rule = {Shorten(step.search), Shorten(step.replacement)};
    if (step.search.size() == 1) {
      table.byFirstByte[first] = rule;
      table.fails[first] = false;
      continue;
    }
    uint8_t& longer = table.longerSteps[first];
    if (longer == 0) {
      longer = uint8_t(table.bySecondByte.size());  // at most 128 bytes begin longer steps
      table.bySecondByte.emplace_back();
    }
    table.bySecondByte[longer][static_cast<unsigned char>(step.search[1])] = rule;
  }
  return table;
}

bool ScanAppend(std::string& out, const char* in, const char* end, const ScanTable& table) {
  char block[kBlockBytes];
  bool failed = false;
  bool oneByte = table.bySecondByte.size() == 1 &&
                 std::none_of(table.fails.begin(), table.fails.end(), [](bool f) { return f; });
  while (in < end && !failed) {
    const char* stop = in + std::min(kBlockInput, size_t(end - in));
    char* written = oneByte ? ScanBlock<true>(table, in, stop, end, block, failed)
                            : ScanBlock<false>(table, in, stop, end, block, failed);
    out.append(block, size_t(written - block));
  }
  return !failed;
}
