// ConvertText's parts, shared by its sources: the replacement steps between
// two encodings and the passes they are grouped into.
//
// ConvertText is defined as its steps, one ReplaceAll each, in their order.
// Consecutive steps that cannot see each other's bytes run as one pass, a
// single scan of the text (scan.h); a step that cannot be fused runs as
// ReplaceAll.
#pragma once

#include <vector>

#include "gui/core/scan.h"
#include "gui/core/text.h"

// The steps from one encoding to another, in their order; none for an
// encoding to itself (conversion_table.cpp).
std::vector<Step> StepsFor(Encoding from, Encoding to);

struct Pass {
  std::vector<Step> steps;
  bool fused = false;  // one scan by table; else ReplaceAll runs the steps in turn
  ScanTable table;
};

// The steps grouped into as few passes as keep the result exact
// (conversion_plan.cpp).
std::vector<Pass> PassesFor(const std::vector<Step>& steps);
