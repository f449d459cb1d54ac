// The scan.  The text goes by in chunks: a chunk of ASCII is copied whole;
// in any other, the bytes of 0x80 or above are found by the chunk's mask of
// high bits and converted one by one, the ASCII between them copied a chunk
// at a time.  Where the next chunk begins does not depend on what the text
// holds (unless a search text runs past a chunk's end), so the processor
// works ahead while it waits for a table or recovers from a wrong guess at a
// branch: this runs about twice as fast as a scan that looks for each byte
// of 0x80 or above from the one before.
//
// Chunks are 16 bytes, or 64 where the processor has AVX2 (chosen when the
// scan first runs): prose has a byte of 0x80 or above in about fifty, so a
// wide chunk costs little more than a narrow one and the loop turns a
// quarter as often.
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
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SCAN_HAS_AVX2_PATH 1
#include <immintrin.h>
#endif

namespace {

// What the scan needs of the processor, for chunks of kWidth bytes: a
// chunk's high bits, the first byte's lowest, and a copy of a chunk.
struct NarrowChunks {
  static constexpr size_t kWidth = 16;

  static uint64_t HighBits(const char* at) {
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
      return (word & 0x8080808080808080) * 0x0002040810204081 >> 56;
    };
    return packed(at) | packed(at + 8) << 8;
#endif
  }

  static void Copy(char* out, const char* in) { std::memcpy(out, in, kWidth); }

  // Whether the kRun bytes at `at` are ASCII: four chunks, their bytes ORed.
  static constexpr size_t kRun = 4 * kWidth;
  static bool RunIsAscii(const char* at) {
    char any[kWidth];
    for (size_t k = 0; k < kWidth; ++k)
      any[k] = char(at[k] | at[k + kWidth] | at[k + 2 * kWidth] | at[k + 3 * kWidth]);
    return HighBits(any) == 0;
  }
};

#ifdef SCAN_HAS_AVX2_PATH
struct WideChunks {
  static constexpr size_t kWidth = 64;

  __attribute__((target("avx2"))) static __m256i Load(const char* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  }

  __attribute__((target("avx2"))) static uint64_t HighBits(const char* at) {
    uint64_t low = uint32_t(_mm256_movemask_epi8(Load(at)));
    uint64_t high = uint32_t(_mm256_movemask_epi8(Load(at + 32)));
    return low | high << 32;
  }

  __attribute__((target("avx2"))) static void Copy(char* out, const char* in) {
    __m256i low = Load(in), high = Load(in + 32);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), high);
  }

  static constexpr size_t kRun = 2 * kWidth;
  __attribute__((target("avx2"))) static bool RunIsAscii(const char* at) {
    __m256i any = _mm256_or_si256(_mm256_or_si256(Load(at), Load(at + 32)),
                                  _mm256_or_si256(Load(at + 64), Load(at + 96)));
    return _mm256_movemask_epi8(any) == 0;
  }
};
#endif

// Converts one character at a time.  OneByte: the table holds one-byte
// steps alone, and no byte fails.
template <bool OneByte>
struct Converter {
  static constexpr bool kOneByte = OneByte;
  const ScanTable& table;
  const char* end;
  // Kept here, not read from the table: every store to the output could
  // change the vector for all the compiler knows.
  const std::array<ScanRule, 256>* bySecondByte = table.bySecondByte.data();
  bool failed = false;  // a value, not a reference: one chain of stores less

  // Converts the character at `at`, writing four bytes at `out` of which
  // the replacement's count; returns how many bytes it took.  InChunk: at
  // least three bytes are left from `at` on.
  template <bool InChunk>
  size_t Take(const char* at, char*& out) {
    const ScanRule& rule =
        OneByte ? table.byFirstByte[static_cast<unsigned char>(*at)] : RuleAt<InChunk>(at);
    std::memcpy(out, &rule.replacement, sizeof rule.replacement);
    out += rule.replacement.size;
    return OneByte ? 1 : size_t(rule.search.size);
  }

  // A longer step that matches at `in`, else the rule of its first byte.
  template <bool InChunk>
  const ScanRule& RuleAt(const char* in) {
    unsigned char first = static_cast<unsigned char>(in[0]);
    if (uint8_t longer = table.longerSteps[first]; longer != 0 && (InChunk || end - in > 1)) {
      const ScanRule& step = bySecondByte[longer][static_cast<unsigned char>(in[1])];
      if (step.search.size == 2 ||
          (step.search.size == 3 && (InChunk || end - in > 2) && in[2] == step.search.bytes[2]))
        return step;
    }
    failed |= table.fails[first];
    return table.byFirstByte[first];
  }
};

constexpr size_t kMaxWidth = 64;
constexpr size_t kBlockInput = 4096;
// Every byte taken gives at most three; a block takes up to a chunk and a
// search text beyond its end, and writes up to a chunk ahead.
constexpr size_t kBlockBytes = (kBlockInput + kMaxWidth + 2) * 3 + kMaxWidth;

// Converts whole chunks from `in` on, to at least `stop`, while a chunk can
// be read after any byte of this one.  (The pointers are copied in and out:
// through a reference, each store to the output would make the compiler
// read them again.)
template <typename Chunks, typename Convert>
void ScanChunks(Convert& convert, const char*& inOut, const char* stop, const char* end,
                char*& outOut) {
  constexpr size_t width = Chunks::kWidth;
  if (end - inOut < std::ptrdiff_t(2 * width)) return;
  const char* last = std::min(stop, end - (2 * width - 1));  // the last chunk's start
  const char* in = inOut;
  char* out = outOut;
  while (in < last) {
    uint64_t high = Chunks::HighBits(in);
    if (high == 0) {
      Chunks::Copy(out, in);
      in += width;
      out += width;
      continue;
    }
    size_t done = 0;  // bytes of the chunk converted
    do {
      size_t at = size_t(__builtin_ctzll(high));
      high &= high - 1;
      // A byte that the step before took.  Skipped here rather than cleared
      // from the mask by the step's length, which the table gives late: the
      // next byte's place never waits for it.
      if (!Convert::kOneByte && at < done) continue;
      Chunks::Copy(out, in + done);
      out += at - done;
      done = at + convert.template Take<true>(in + at, out);
    } while (high);
    if (done < width) {
      Chunks::Copy(out, in + done);
      out += width - done;
      done = width;
    }
    in += done;
  }
  inOut = in;
  outOut = out;
}

// Converts from `in` on to at least `stop`, into `out`; returns the end of
// what it wrote: wide chunks, narrow ones, then the text's last bytes one by
// one.
template <typename Chunks, bool OneByte>
char* ScanBlock(const ScanTable& table, const char*& in, const char* stop, const char* end,
                char* out, bool& failed) {
  Converter<OneByte> convert{table, end};
  ScanChunks<Chunks>(convert, in, stop, end, out);
  if (Chunks::kWidth != NarrowChunks::kWidth) ScanChunks<NarrowChunks>(convert, in, stop, end, out);
  while (in < stop) {
    if (IsHighByte(*in))
      in += convert.template Take<false>(in, out);
    else
      *out++ = *in++;
  }
  failed = convert.failed;
  return out;
}

using BlockScanner = char* (*)(const ScanTable&, const char*&, const char*, const char*, char*,
                               bool&);

template <bool OneByte>
char* ScanNarrowBlock(const ScanTable& table, const char*& in, const char* stop, const char* end,
                      char* out, bool& failed) {
  return ScanBlock<NarrowChunks, OneByte>(table, in, stop, end, out, failed);
}

#ifdef SCAN_HAS_AVX2_PATH
// Flattened, so that everything it calls is compiled for AVX2 within it.
template <bool OneByte>
__attribute__((target("avx2"), flatten)) char* ScanWideBlock(const ScanTable& table,
                                                             const char*& in, const char* stop,
                                                             const char* end, char* out,
                                                             bool& failed) {
  return ScanBlock<WideChunks, OneByte>(table, in, stop, end, out, failed);
}
#endif

// A program's texts are mostly ASCII: whole runs first, then byte by byte.
template <typename Chunks>
const char* SkipAsciiBy(const char* at, const char* end) {
  while (end - at >= std::ptrdiff_t(Chunks::kRun) && Chunks::RunIsAscii(at)) at += Chunks::kRun;
  while (at < end && !IsHighByte(*at)) ++at;
  return at;
}

#ifdef SCAN_HAS_AVX2_PATH
__attribute__((target("avx2"), flatten)) const char* SkipAsciiWide(const char* at,
                                                                   const char* end) {
  return SkipAsciiBy<WideChunks>(at, end);
}

bool HasAvx2() {
  static const bool avx2 = [] {
    __builtin_cpu_init();  // also when the first scan runs before main
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return avx2;
}
#endif

// The block scanner for this processor.
BlockScanner WidestScanner(bool oneByte) {
#ifdef SCAN_HAS_AVX2_PATH
  if (HasAvx2()) return oneByte ? ScanWideBlock<true> : ScanWideBlock<false>;
#endif
  return oneByte ? ScanNarrowBlock<true> : ScanNarrowBlock<false>;
}

BlockScanner NarrowScanner(bool oneByte) {
  return oneByte ? ScanNarrowBlock<true> : ScanNarrowBlock<false>;
}

bool ScanAppendBy(BlockScanner (*scannerFor)(bool oneByte), std::string& out, const char* in,
                  const char* end, const ScanTable& table) {
  char block[kBlockBytes];
  bool failed = false;
  bool oneByte = table.bySecondByte.size() == 1 &&
                 std::none_of(table.fails.begin(), table.fails.end(), [](bool f) { return f; });
  BlockScanner scan = scannerFor(oneByte);
  while (in < end && !failed) {
    const char* stop = in + std::min(kBlockInput, size_t(end - in));
    char* written = scan(table, in, stop, end, block, failed);
    out.append(block, size_t(written - block));
  }
  return !failed;
}

ShortText Shorten(const std::string& text) {
  ShortText s;
  s.size = uint8_t(text.size());
  std::memcpy(s.bytes, text.data(), text.size());
  return s;
}

}  // namespace

bool IsHighByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

const char* SkipAscii(const char* at, const char* end) {
#ifdef SCAN_HAS_AVX2_PATH
  if (HasAvx2()) return SkipAsciiWide(at, end);
#endif
  return SkipAsciiBy<NarrowChunks>(at, end);
}

const char* SkipAsciiNarrow(const char* at, const char* end) {
  return SkipAsciiBy<NarrowChunks>(at, end);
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
  return ScanAppendBy(WidestScanner, out, in, end, table);
}

bool ScanAppendNarrow(std::string& out, const char* in, const char* end, const ScanTable& table) {
  return ScanAppendBy(NarrowScanner, out, in, end, table);
}
