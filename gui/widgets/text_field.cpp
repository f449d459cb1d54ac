// TEXT: a single-line entry that reports Enter and its focus changes.
#include "gui/core/internal.h"

// A field above WidgetId 100 keeps no attribute record: it works like any
// other, but ApplyWidgetProps has nothing to hand back to it.
int AddTextField(int window, int x, int y, int width, int height, int maxLength,
                 const std::string& text) {
  int n = ClaimWidgetId(window, "AddTextField");
  if (n == 0) return 0;
  GtkWidget* entry = gtk_entry_new_with_max_length(maxLength);
  WidgetHandle[window][n] = entry;
  std::string converted = TextForGtk(text);
  gtk_entry_set_text(GTK_ENTRY(entry), converted.c_str());
  gtk_entry_set_editable(GTK_ENTRY(entry), 1);
  PlaceWidget(window, entry, x, y, width, height);
  ConnectSignal(entry, "activate", G_CALLBACK(OnKeyEnter));
  ConnectSignal(entry, "focus_in_event", G_CALLBACK(OnGotFocus));
  ConnectSignal(entry, "focus_out_event", G_CALLBACK(OnLostFocus));
  WidgetKind[window][n] = "TEXT";
  if (WidgetPropsRecord* props = PropsOf(window, n)) {
    props->Text = converted;
    props->Editable = 1;
  }
  return n;
}
