// The accessible objects of the layer's windows, beyond what the toolkit's
// accessibility implementation (GTK 2: the module GAIL; GTK 3: its own)
// gives on its own: names from the layout, from pictures and from the
// program, descriptions, the label relations, and the tree as text for the
// test kit's driver.
//
//   naming.cpp   the layout rule, over plain rectangles and texts
//   names.cpp    names, descriptions and relations given to ATK
//   tree.cpp     the accessible tree as text (its lines: tree_text.h, which
//                the test kit's AT-SPI client writes too)
//   gtk2/toolkit.cpp, gtk3/toolkit.cpp  what differs per toolkit
//
// Nothing here creates an accessible object while no implementation is
// loaded: a program that nobody reads aloud pays one check per ShowWindow.
//
// The names stand above the core and beside the driver channel, whose
// headers they do not include: the top of the layer (gui/top/wiring.cpp)
// gives them at ShowWindow and lends the channel the tree.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "gui/accessible/tree_text.h"

// ---- The names (names.cpp) ----------------------------------------------------

// Gives the window's widgets and the window their accessible names,
// descriptions and label relations: ShowWindow's step before the window
// shows.  Without an accessibility implementation it gives nothing: one
// check.
void GiveAccessibleNames(int window);

// The names the layer gives the window's widgets (widget i at i - 1), in
// UTF-8, whether or not an accessibility implementation is loaded: the
// program's own, else the layout's or the picture's; "" where the toolkit
// names the widget by its caption, or nothing does.
std::vector<std::string> LayerNamesOf(int window);

// ---- The tree (tree.cpp) ------------------------------------------------------

// The window's accessible tree as tree_text.h writes it, one object a line,
// indented by two spaces a level: role, name and description in quotes,
// states in brackets:
//   frame "Mein 1.Fenster" "" [enabled resizable sensitive showing visible]
//     panel "" "" [enabled sensitive showing visible]
// At most MaxTreeObjects objects, then one line saying so.
inline constexpr int MaxTreeObjects = fenster::accessible::MaxTreeObjects;
std::string AccessibleTreeText(GtkWidget* window);

// ---- The toolkit (gtk2/toolkit.cpp, gtk3/toolkit.cpp) -------------------------

// Whether accessible objects are real ones that assistive technology reads
// (GTK 2: GAIL is loaded), not the placeholders ATK makes without them.
bool AccessibilityLoaded();
// What to do when it is not, for the driver's refusal.
extern const char AccessibilityHint[];
// The size the widget asks for when the program gave it none.
void NaturalSize(GtkWidget* widget, int* width, int* height);
