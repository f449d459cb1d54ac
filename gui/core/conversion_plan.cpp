// The pass planner: which consecutive steps of a conversion can run as one
// scan (scan.h) and still give what the steps give one after the other.
#include "gui/core/conversion.h"

namespace {

// Can a and b overlap in a text: one inside the other, or an end of a the
// beginning of b?
bool Overlap(const std::string& a, const std::string& b) {
  if (a.find(b) != std::string::npos || b.find(a) != std::string::npos) return true;
  for (size_t k = 1; k < a.size() && k < b.size(); ++k)
    if (a.compare(a.size() - k, k, b, 0, k) == 0) return true;
  return false;
}

// One left-to-right scan finds exactly the matches the steps find one after
// the other when no step can see bytes that it or a later one inserted (no
// replacement byte occurs in its own or a later search text) and no two
// search texts can overlap: every match then lies in the bytes the scan
// started from.
bool StepsKeepApart(const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i)
    for (size_t j = 0; j < steps.size(); ++j) {
      if (j >= i && steps[i].replacement.find_first_of(steps[j].search) != std::string::npos)
        return false;
      if (j != i && Overlap(steps[i].search, steps[j].search)) return false;
    }
  return true;
}

// What a scan table holds (MakeScanTable).  A one-byte search text cannot
// begin a longer one here: they would overlap.
bool ScanCanHold(const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string& search = steps[i].search;
    if (search.empty() || search.size() > 3 || steps[i].replacement.size() > 3) return false;
    if (!IsHighByte(search[0]) || search.find('\0') != std::string::npos) return false;
    for (size_t j = 0; j < i; ++j)
      if (search.size() > 1 && steps[j].search.compare(0, 2, search, 0, 2) == 0) return false;
  }
  return true;
}

bool CanFuse(const std::vector<Step>& steps) { return ScanCanHold(steps) && StepsKeepApart(steps); }

Pass MakePass(std::vector<Step> steps) {
  Pass pass;
  pass.fused = CanFuse(steps);
  if (pass.fused) pass.table = MakeScanTable(steps, false);
  pass.steps = std::move(steps);
  return pass;
}

}  // namespace

// Greedy: each step joins the pass before it while the pass stays exact.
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
