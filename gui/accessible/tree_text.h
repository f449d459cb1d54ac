// The accessible tree as text, whoever reads the objects: the layer reads
// them through ATK in the program (tree.cpp, the driver's `accessible`
// request), the test kit's AT-SPI client from outside (drive/atspi_client.h),
// and both write the same lines.  Plain C++, no toolkit.
//
//   frame "Mein 1.Fenster" "" [enabled resizable sensitive showing visible]
//     panel "" "" [enabled sensitive showing visible]
//
// One object a line, indented by two spaces a level: its role, its name and
// description in quotes (a quote or backslash inside after a backslash), its
// states by name in alphabetical order.  At most MaxTreeObjects objects and
// MaxTreeDepth levels (a tree that loops stops there), then one line saying
// so.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace fenster::accessible {

inline constexpr int MaxTreeObjects = 5000;
inline constexpr int MaxTreeDepth = 64;  // deeper than any window's widgets go

// What a line tells of one object.
struct TreeEntry {
  std::string role, name, description;
  std::vector<std::string> states;
};

inline void AppendQuoted(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

inline std::string TreeLine(int depth, TreeEntry entry) {
  std::string line(size_t(2 * depth), ' ');
  line += entry.role + ' ';
  AppendQuoted(line, entry.name);
  line += ' ';
  AppendQuoted(line, entry.description);
  std::sort(entry.states.begin(), entry.states.end());
  line += " [";
  for (size_t i = 0; i < entry.states.size(); ++i) line += (i ? " " : "") + entry.states[i];
  return line + ']';
}

// The tree below root, depth first.  Node is a handle that holds its object
// as long as it lives; describe(node) gives its entry, count(node) the
// number of its children and child(node, i) each, asked only while the
// bounds allow.
template <class Node>
std::string TreeText(const Node& root, const std::function<TreeEntry(const Node&)>& describe,
                     const std::function<int(const Node&)>& count,
                     const std::function<Node(const Node&, int)>& child) {
  std::string text;
  int objects = 0;
  bool cut = false;
  std::function<void(const Node&, int)> visit = [&](const Node& node, int depth) {
    if (objects == MaxTreeObjects || depth > MaxTreeDepth) {
      cut = true;
      return;
    }
    ++objects;
    if (!text.empty()) text += '\n';
    text += TreeLine(depth, describe(node));
    for (int i = 0, n = count(node); i < n && !cut; ++i)
      if (Node next = child(node, i)) visit(next, depth + 1);
  };
  visit(root, 0);
  if (cut) text += "\n(" + std::to_string(objects) + " objects shown, the rest left out)";
  return text;
}

}  // namespace fenster::accessible
