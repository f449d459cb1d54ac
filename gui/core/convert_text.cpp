// ConvertText: the passes of a pair of encodings, made on the pair's first
// call, run over the text; a text of ASCII alone comes back after one scan.
#include <algorithm>
#include <mutex>

#include "gui/core/conversion.h"
#include "gui/core/internal.h"

namespace {

struct Plan {
  std::vector<Pass> passes;
  bool asciiStays = false;  // every search text begins with a byte of 0x80 or above
};

Plan MakePlan(Encoding from, Encoding to) {
  Plan plan;
  std::vector<Step> steps = StepsFor(from, to);
  plan.asciiStays = std::all_of(steps.begin(), steps.end(),
                                [](const Step& s) { return IsHighByte(s.search[0]); });
  plan.passes = PassesFor(steps);
  return plan;
}

const Plan& PlanFor(Encoding from, Encoding to) {
  static std::once_flag made[EncodingCount][EncodingCount];
  static Plan plans[EncodingCount][EncodingCount];
  int f = int(from), t = int(to);
  std::call_once(made[f][t], [&] { plans[f][t] = MakePlan(from, to); });
  return plans[f][t];
}

// The text with its first `ascii` bytes as they are and the rest scanned.
std::string Scanned(const std::string& text, size_t ascii, const ScanTable& table) {
  std::string out;
  out.reserve(text.size() + (text.size() - ascii) / 8 + 16);  // room for prose; more grows
  out.append(text, 0, ascii);
  ScanAppend(out, text.data() + ascii, text.data() + text.size(), table);
  return out;
}

// One line for the names that are none of the encodings'.
void ReportUnknown(const std::string& from, bool fromKnown, const std::string& to, bool toKnown) {
  std::string names = !fromKnown && !toKnown
                          ? InQuotes(from) + " and " + InQuotes(to) + " are no encodings"
                      : fromKnown ? InQuotes(to) + " is no encoding"
                                  : InQuotes(from) + " is no encoding";
  ReportRefusal("ConvertText", names + " (" + EncodingNames() + "); the text stays as it is");
}

}  // namespace

std::string ConvertText(std::string text, const std::string& from, const std::string& to) {
  const EncodingRow* source = EncodingNamed(from);
  const EncodingRow* target = EncodingNamed(to);
  if (!source || !target) {
    ReportUnknown(from, source, to, target);
    return text;
  }
  if (source == target || text.empty()) return text;
  const Plan& plan = PlanFor(source->encoding, target->encoding);
  size_t ascii = 0;  // bytes at the start that no pass changes
  if (plan.asciiStays) {
    ascii = size_t(SkipAscii(text.data(), text.data() + text.size()) - text.data());
    if (ascii == text.size()) return text;
  }
  for (const Pass& pass : plan.passes) {
    if (pass.fused) {
      text = Scanned(text, ascii, pass.table);
      continue;
    }
    for (const Step& s : pass.steps) text = ReplaceAll(std::move(text), s.search, s.replacement);
  }
  return text;
}
