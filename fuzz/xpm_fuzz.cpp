// The XPM check in front of GdkPixbuf's decoder: any list of lines either
// fails the check silently or decodes without a word from GLib or GdkPixbuf.
// A GLib message of any level, a sanitizer report or a crash is a finding.
// Needs GdkPixbuf only, no display.
//
// The input is the list of lines, separated by newlines.  A mutator that
// knows the header line adds, removes and replaces its fields with numbers
// at the edges of the integer ranges, which plain byte mutation seldom
// writes.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "gui/core/internal.h"

namespace {

void AbortOnMessage(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
  Finding("GLib message [%s]: %s", domain ? domain : "", message);
}

GLogWriterOutput AbortOnStructuredMessage(GLogLevelFlags, const GLogField* fields, gsize count,
                                          gpointer) {
  std::string text;
  for (gsize i = 0; i < count; ++i)
    if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0)
      text = static_cast<const char*>(fields[i].value);
  Finding("GLib message: %s", text.c_str());
}

std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else
      lines.back() += char(data[i]);
  }
  return lines;
}

void Decode(const std::vector<std::string>& lines) {
  if (GdkPixbuf* pixbuf = PixbufFromXpm(lines)) g_object_unref(pixbuf);
}

// ---- Header-aware mutation ---------------------------------------------------

const char* const kEdgeFields[] = {"0",
                                   "1",
                                   "2",
                                   "-1",
                                   "31",
                                   "32",
                                   "255",
                                   "256",
                                   "65535",
                                   "65536",
                                   "32767",
                                   "2147483647",
                                   "2147483648",
                                   "-2147483648",
                                   "4294967295",
                                   "4294967296",
                                   "9223372036854775807",
                                   "-9223372036854775808",
                                   "9223372036854775808",
                                   "XPMEXT",
                                   "+1",
                                   "01"};
constexpr size_t kEdgeFieldCount = sizeof kEdgeFields / sizeof kEdgeFields[0];

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = line.find(' ', at);
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// Rewrites the header line: one field replaced by an edge value, one added
// at the end, or the last one dropped.
size_t MutateHeader(uint8_t* data, size_t size, size_t maxSize, std::minstd_rand& random) {
  std::string input(reinterpret_cast<char*>(data), size);
  size_t end = input.find('\n');
  std::string header = input.substr(0, end);
  std::string rest = end == std::string::npos ? "" : input.substr(end);
  std::vector<std::string> fields = Fields(header);
  const char* edge = kEdgeFields[random() % kEdgeFieldCount];
  switch (random() % 3) {
    case 0:
      if (fields.empty()) return 0;
      fields[random() % fields.size()] = edge;
      break;
    case 1:
      fields.push_back(edge);
      break;
    default:
      if (fields.empty()) return 0;
      fields.pop_back();
  }
  std::string out;
  for (const std::string& f : fields) out += (out.empty() ? "" : " ") + f;
  out += rest;
  if (out.size() > maxSize) return 0;
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  std::minstd_rand random(seed);
  if (random() % 4 == 0) {
    if (size_t mutated = MutateHeader(data, size, maxSize, random)) return mutated;
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_log_set_default_handler(AbortOnMessage, nullptr);
  g_log_set_writer_func(AbortOnStructuredMessage, nullptr, nullptr);
  // The first decode loads GdkPixbuf's XPM loader once for the whole run.
  Decode({"1 1 1 1", "x c None", "x"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Decode(Lines(data, size));
  return 0;
}
