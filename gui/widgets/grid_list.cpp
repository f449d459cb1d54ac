// Grid lists: a GtkCList of text rows under column titles, in a scrolled
// window.  Selecting a row reports CLICK for the list; the dispatch turns the
// row number (the signal's second value) into EventValue.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"

#include <algorithm>

namespace {

extern const KindBehaviour GridListKind;  // the kind's row, at the end

// Texts for GTK, padded with empty texts up to count so GTK, which reads one
// text per column, never reads past the caller's list.
std::vector<std::string> GridTexts(const std::vector<std::string>& texts, size_t count) {
  std::vector<std::string> converted;
  for (const std::string& text : texts) converted.push_back(ValueForGtk(text));
  if (converted.size() < count) converted.resize(count);
  return converted;
}

std::vector<gchar*> Pointers(std::vector<std::string>& texts) {
  std::vector<gchar*> pointers;
  for (std::string& text : texts) pointers.push_back(&text[0]);
  return pointers;
}

GtkCList* GridListOf(int window, int widget, const char* operation) {
  return GTK_CLIST(WidgetOfKind(window, widget, GridListKind, operation));
}

// Where row `row` is on screen, for the test kit's driver: a row out of view
// is scrolled into it first, as a user would.  GtkCList puts a pixel of
// spacing above every row.
bool GridRowArea(int, int, GtkWidget* handle, int row, ScreenArea* area, std::string* why) {
  GtkCList* list = GTK_CLIST(handle);
  if (row >= list->rows) {
    *why = "the grid list has " + std::to_string(list->rows) + " rows";
    return false;
  }
  ScreenArea shown;
  if (!AreaOfWidget(handle, &shown)) {
    *why = "the grid list is not on screen";
    return false;
  }
  if (gtk_clist_row_is_visible(list, row) != GTK_VISIBILITY_FULL)
    gtk_clist_moveto(list, row, -1, 0.5, 0);
  int originX = 0, originY = 0;
  gdk_window_get_origin(list->clist_window, &originX, &originY);
  int top = list->row_height * row + (row + 1) + list->voffset;
  *area = {originX, originY + top, list->clist_window_width, list->row_height};
  return true;
}

}  // namespace

// The last title names no column: n titles give n - 1 columns.  A list of
// fewer than two titles still gets one column, since GTK refuses none.
int AddGridList(int window, int x, int y, int width, int height, const std::string&,
                const std::vector<std::string>& titles) {
  int columns = std::max(int(titles.size()) - 1, 1);
  std::vector<std::string> texts = GridTexts(titles, columns);
  int n = ClaimWidgetId(window, "AddGridList");
  if (n == 0) return 0;

  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  std::vector<gchar*> pointers = Pointers(texts);
  GtkWidget* list = gtk_clist_new_with_titles(columns, pointers.data());
  RegisterWidget(window, n, list, &GridListKind);
  gtk_container_add(GTK_CONTAINER(scroller), list);
  RequestSize(list, width, height);
  PutOnWindow(window, scroller, x, y);
  ConnectEvent(list, "select_row", G_CALLBACK(OnClick), WidgetSource(window, n));
  LocatePartsWith(GridListKind, "rows", GridRowArea);
  gtk_widget_show(scroller);
  return n;
}

// Cells beyond the column count are not used; missing cells stay empty.
int AddGridRow(int window, int widget, const std::vector<std::string>& cells) {
  GtkCList* list = GridListOf(window, widget, "AddGridRow");
  if (!list) return 0;
  std::vector<std::string> texts = GridTexts(cells, list->columns);
  std::vector<gchar*> pointers = Pointers(texts);
  gtk_clist_append(list, pointers.data());
  return 0;
}

int ClearGridList(int window, int widget) {
  if (GtkCList* list = GridListOf(window, widget, "ClearGridList")) gtk_clist_clear(list);
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The row of the event being dispatched, as the dispatch's refresh
// (RefreshEventValue) wrote it; "" outside a dispatch.
std::string GridListValue(int, int, GtkWidget*) { return EventValue; }

const KindBehaviour GridListKind = {KindGridList, GridListValue, nullptr, RefreshEventValue,
                                    nullptr};

}  // namespace
