// What menu_bar.cpp lends others: the listing that AddMenuBar writes to
// standard output, as a function of its own so that its print zones can be
// checked at any width, and the header of an entry, for the driver channel.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

// One line per entry, numbers in 14-column print zones.  terminalWidth 0
// means unknown: no zone is then replaced by a line break.  Entries are
// written in the program's text encoding (SetTextEncoding): ISO-8859-15
// bytes as held, a column each, or UTF-8 in display columns (a combining
// mark none, a wide character two).
std::string MenuListing(const std::vector<std::string>& entries, int terminalWidth);

// The header that a menu-bar entry's widget (MenuItemHandle) belongs to: a
// header's is itself, an item's the one whose menu holds it; null for none.
GtkWidget* MenuHeaderOf(GtkWidget* entry);
// The text that a menu-bar entry's widget shows (UTF-8); "" for none.
std::string MenuEntryLabel(GtkWidget* entry);
