// The click that a key's activation of a button still owes, on GTK 3 and 4,
// whose buttons click on the key's release or from a timeout.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

namespace {

// The button that a key activated last (its mnemonic, say), while it lives,
// and whether its click is still to come, since when.
GtkWidget* Activated = nullptr;
bool ClickOwed = false;
gint64 OwedSince = 0;

// GTK clicks a quarter of a second after the activation at the latest; a
// click that has not come long after that (the button was taken away
// meanwhile) is owed no longer.
constexpr gint64 OwedAtMostUs = 2 * G_USEC_PER_SEC;

gboolean OnButtonActivated(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  if (Activated) g_object_remove_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  Activated = GTK_WIDGET(g_value_get_object(&parameters[0]));
  g_object_add_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  ClickOwed = true;
  OwedSince = g_get_monotonic_time();
  return TRUE;  // for every activation to come
}

gboolean OnButtonClicked(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  if (g_value_get_object(&parameters[0]) == Activated) ClickOwed = false;
  return TRUE;
}

}  // namespace

// A button activated by a key clicks on the key's release, if it got hold of
// the keyboard, else a quarter of a second later (XTest's release, sent at
// once, never reaches it; GTK 4's button always waits): until then the
// click that the key caused is still to come.
bool KeyActivationPending() {
  static bool watching = false;
  if (!watching && gdk_display_get_default()) {
    g_type_class_ref(GTK_TYPE_BUTTON);  // its signals exist once its class does
    g_signal_add_emission_hook(g_signal_lookup("activate", GTK_TYPE_BUTTON), 0, OnButtonActivated,
                               nullptr, nullptr);
    g_signal_add_emission_hook(g_signal_lookup("clicked", GTK_TYPE_BUTTON), 0, OnButtonClicked,
                               nullptr, nullptr);
    watching = true;
  }
  if (ClickOwed && (!Activated || g_get_monotonic_time() - OwedSince > OwedAtMostUs))
    ClickOwed = false;
  return ClickOwed;
}

bool TakeKeyActivation(GtkWidget* button) {
  if (!button || button != Activated) return false;
  g_object_remove_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  Activated = nullptr;
  return true;
}
