// What the menu bar (menu_bar.cpp) needs of the toolkit, one source per
// toolkit: gtk2/menu_bar.cpp (GtkMenuBar with a GtkMenu per header, GTK 3's
// too), gtk4/menu_bar.cpp.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

struct EventSource;

namespace toolkit {

// One entry of a bar: a header opening a drop-down menu, or an item of the
// last header before it; text in UTF-8.  Choosing an item raises a CLICK of
// its source.
struct MenuEntry {
  std::string text;
  bool header;
  const EventSource* source;  // an item's
};

// A menu bar of the entries, the first of them a header: the bar, to pack
// into the box that the kind places, and in items the widget that stands for
// each entry, in order (null for one that has none).
GtkWidget* NewMenuBar(const std::vector<MenuEntry>& entries, std::vector<GtkWidget*>* items);
// The header that an entry's widget belongs to: a header's is itself, an
// item's the one whose menu holds it; null for none.
GtkWidget* MenuHeaderOf(GtkWidget* entry);
// The text that an entry's widget shows (UTF-8); "" for none.
std::string MenuEntryLabel(GtkWidget* entry);

}  // namespace toolkit
