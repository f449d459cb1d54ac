// Grid lists on real GTK: columns from titles, rows, row selection through
// the dispatch, and the value that is the selected row.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// Follows a grid list from its titles and rows to the event that a selection raises. AddGridList
// makes the columns, AddGridRow and ClearGridList change the rows, and the tests read cells and
// counts back from the widget. A selection goes through the dispatch, which puts the row number
// into the event variables; GetWidgetValue answers from there, so it has a row to give only during
// that event. The last test checks that calls with wrong numbers are refused.
class GridList : public testing::Test {
 protected:
  const int window = SharedWindow("Liste", 400, 300);
  GtkWidget* List(int widget) const { return WidgetHandle[window][widget]; }
  std::string Cell(int widget, int row, int column) const {
    return GridCell(List(widget), row, column);
  }
};

// The trailing blanks are part of the titles: ColumnsAndTitles expects them back unchanged.
const std::string Name = "Name          ", Ort = "Ort          ";

TEST_F(GridList, IsAListInAPlacedScrolledWindow) {
  int n = AddGridList(window, 20, 30, 250, 120, "", {Name, Ort, ""});
  ASSERT_GT(n, 0);
  EXPECT_EQ(WidgetKind[window][n], "GRIDLIST");
  GtkWidget* list = WidgetHandle[window][n];
  ASSERT_TRUE(IsLayerGridList(list));
  // WidgetHandle holds the list itself, but what sits on the window is the scrolled window around
  // it, so the placement is checked on the parent.
  GtkWidget* scroller = gtk_widget_get_parent(list);
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  // The size passed to AddGridList becomes the request of the list. The scroller is expected with
  // -1, GTK's value for a size that was not set.
  ExpectPlaced(window, scroller, 20, 30, -1, -1);
  EXPECT_EQ(SizeRequestOf(list), std::make_pair(250, 120));
  GtkPolicyType horizontal, vertical;
  gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scroller), &horizontal, &vertical);
  EXPECT_EQ(horizontal, GTK_POLICY_AUTOMATIC);
  EXPECT_EQ(vertical, GTK_POLICY_AUTOMATIC);
  EXPECT_TRUE(gtk_widget_get_visible(scroller));
  // Only the list starts hidden. Its scroller is shown from the beginning, so showing the widget
  // behind the handle is enough.
  EXPECT_FALSE(gtk_widget_get_visible(list));
  AddGridRow(window, n, {"M\xFCller", "K\xF6ln", ""});
  ASSERT_TRUE(ShowOnScreen(window));
  EXPECT_TRUE(gtk_widget_get_mapped(list));
  HideAndSettle(window);
}

// n titles name n - 1 columns; fewer than two still give one column.
TEST_F(GridList, ColumnsAndTitles) {
  struct Case {
    std::vector<std::string> titles;
    std::vector<std::string> expected;  // UTF-8
  } cases[] = {
      {{Name, Ort, ""}, {Name, Ort}},
      {{"", "B", "unused"}, {"", "B"}},
      {{"M\xFCller \xA4 \xE9t\xE9", "x"}, {"M\xC3\xBCller \xE2\x82\xAC \xC3\xA9t\xC3\xA9"}},
      {{"Solo"}, {"Solo"}},
      {{}, {""}},
  };
  for (const Case& c : cases) {
    int n = AddGridList(window, 0, 0, 100, 50, "", c.titles);
    ASSERT_GT(n, 0);
    // {"", "B", "unused"} gives 3 - 1 = 2 columns and drops the last title. {"Solo"} and {} would
    // come to 0 and -1, yet both get one column, titled "Solo" and "". The count is asserted first
    // because the loop reads the columns by index.
    ASSERT_EQ(GridColumnCount(List(n)), int(c.expected.size())) << c.titles.size();
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(GridTitle(List(n), int(i)), c.expected[i]) << i;
  }
}

TEST_F(GridList, RowsTakeOneCellPerColumnAndPadShortLists) {
  int n = AddGridList(window, 0, 0, 100, 50, "", {"A", "B", "C", ""});
  AddGridRow(window, n, {"M\xFCller", "", "Z\xFCrich", ""});
  AddGridRow(window, n, {"nur eins"});
  AddGridRow(window, n, {"1", "2", "3", "4", "5"});
  AddGridRow(window, n, {});
  ASSERT_EQ(GridRowCount(List(n)), 4);
  // Four titles make three columns, so "4" and "5" of the five-cell row are dropped, and the empty
  // list still adds a row of three empty cells.
  const char* expected[4][3] = {
      {"M\xC3\xBCller", "", "Z\xC3\xBCrich"}, {"nur eins", "", ""}, {"1", "2", "3"}, {"", "", ""}};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(Cell(n, row, column), expected[row][column]) << row << "," << column;
  ClearGridList(window, n);
  EXPECT_EQ(GridRowCount(List(n)), 0);
}

TEST_F(GridList, SelectingARowReportsItsNumber) {
  int n = AddGridList(window, 0, 0, 100, 50, "", {Name, Ort, ""});
  for (const char* who : {"Anna", "Bert", "Clara"}) AddGridRow(window, n, {who, "Ort", ""});
  SelectGridRow(List(n), 2);
  SelectGridRow(List(n), 0);
  ClearGridList(window, n);
  AddGridRow(window, n, {"Dora", "", ""});
  SelectGridRow(List(n), 0);
  auto clicks = EventsNamed("CLICK");
  // Three events for three selections: clearing the list while row 0 was selected raised none.
  // Rows count from 0 and start over after the clear, so "Dora" reports 0 again.
  ASSERT_EQ(clicks.size(), 3u);
  const char* rows[] = {"2", "0", "0"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(clicks[i].window, window);
    EXPECT_EQ(clicks[i].widget, n);
    EXPECT_EQ(clicks[i].menuItem, 0);
    EXPECT_EQ(clicks[i].value, rows[i]) << i;
  }
  EXPECT_EQ(EventValue, "");
}

// The row comes from the event variables: it is there only while a grid
// list's selection is being dispatched, for whichever grid list is named.
TEST_F(GridList, ValueIsTheRowOfItsSelectionEvent) {
  int grid = AddGridList(window, 0, 0, 150, 80, "", {"Name", "Ort", ""});
  int other = AddGridList(window, 0, 100, 150, 80, "", {"Name", ""});
  AddGridRow(window, grid, {"Meier", "Berlin", ""});
  AddGridRow(window, grid, {"Schulz", "Bonn", ""});
  std::vector<std::string> seen, seenInOther;
  OnEventHook = [&] {
    if (EventWidget != grid) return;
    seen.push_back(GetWidgetValue(window, grid));
    seenInOther.push_back(GetWidgetValue(window, other));
  };
  SelectGridRow(List(grid), 0);
  SelectGridRow(List(grid), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(seenInOther, seen);
  // Row 1 was selected last, but with the dispatch over its number is gone, so a program has to
  // read the value inside the event.
  EXPECT_EQ(GetWidgetValue(window, grid), "");

  // Starts with a text GetWidgetValue is not expected to give, so that the empty answer can be
  // told from a tick that has not come yet.
  std::string fromTick = "unset";
  OnTickHook = [&] { fromTick = GetWidgetValue(window, grid); };
  guint tick = g_timeout_add(100, OnTick, nullptr);
  EXPECT_TRUE(RunUntil([&] { return fromTick != "unset"; }));
  // The hook writes to a local variable of this test, so the timeout must end before that variable
  // does.
  g_source_remove(tick);
  EXPECT_EQ(fromTick, "");
}

// Rows and clearing for numbers never given out and for other kinds are
// refused and change nothing; so is a grid list for a window that is not open.
TEST_F(GridList, BadNumbersAndOtherKindsAreRefused) {
  int list = AddGridList(window, 0, 0, 100, 50, "", {"A", ""});
  // Gives the refused calls a row they could wrongly change or clear.
  AddGridRow(window, list, {"bleibt"});
  int menu = AddMenuBar(window, 0, 0, 10, 10, {});
  auto addRow = [](int w, int i) { AddGridRow(w, i, {"x"}); };
  auto clear = [](int w, int i) { ClearGridList(w, i); };
  ExpectNumbersNeverGivenOutRefused(window, "AddGridRow", addRow);
  ExpectNumbersNeverGivenOutRefused(window, "ClearGridList", clear);
  ExpectOtherKindRefused(window, menu, "AddGridRow", "a MENU", "a GRIDLIST", addRow);
  ExpectOtherKindRefused(window, menu, "ClearGridList", "a MENU", "a GRIDLIST", clear);

  LayerSnapshot before;
  testing::internal::CaptureStderr();
  // Real widget numbers are above 0, so 0 tells the caller that no grid list was made.
  EXPECT_EQ(AddGridList(MaxWindows + 1, 0, 0, 10, 10, "", {"a", ""}), 0);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("AddGridList"), std::string::npos);
  EXPECT_TRUE(before.Unchanged());
}

}  // namespace
