// The demo's icon as XPM lines: the program draws it, and the build turns
// it into the PNG of its desktop entry.
#include <iterator>

#include "app/demo.h"
#include "app/icon.xpm"

std::vector<std::string> MakeIconLines() {
  std::vector<std::string> lines(std::begin(fenster_icon_xpm), std::end(fenster_icon_xpm));
  lines.push_back("");  // line 40 stays empty: the header announces 40 lines
  return lines;
}
