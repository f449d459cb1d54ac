// A dialog of the layer while it runs.  Its run (gtk_dialog_run, on GTK 4 a
// loop of the layer's) holds the dialog only for the run: when GTK destroys
// the dialog under it (the parent went, and the dialog with it; another X
// client destroyed its X window), the run ends and the dialog is freed
// before its caller reads it or destroys it.
// Held here, it outlives its destruction until the caller is done with it.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"

namespace {

void NoteGone(bool* gone) { *gone = true; }

}  // namespace

RunningDialog::RunningDialog(GtkWidget* dialog, NameEntry enterName)
    : dialog_(GTK_WIDGET(g_object_ref(dialog))) {
  LandHeldTexts();  // the windows behind the dialog show the texts last set
  // Destruction disconnects the handler itself.
  g_signal_connect_swapped(dialog, "destroy", G_CALLBACK(NoteGone), &gone_);
  WatchDialog(dialog);
  AnnounceDialog(dialog, enterName);
}

RunningDialog::~RunningDialog() {
  ForgetDialog(dialog_);
  if (!gone_) compat::DestroyWindow(dialog_);
  g_object_unref(dialog_);
}
