// The combo box's operations for lists it may not convert in place, the same
// on either toolkit: a braced list, a temporary or a const list is converted
// in a copy.
#include "gui/gui.h"

int AddComboBox(int window, int x, int y, int width, int height,
                const std::vector<std::string>& items) {
  std::vector<std::string> copy = items;
  return AddComboBox(window, x, y, width, height, copy);
}

int SetComboItems(int window, int widget, const std::vector<std::string>& items) {
  std::vector<std::string> copy = items;
  return SetComboItems(window, widget, copy);
}
