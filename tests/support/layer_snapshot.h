// A snapshot of everything the layer and GTK hold, for asserting that an
// operation changed nothing: a request that must be refused or ignored
// leaves the registry, the widgets on screen and the events as they were.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The registry's tables, the event variables, the recorded events, and for
// every open window what GTK holds for it and each widget inside it (texts,
// states, alignments, sizes, places, tooltips, rows, items, pictures), one
// line each.
class LayerSnapshot {
 public:
  LayerSnapshot();
  // Passes when nothing of it changed since; otherwise names what did.
  testing::AssertionResult Unchanged() const;

 private:
  std::vector<std::string> lines_;
};
