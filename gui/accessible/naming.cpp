// The layout rule: the label beside or above a widget, else its titled frame.
#include "gui/accessible/naming.h"

#include <algorithm>
#include <tuple>

namespace fenster::accessible {

namespace {

int Right(const Rectangle& r) { return r.x + r.width; }
int Bottom(const Rectangle& r) { return r.y + r.height; }

// Whether a lies within b's vertical extent at its centre line.
bool CentreWithin(const Rectangle& a, const Rectangle& b) {
  int centre2 = 2 * a.y + a.height;  // twice the centre: no rounding
  return centre2 >= 2 * b.y && centre2 <= 2 * Bottom(b);
}

// On the same row: the centre line of either lies within the other, so a
// label beside the top of a tall text block counts, and a field beside a
// tall label.
bool SameRow(const Rectangle& label, const Rectangle& widget) {
  return CentreWithin(label, widget) || CentreWithin(widget, label);
}

bool OverlapHorizontally(const Rectangle& a, const Rectangle& b) {
  return a.x < Right(b) && b.x < Right(a);
}

// The gap from the label to the widget, when the label is directly left of
// it on the same row, else -1.
int GapLeft(const Rectangle& label, const Rectangle& widget) {
  if (!SameRow(label, widget) || label.x >= widget.x || Right(label) > widget.x + MaxOverlap)
    return -1;
  int gap = std::max(widget.x - Right(label), 0);
  return gap <= MaxGapLeft ? gap : -1;
}

// The gap from the label down to the widget, when the label is directly
// above it, else -1.
int GapAbove(const Rectangle& label, const Rectangle& widget) {
  if (!OverlapHorizontally(label, widget) || label.y >= widget.y ||
      Bottom(label) > widget.y + MaxOverlap)
    return -1;
  int gap = std::max(widget.y - Bottom(label), 0);
  return gap <= MaxGapAbove ? gap : -1;
}

bool Contains(const Rectangle& outer, const Rectangle& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && Right(inner) <= Right(outer) &&
         Bottom(inner) <= Bottom(outer);
}

long Area(const Rectangle& r) { return long(r.width) * r.height; }

bool EndsInColon(const std::string& text) {
  std::string trimmed = Trimmed(text);
  return !trimmed.empty() && trimmed.back() == ':';
}

int NamingLabel(const std::vector<Placed>& widgets, size_t target) {
  const Rectangle& box = widgets[target].box;
  // Smaller is better: no colon, above rather than left, the gap, the index.
  std::tuple<bool, bool, int, size_t> best;
  int found = NoNamer;
  for (size_t i = 0; i < widgets.size(); ++i) {
    const Placed& label = widgets[i];
    if (i == target || label.role != Role::Label || Trimmed(label.text).empty()) continue;
    int left = GapLeft(label.box, box), above = left < 0 ? GapAbove(label.box, box) : -1;
    if (left < 0 && above < 0) continue;
    auto rank = std::make_tuple(!EndsInColon(label.text), left < 0, left < 0 ? above : left, i);
    if (found == NoNamer || rank < best) {
      best = rank;
      found = int(i);
    }
  }
  return found;
}

int NamingFrame(const std::vector<Placed>& widgets, size_t target) {
  int found = NoNamer;
  for (size_t i = 0; i < widgets.size(); ++i) {
    const Placed& frame = widgets[i];
    if (i == target || frame.role != Role::Frame || Trimmed(frame.text).empty() ||
        !Contains(frame.box, widgets[target].box))
      continue;
    if (found == NoNamer || Area(frame.box) < Area(widgets[size_t(found)].box)) found = int(i);
  }
  return found;
}

}  // namespace

int NamingWidget(const std::vector<Placed>& widgets, size_t target) {
  if (target >= widgets.size()) return NoNamer;
  int label = NamingLabel(widgets, target);
  return label != NoNamer ? label : NamingFrame(widgets, target);
}

std::vector<LayoutName> LayoutNames(const std::vector<Placed>& widgets) {
  std::vector<LayoutName> names(widgets.size());
  std::vector<int> named(widgets.size(), 0);  // how many each namer has named so far
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (!widgets[i].wantsName) continue;
    int namer = NamingWidget(widgets, i);
    if (namer == NoNamer) continue;
    int ordinal = ++named[size_t(namer)];
    std::string text = Trimmed(widgets[size_t(namer)].text);
    names[i] = {namer, ordinal == 1 ? text : text + " " + std::to_string(ordinal)};
  }
  return names;
}

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace fenster::accessible
