// GRIDLIST: rows of texts under column titles, made of the toolkit's list
// (grid_list_toolkit.h), in a scrolled window.  Selecting a row reports
// CLICK for the list; the dispatch turns the row number (the signal's second
// value) into EventValue.
#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "gui/widgets/grid_list_toolkit.h"

#include <algorithm>

namespace {

extern const KindBehaviour GridListKind;  // the kind's row, at the end

// Exactly count texts for GTK, padded with empty ones, so that GTK, which
// reads one text per column, never reads past the caller's list.
std::vector<std::string> GridTexts(const std::vector<std::string>& texts, int count) {
  std::vector<std::string> converted;
  for (int i = 0; i < count; ++i)
    converted.push_back(i < int(texts.size()) ? ValueForGtk(texts[i]) : "");
  return converted;
}

GtkWidget* GridListOf(int window, int widget, const char* operation) {
  return WidgetOfKind(window, widget, GridListKind, operation);
}

}  // namespace

// The last title names no column: n titles give n - 1 columns.  A list of
// fewer than two titles still gets one column, since GTK 2 refuses none.
int AddGridList(int window, int x, int y, int width, int height, const std::string&,
                const std::vector<std::string>& titles) {
  int columns = std::max(int(titles.size()) - 1, 1);
  std::vector<std::string> texts = GridTexts(titles, columns);
  int n = ClaimWidgetId(window, "AddGridList");
  if (n == 0) return 0;

  GtkWidget* scroller = compat::NewScroller();
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  GtkWidget* list = toolkit::NewGridList(texts);
  RegisterWidget(window, n, list, &GridListKind);
  compat::SetChild(scroller, list);
  RequestSize(list, width, height);
  compat::FollowChildSize(scroller, ClampedSize(width), ClampedSize(height));
  PutOnWindow(window, scroller, x, y);
  toolkit::ReportSelectedRows(list, WidgetSource(window, n));
  gtk_widget_show(scroller);
  return n;
}

// Cells beyond the column count are not used; missing cells stay empty.
int AddGridRow(int window, int widget, const std::vector<std::string>& cells) {
  if (GtkWidget* list = GridListOf(window, widget, "AddGridRow"))
    toolkit::AppendGridRow(list, GridTexts(cells, toolkit::GridColumns(list)));
  return 0;
}

int ClearGridList(int window, int widget) {
  if (GtkWidget* list = GridListOf(window, widget, "ClearGridList")) toolkit::ClearGridRows(list);
  return 0;
}

// ---- The kind's row ---------------------------------------------------------

namespace {

// The row of the event being dispatched, as the dispatch's refresh
// (RefreshEventValue) wrote it; "" outside a dispatch.
std::string GridListValue(int, int, GtkWidget*) { return EventValue; }

// Where row `row` is, for the test kit's driver: a row out of view is
// scrolled into it first, as a user would, once the list is on screen.
bool LocateRow(int, int, GtkWidget* list, int row, PartPlace* place, std::string* why) {
  int rows = toolkit::GridRows(list);
  if (row >= rows) {
    *why = "the grid list has " + std::to_string(rows) + " rows";
    return false;
  }
  place->widget = list;
  place->offScreen = "the grid list is not on screen";
  if (gtk_widget_get_mapped(list)) place->area = toolkit::ShowGridRow(list, row);
  return true;
}

// Shows no caption: the layout names it.
const KindBehaviour GridListKind = {KindGridList,
                                    {GridListValue, nullptr, RefreshEventValue, nullptr},
                                    {nullptr, "rows", LocateRow},
                                    {Naming::ByLayout}};

}  // namespace
