// The accessible objects of the layer's windows, beyond what the toolkit's
// accessibility implementation (GTK 2: the module GAIL; GTK 3: its own)
// gives on its own: names from the layout, from pictures and from the
// program, descriptions, the label relations, and the tree as text for the
// test kit's driver.
//
//   naming.cpp   the layout rule, over plain rectangles and texts
//   names.cpp    names, descriptions and relations, which objects they go on
//   atk.cpp      how they are handed to ATK (GTK 2's and GTK 3's)
//   tree.cpp     the accessible tree as text, as ATK gives it (GTK 2, 3; its
//                lines: tree_text.h, which the test kit's AT-SPI client
//                writes too)
//   gtk2/toolkit.cpp, gtk3/toolkit.cpp, gtk4/toolkit.cpp  what differs per
//                toolkit; GTK 4's names go to its own GtkAccessible, and its
//                tree is read over AT-SPI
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

// ---- Handing names over (atk.cpp; GTK 4: gtk4/toolkit.cpp) --------------------
// An accessible object is a GObject: ATK's AtkObject of a widget on GTK 2
// and 3, the widget itself (a GtkAccessible) on GTK 4.

GObject* AccessibleObjectOf(GtkWidget* widget);
// The objects a widget's names go on: its own, and those that Tab reaches in
// its place.
std::vector<GObject*> AccessiblesOf(GtkWidget* handle);
// The object's own name or description (UTF-8); "" takes it away, back to
// the toolkit's (the caption, the tooltip).
void SetOwnName(GObject* accessible, const std::string& name);
void SetOwnDescription(GObject* accessible, const std::string& description);
// A name that is none, where the toolkit would give one (its value).
void SetNoName(GObject* accessible);
// The LABELLED_BY / LABEL_FOR pair of the object and a label's, made or
// taken away.
void RelateToLabel(GObject* accessible, GObject* label, bool related);
// Names a widget that the layer leaves to the toolkit by the caption it
// shows, where the toolkit does not (GTK 4's check box) or says it twice
// (GTK 4's button); GTK 2's and 3's do it themselves.
void NameAsShown(GtkWidget* handle);
// Calls loaded() when an accessibility implementation is loaded while the
// program runs (GTK 2's module GAIL); never where there is no such thing.
void WatchForLateImplementation(void (*loaded)());

// ---- The toolkit (gtk2/toolkit.cpp, gtk3/toolkit.cpp, gtk4/toolkit.cpp) -------

// Whether accessible objects are real ones that assistive technology reads
// (GTK 2: GAIL is loaded), not the placeholders ATK makes without them.
bool AccessibilityLoaded();
// Whether the program reads its accessible tree itself (AccessibleTreeText):
// GTK 2 with GAIL, GTK 3; GTK 4 gives it to AT-SPI alone.
bool AccessibleTreeReadable();
// What to do when it is not, for the driver's refusal.
extern const char AccessibilityHint[];
// The size the widget asks for when the program gave it none.
void NaturalSize(GtkWidget* widget, int* width, int* height);
