// The captions of the kinds whose caption is a label inside the widget (a
// button, a check box, an option menu's chosen text), for their rows
// (gui/core/kinds.h).
#pragma once

#include <gtk/gtk.h>

#include <string>

// The text of the first label inside the widget, depth first (a picture
// button's caption sits in a box beside its picture), without the mnemonic's
// mark; "" without a label.
std::string CaptionInside(GtkWidget* widget);

// Whether that caption shows nothing: none, or blanks alone (spaces, tabs,
// line breaks).
bool ShowsNoCaption(GtkWidget* widget);
