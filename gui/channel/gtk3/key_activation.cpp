// A key's activation of a button on GTK 3 and GTK 4: the button clicks
// later, from a timeout of GTK's a quarter of a second on (GTK 3 sooner,
// on the key's release, if the button got hold of the keyboard; XTest's
// release, sent at once, never reaches it).  Until then the click that the
// key caused is still to come.  GTK 4 does not show the button pressed
// meanwhile, so the click itself ends the wait.
#include <gtk/gtk.h>

#include "gui/channel/channel.h"

namespace {

// The button that a key activated last (its mnemonic, say), while it lives.
GtkWidget* Activated = nullptr;
bool ClickOwed = false;  // by Activated
gint64 ActivatedUs = 0;
// GTK clicks after 250 ms; a click not come by then is not coming (the
// activation was broken off).
constexpr gint64 OwedUs = 1000 * 1000;

gboolean OnButtonActivated(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  if (Activated) g_object_remove_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  Activated = GTK_WIDGET(g_value_get_object(&parameters[0]));
  g_object_add_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  ClickOwed = true;
  ActivatedUs = g_get_monotonic_time();
  return TRUE;  // for every activation to come
}

gboolean OnButtonClicked(GSignalInvocationHint*, guint, const GValue* parameters, gpointer) {
  if (g_value_get_object(&parameters[0]) == Activated) ClickOwed = false;
  return TRUE;
}

void Hook(const char* signal, GSignalEmissionHook hook) {
  g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_BUTTON), 0, hook, nullptr, nullptr);
}

}  // namespace

bool KeyActivationPending() {
  static bool watching = false;
  if (!watching && gdk_display_get_default()) {
    g_type_class_ref(GTK_TYPE_BUTTON);  // its signals exist once its class does
    Hook("activate", OnButtonActivated);
    Hook("clicked", OnButtonClicked);
    watching = true;
  }
  return Activated && ClickOwed && gtk_widget_get_realized(Activated) &&
         g_get_monotonic_time() - ActivatedUs < OwedUs;
}

bool TakeKeyActivation(GtkWidget* button) {
  if (!button || button != Activated) return false;
  g_object_remove_weak_pointer(G_OBJECT(Activated), (gpointer*)&Activated);
  Activated = nullptr;
  return true;
}
