// TEXTBLOCK: a multi-line text view in a scroller inside a sunken frame.
// The view is registered, its buffer kept in WidgetAux; the frame and the
// scroller are not registered, so they are shown here, not by ShowWindow.
#include "gui/core/internal.h"

int AddTextBlock(int window, int x, int y, int width, int height, const std::string& text) {
  std::string converted = TextForGtk(text, Latin9::Whole);
  int n = ClaimWidgetId(window, "AddTextBlock");
  if (n == 0) return 0;
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  GtkWidget* view = gtk_text_view_new();
  WidgetHandle[window][n] = view;
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_container_add(GTK_CONTAINER(scroller), view);
  gtk_widget_show_all(scroller);
  gtk_container_add(GTK_CONTAINER(frame), scroller);

  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  gtk_text_buffer_set_text(buffer, converted.c_str(), -1);
  // The size request is the view's: the frame grows around it.
  gtk_widget_set_usize(view, width, height);
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), frame, x, y);
  gtk_widget_show(frame);
  WidgetAux[window][n] = buffer;
  WidgetKind[window][n] = "TEXTBLOCK";
  return n;
}
