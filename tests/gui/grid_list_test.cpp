// Grid lists on real GTK: columns from titles, rows, and row selection
// through the dispatch.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// All tests share one window and add lists of their own to it. The helpers go through the widget
// tables by number, so the number must be that of a grid list.
class GridList : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!window) window = OpenWindow(-1, -1, 400, 300, "Liste");
  }
  static GtkCList* List(int widget) { return GTK_CLIST(WidgetHandle[window][widget]); }
  static std::string Cell(int widget, int row, int column) {
    gchar* text = nullptr;
    // GTK reports failure for a row or column that doesn't exist. The marker keeps such a cell
    // apart from one that exists and is empty. The text belongs to the list and is copied on
    // return.
    if (!gtk_clist_get_text(List(widget), row, column, &text)) return "<none>";
    return text;
  }
  static int window;
};
int GridList::window;

// The trailing blanks are part of the titles and must come back unchanged from the column headers.
const std::string Name = "Name          ", Ort = "Ort          ";

TEST_F(GridList, IsAListInAPlacedScrolledWindow) {
  int n = AddGridList(window, 20, 30, 250, 120, "", {Name, Ort, ""});
  ASSERT_GT(n, 0);
  EXPECT_EQ(WidgetKind[window][n], "GRIDLIST");
  // The number stands for the list and not for the scrolled window around it. The position is
  // therefore read from the scroller and the size from the list.
  GtkWidget* list = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_CLIST(list));
  GtkWidget* scroller = gtk_widget_get_parent(list);
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  EXPECT_EQ(gtk_widget_get_parent(scroller), WindowFixed[window]);
  auto [x, y] = PositionOnFixed(window, scroller);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
  auto [width, height] = SizeRequestOf(list);
  EXPECT_EQ(width, 250);
  EXPECT_EQ(height, 120);
  GtkPolicyType horizontal, vertical;
  gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scroller), &horizontal, &vertical);
  EXPECT_EQ(horizontal, GTK_POLICY_AUTOMATIC);
  EXPECT_EQ(vertical, GTK_POLICY_AUTOMATIC);
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(scroller));
  // The scroller is shown when it is added, but the list waits for ShowWindow, which shows the
  // registered widgets; afterwards it is mapped.
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(list));
  AddGridRow(window, n, {"M\xFCller", "K\xF6ln", ""});
  ShowWindow(window);
  ASSERT_TRUE(RunUntil([] { return GTK_WIDGET_MAPPED(WindowHandle[window]); }));
  DrainEvents();
  EXPECT_TRUE(GTK_WIDGET_MAPPED(list));
  HideWindow(window);
  DrainEvents();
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
    // Checked before the titles are read by index. Three titles give two columns and the last is
    // dropped whatever it says; a single title is kept, and an empty list gives one column without
    // a title.
    ASSERT_EQ(List(n)->columns, int(c.expected.size())) << c.titles.size();
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_STREQ(gtk_clist_get_column_title(List(n), int(i)), c.expected[i].c_str()) << i;
  }
}

TEST_F(GridList, RowsTakeOneCellPerColumnAndPadShortLists) {
  // Four titles make three columns. A row of five cells loses the last two, a row with one cell is
  // filled up with empty ones, and an empty list still adds a row.
  int n = AddGridList(window, 0, 0, 100, 50, "", {"A", "B", "C", ""});
  AddGridRow(window, n, {"M\xFCller", "", "Z\xFCrich", ""});
  AddGridRow(window, n, {"nur eins"});
  AddGridRow(window, n, {"1", "2", "3", "4", "5"});
  AddGridRow(window, n, {});
  ASSERT_EQ(List(n)->rows, 4);
  const char* expected[4][3] = {{"M\xC3\xBCller", "", "Z\xC3\xBCrich"},
                                {"nur eins", "", ""},
                                {"1", "2", "3"},
                                {"", "", ""}};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(Cell(n, row, column), expected[row][column]) << row << "," << column;
  ClearGridList(window, n);
  EXPECT_EQ(List(n)->rows, 0);
}

TEST_F(GridList, SelectingARowReportsItsNumber) {
  int n = AddGridList(window, 0, 0, 100, 50, "", {Name, Ort, ""});
  for (const char* who : {"Anna", "Bert", "Clara"}) AddGridRow(window, n, {who, "Ort", ""});
  // Selecting from code emits the same signal as a click by the user, and its handler has run when
  // the call returns.
  gtk_clist_select_row(List(n), 2, 0);
  gtk_clist_select_row(List(n), 0, 1);
  // Row 0 is selected at this point, yet clearing must not report anything. Numbering starts
  // again, so the new row is 0 as well.
  ClearGridList(window, n);
  AddGridRow(window, n, {"Dora", "", ""});
  gtk_clist_select_row(List(n), 0, 0);
  auto clicks = EventsNamed("CLICK");
  // Three selections, three events: a row that loses its selection to another isn't reported. The
  // value is the row alone, whichever column was named.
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

TEST_F(GridList, BadNumbersAndOtherKindsAreLeftAlone) {
  // A registered widget of another kind, to show that the calls check the kind and not just the
  // number.
  int menu = AddMenuBar(window, 0, 0, 10, 10, {});
  for (int widget : {-1, 0, menu, 199, 201, 100000}) {
    EXPECT_EQ(AddGridRow(window, widget, {"x"}), 0);
    EXPECT_EQ(ClearGridList(window, widget), 0);
  }
  EXPECT_EQ(AddGridRow(77, 1, {"x"}), 0);
  // For a window that doesn't exist AddGridList writes a message with its own name to stderr and
  // returns 0, so the output is captured and searched.
  testing::internal::CaptureStderr();
  EXPECT_EQ(AddGridList(77, 0, 0, 10, 10, "", {"a", ""}), 0);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("AddGridList"), std::string::npos);
}

}  // namespace
