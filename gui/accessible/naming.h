// Which widget names another, from where they sit: the layout rule behind the
// accessible names of widgets that hold a value and show no caption of their
// own.  Plain rectangles and texts, no GTK, so that its cases are a table.
//
// The naming label is the nearest label directly left of the widget on the
// same row, or else directly above it, within the distances below; a label
// whose text ends in ":" wins over one that does not, wherever they are.
// Without such a label, the innermost titled frame around the widget names
// it.  Texts are compared without the blanks around them, and a label or
// frame whose text is blank names nothing.  A label or frame names each
// widget once, and no two with the same text: the first widget it names
// (in the order they were added) by its text, the second by its text and
// " 2", and so on ("Listen", "Listen 2").
#pragma once

#include <string>
#include <vector>

namespace fenster::accessible {

// The distances of gui.h's rule, in pixels between the boxes' edges.
inline constexpr int MaxGapLeft = 30;   // label's right edge to the widget's left edge
inline constexpr int MaxGapAbove = 15;  // label's bottom edge to the widget's top edge
// How far a label's box may reach into the widget's and still be beside or
// above it, as boxes drawn by hand often overlap by a pixel or two.
inline constexpr int MaxOverlap = 4;

struct Rectangle {
  int x = 0, y = 0, width = 0, height = 0;
};

// What a placed widget can be to the rule.
enum class Role { Label, Frame, Other };

struct Placed {
  Rectangle box;
  Role role = Role::Other;
  std::string text;        // a label's text, a frame's title
  bool wantsName = false;  // an Other that the rule is to name
};

inline constexpr int NoNamer = -1;

// The index in `widgets` of the label or frame that names widgets[target],
// or NoNamer.  Among labels: one ending in ":" first, then one on the row
// before one above, then the smaller gap, then the first in the list.
int NamingWidget(const std::vector<Placed>& widgets, size_t target);

// What the rule gives one widget: its namer's index and the name, or
// NoNamer and "".
struct LayoutName {
  int namer = NoNamer;
  std::string name;
};

// The names of all widgets that want one, index for index.
std::vector<LayoutName> LayoutNames(const std::vector<Placed>& widgets);

// The text without blanks (spaces, tabs, line breaks) at either end.
std::string Trimmed(const std::string& text);

}  // namespace fenster::accessible
