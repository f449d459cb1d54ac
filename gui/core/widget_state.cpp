// A single widget's state: enabled or disabled, shown or hidden.  Both act
// on what the creating operation put on the window's fixed container (a
// text block's frame, a grid list's scroller), so the whole widget follows,
// whatever it is made of.  A widget the program hid stays hidden through
// ShowWindow until ShowWidget.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"

namespace {

bool HiddenByProgram[MaxWindows + 1][MaxWidgets + 1];

// The registered widget's ancestor that sits on the window's fixed
// container; the widget itself when none does.
GtkWidget* Placed(int window, GtkWidget* handle) {
  for (GtkWidget* w = handle; w; w = gtk_widget_get_parent(w))
    if (gtk_widget_get_parent(w) == WindowFixed[window]) return w;
  return handle;
}

int SetSensitive(int window, int widget, bool sensitive, const char* operation) {
  if (GtkWidget* handle = RegisteredWidget(window, widget, operation))
    gtk_widget_set_sensitive(Placed(window, handle), sensitive);
  return 0;
}

}  // namespace

bool IsHiddenByProgram(int window, int widget) {
  return IsOpenWindow(window) && widget >= 1 && widget <= MaxWidgets &&
         HiddenByProgram[window][widget];
}

int EnableWidget(int window, int widget) {
  return SetSensitive(window, widget, true, "EnableWidget");
}

int DisableWidget(int window, int widget) {
  return SetSensitive(window, widget, false, "DisableWidget");
}

// The registered widget is shown too: a new one is hidden until then.
int ShowWidget(int window, int widget) {
  GtkWidget* handle = RegisteredWidget(window, widget, "ShowWidget");
  if (!handle) return 0;
  LandHeldTexts();
  gtk_widget_show(handle);
  gtk_widget_show(Placed(window, handle));
  HiddenByProgram[window][widget] = false;
  return 0;
}

int HideWidget(int window, int widget) {
  GtkWidget* handle = RegisteredWidget(window, widget, "HideWidget");
  if (!handle) return 0;
  LandHeldTexts();
  gtk_widget_hide(Placed(window, handle));
  HiddenByProgram[window][widget] = true;
  return 0;
}
