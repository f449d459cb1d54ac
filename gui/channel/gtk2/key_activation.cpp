// A key's activation of a button on GTK 2, whose button clicks as the key
// comes up: no click is ever still to come.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

bool KeyActivationPending() { return false; }
bool TakeKeyActivation(GtkWidget*) { return false; }
