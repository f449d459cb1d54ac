// TEXTBLOCK: a multi-line text view in a scroller inside a sunken frame.
// The view is registered, its buffer kept in WidgetAux; the frame and the
// scroller are not registered, so they are shown here, not by ShowWindow.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

namespace {
extern const KindBehaviour TextBlockKind;  // the kind's row, at the end
}

int AddTextBlock(int window, int x, int y, int width, int height, const std::string& text) {
  std::string converted = ValueForGtk(text);
  int n = ClaimWidgetId(window, "AddTextBlock");
  if (n == 0) return 0;
  GtkWidget* frame = gtk_frame_new(nullptr);
  compat::SetFrameShadow(frame, compat::Shadow::In);
  GtkWidget* view = gtk_text_view_new();
  RegisterWidget(window, n, view, &TextBlockKind);
  GtkWidget* scroller = compat::NewScroller();
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  compat::SetChild(scroller, view);
  compat::ShowAll(scroller);
  compat::SetChild(frame, scroller);

  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  gtk_text_buffer_set_text(buffer, converted.c_str(), -1);
  // The size request is the view's: the frame grows around it.
  RequestSize(view, width, height);
  compat::FollowChildSize(scroller, ClampedSize(width), ClampedSize(height));
  PutOnWindow(window, frame, x, y);
  gtk_widget_show(frame);
  WidgetAux[window][n] = buffer;
  return n;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

GtkTextBuffer* BufferOf(int window, int widget) {
  gpointer aux = WidgetAux[window][widget];
  return GTK_IS_TEXT_BUFFER(aux) ? GTK_TEXT_BUFFER(aux) : nullptr;
}

// Converted straight from GTK's copy of the text, which is then released.
std::string BufferValue(GtkTextBuffer* buffer) {
  GtkTextIter start, end;
  gtk_text_buffer_get_start_iter(buffer, &start);
  gtk_text_buffer_get_end_iter(buffer, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string value = ValueFromGtk(text);
  g_free(text);
  return value;
}

// The whole text in ISO-8859-15; "" when it holds a character that
// ISO-8859-15 lacks.
std::string TextBlockValue(int window, int widget, GtkWidget*) {
  GtkTextBuffer* buffer = BufferOf(window, widget);
  return buffer ? BufferValue(buffer) : "";
}

void SetTextBlockValue(int window, int widget, GtkWidget*, const std::string& value) {
  std::string converted;
  if (GtkTextBuffer* buffer = BufferOf(window, widget))
    gtk_text_buffer_set_text(buffer, ValueForGtk(value, converted), -1);
}

// Shows no caption: the layout names it.
const KindBehaviour TextBlockKind = {
    KindTextBlock, {TextBlockValue, SetTextBlockValue, nullptr, nullptr}, {}, {Naming::ByLayout}};

}  // namespace
