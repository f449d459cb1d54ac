// Reading the accessible objects of a program's windows through ATK, as
// assistive technology reads them, the same on either toolkit; and loading
// the toolkit's accessibility implementation for a test program.
#pragma once

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

// Makes this program's widgets get real accessible objects: on GTK 2 names
// the module GAIL in GTK_MODULES, so it must run before GTK starts (before
// the first OpenWindow); GTK 3 has its own always
// (accessibility_module.cpp, gtk3/accessibility_module.cpp).
void LoadAccessibility();

// The widget's accessible object, which GTK keeps.
AtkObject* AccessibleOf(GtkWidget* widget);
// "" where there is none.
std::string NameOf(AtkObject* object);
std::string DescriptionOf(AtkObject* object);
// The first action's key binding ("<Alt>g"), "" for none.
std::string KeyBindingOf(AtkObject* object);
bool HasState(AtkObject* object, AtkStateType state);
// The targets of the object's relations of that type.
std::vector<AtkObject*> RelationTargets(AtkObject* object, AtkRelationType type);

// Makes the window the active one, as a window manager does for the window a
// user clicks: Tab moves the focus only within the active window.  False if
// it did not become active in time.
bool ActivateWindow(int window);

// The widgets the keyboard focus visits as the user presses Tab (Ctrl+Tab in
// a text block, which takes Tab as text) in the active window, starting
// from no focus, until it comes round to the first again.
std::vector<GtkWidget*> TabChain(int window);
