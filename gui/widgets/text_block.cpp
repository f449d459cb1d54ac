// TEXTBLOCK: a multi-line text view in a scroller inside a sunken frame.
// The view is registered, its buffer kept in WidgetAux; the frame and the
// scroller are not registered, so they are shown here, not by ShowWindow.
#include <cstring>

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

// GTK copies the text a piece of lines at a time, and each piece is
// converted while it is still in the cache: the value is the one text of
// the whole size, written once, where a copy of GTK's whole text first
// would be another, touched twice.
constexpr int PieceLines = 64;

// The text from `from` on to PieceLines lines further, or to its end,
// appended as the value; false when the conversion failed.
bool AppendPiece(GtkTextBuffer* buffer, GtkTextIter* from, std::string& value) {
  GtkTextIter to = *from;
  gtk_text_iter_forward_lines(&to, PieceLines);
  // Without a tag nothing is hidden, and GTK's copy need not look for what is.
  bool noneHidden = gtk_text_tag_table_get_size(gtk_text_buffer_get_tag_table(buffer)) == 0;
  gchar* piece = gtk_text_buffer_get_text(buffer, from, &to, noneHidden);
  bool converted = AppendValueFromGtk(value, piece, std::strlen(piece));
  g_free(piece);
  *from = to;
  return converted;
}

// The whole text in ISO-8859-15; "" when it holds a character that
// ISO-8859-15 lacks.
std::string TextBlockValue(int window, int widget, GtkWidget*) {
  GtkTextBuffer* buffer = BufferOf(window, widget);
  if (!buffer) return "";
  std::string value;
  // A character is a byte in ISO-8859-15, one or more in UTF-8.
  value.reserve(size_t(gtk_text_buffer_get_char_count(buffer)));
  GtkTextIter from;
  gtk_text_buffer_get_start_iter(buffer, &from);
  while (!gtk_text_iter_is_end(&from))
    if (!AppendPiece(buffer, &from, value)) return "";
  return value;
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
