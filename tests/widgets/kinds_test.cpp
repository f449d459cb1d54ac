// Every kind of widget at once: shown and drawn without a warning, each
// widget registered with its own kind's row, and what the rows tell of the
// widgets (their captions, where their parts are) as GTK shows them.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "gui/core/internal.h"
#include "gui/core/kinds.h"
#include "tests/support/gui_harness.h"

namespace {

const std::vector<std::string> xpm = {"10 2 1 1", ". c #336699", "..........", ".........."};

// One widget of every kind, and the tree demo, in the window.
void AddOneOfEach(int window) {
  std::vector<std::string> items = {"eins", "zwei"};
  AddTextField(window, 0, 0, 100, 25, 10, "Feld");
  AddLabel(window, 0, 30, 100, 20, "Etikett");
  AddButton(window, 0, 60, 100, 30, "Knopf", "", xpm);
  AddBorderBox(window, 0, 100, 100, 40, "Rahmen");
  AddCheckBox(window, 0, 150, 100, 25, "1", "Haken");
  AddTextBlock(window, 120, 0, 150, 60, "Block");
  int grid = AddGridList(window, 120, 70, 150, 60, "", {"Name", "Ort", ""});
  AddGridRow(window, grid, {"Meier", "Berlin", ""});
  testing::internal::CaptureStdout();  // the menu listing and the tree's traces
  AddMenuBar(window, 120, 140, 150, 25, {"Datei", " Neu"});
  AddTreeDemo(window, 300, 150);
  testing::internal::GetCapturedStdout();
  AddComboBox(window, 0, 300, 100, 25, items);
  AddImage(window, 120, 300, -1, -1, "", xpm);
  AddImage(window, 140, 300, -1, -1, "/nonexistent/bild.png", {});
  AddOptionMenu(window, 300, 0, 100, 25, {"rot", "gr\xFCn"});
}

TEST(Kinds, AllKindsShowOnAMappedWindow) {
  const int window = SharedWindow("Allerlei", 500, 400);
  AddOneOfEach(window);
  ASSERT_TRUE(ShowOnScreen(window));
  for (int i = 1; i <= WidgetCount[window]; ++i)
    EXPECT_TRUE(gtk_widget_get_visible(WidgetHandle[window][i]))
        << i << " " << WidgetKind[window][i];
  HideAndSettle(window);
}

// The row gives the keyword that WidgetKind holds; widgets of one kind share
// one row, over windows too; the tree demo's row gives no keyword.
TEST(Kinds, EachWidgetIsRegisteredWithItsKindsRow) {
  const int windows[] = {OpenWindow(-1, -1, 500, 400, "Erste Reihe"),
                         OpenWindow(-1, -1, 500, 400, "Zweite Reihe")};
  std::map<std::string, const KindBehaviour*> rowOf;
  for (int window : windows) {
    AddOneOfEach(window);
    for (int i = 1; i <= WidgetCount[window]; ++i) {
      const std::string& kind = WidgetKind[window][i];
      const KindBehaviour* row = BehaviourOf(window, i);
      ASSERT_NE(row, nullptr) << i << " " << kind;
      EXPECT_EQ(row->keyword, kind);
      EXPECT_EQ(rowOf.emplace(kind, row).first->second, row) << kind;
    }
  }
  EXPECT_EQ(rowOf.size(), 12u);  // eleven kinds and the tree demo
}

// What a widget shows as its caption, read through its row as the driver
// channel and the accessible names read it: GTK's UTF-8 without the
// mnemonic's mark, an option menu's chosen text; none where no caption
// shows.
TEST(Kinds, EachRowTellsTheCaptionItsWidgetShows) {
  const int window = SharedWindow("Beschriftungen", 500, 400);
  std::vector<std::string> items = {"eins"};
  testing::internal::CaptureStdout();  // the menu listing and the tree's traces
  int menu = AddMenuBar(window, 0, 0, 200, 25, {"Datei", " Neu"});
  int tree = AddTreeDemo(window, 300, 150);
  testing::internal::GetCapturedStdout();
  int optionMenu = AddOptionMenu(window, 300, 0, 100, 25, {"rot", "gr\xFCn"});
  const struct {
    const char* what;
    int widget;
    std::optional<std::string> caption;
  } cases[] = {
      {"label",
       AddLabel(window, 0, 30, 100, 20,
                "Stra\xDF"
                "e"),
       "Straße"},
      {"button",
       AddButton(window, 0, 60, 100, 30,
                 "_Gr\xFC\xDF"
                 "en",
                 "", NoPicture),
       "Grüßen"},
      {"picture button", AddButton(window, 0, 100, 100, 30, "_Bild", "", xpm), "Bild"},
      {"titled frame", AddBorderBox(window, 0, 140, 100, 40, "Rahmen"), "Rahmen"},
      {"untitled frame", AddBorderBox(window, 0, 190, 100, 40, StyleSunken), ""},
      {"check box", AddCheckBox(window, 0, 240, 100, 25, "1", "Haken"), "Haken"},
      {"option menu", optionMenu, "rot"},
      {"text field", AddTextField(window, 120, 30, 100, 25, 10, "Feld"), std::nullopt},
      {"text block", AddTextBlock(window, 120, 60, 100, 60, "Block"), std::nullopt},
      {"grid list", AddGridList(window, 120, 130, 150, 60, "", {"Name", ""}), std::nullopt},
      {"combo box", AddComboBox(window, 120, 200, 100, 25, items), std::nullopt},
      {"image", AddImage(window, 120, 240, -1, -1, "", xpm), std::nullopt},
      {"menu bar", menu, std::nullopt},
      {"tree demo", tree, std::nullopt},
  };
  auto captionOf = [&](int widget) -> std::optional<std::string> {
    const KindBehaviour* row = BehaviourOf(window, widget);
    if (!row || !row->shown.caption) return std::nullopt;
    return row->shown.caption(WidgetHandle[window][widget]);
  };
  ASSERT_TRUE(ShowOnScreen(window));
  for (const auto& c : cases) EXPECT_EQ(captionOf(c.widget), c.caption) << c.what;
  SetWidgetValue(window, cases[0].widget, "neu");
  EXPECT_EQ(captionOf(cases[0].widget), "neu");
  SetWidgetValue(window, optionMenu, "1");
  EXPECT_EQ(captionOf(optionMenu), "grün");
  HideAndSettle(window);
}

// Where a part is, as a row locates it for the driver channel.
std::optional<PartPlace> PlaceOf(int window, int widget, int part, std::string* why) {
  const KindBehaviour* row = BehaviourOf(window, widget);
  PartPlace place;
  if (!row->shown.locate(window, widget, WidgetHandle[window][widget], part, &place, why))
    return std::nullopt;
  return place;
}

// A grid list's rows lie one below the other in the list, each as tall as
// the next; beyond the last there is none.
TEST(Kinds, AGridListsRowIsLocatedInTheList) {
  const int window = SharedWindow("Zeilen", 500, 400);
  int grid = AddGridList(window, 10, 10, 200, 120, "", {"Name", "Ort", ""});
  for (const char* name : {"eins", "zwei", "drei"}) AddGridRow(window, grid, {name, "Ort"});
  EXPECT_STREQ(BehaviourOf(window, grid)->shown.parts, "rows");
  std::string why;
  std::optional<PartPlace> hidden = PlaceOf(window, grid, 0, &why);
  ASSERT_TRUE(hidden);  // located, but not on screen: the channel says so
  EXPECT_EQ(hidden->offScreen, "the grid list is not on screen");

  ASSERT_TRUE(ShowOnScreen(window));
  GtkWidget* list = WidgetHandle[window][grid];
  GtkAllocation own;
  gtk_widget_get_allocation(list, &own);
  std::vector<GdkRectangle> rows;
  for (int row = 0; row < 3; ++row) {
    std::optional<PartPlace> place = PlaceOf(window, grid, row, &why);
    ASSERT_TRUE(place) << row << ": " << why;
    EXPECT_EQ(place->widget, list);
    rows.push_back(place->area);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GT(rows[i].height, 0) << i;
    EXPECT_GE(rows[i].y, 0) << i;
    EXPECT_LE(rows[i].y + rows[i].height, own.height) << i;
    if (i == 0) continue;
    EXPECT_GE(rows[i].y, rows[i - 1].y + rows[i - 1].height) << i;
    EXPECT_EQ(rows[i].height, rows[i - 1].height) << i;
  }
  // GTK itself finds the row there, in the window's pixels.
  for (int row = 0; row < 3; ++row) {
    const GdkRectangle& area = rows[size_t(row)];
    int x = 0, y = 0;
    ASSERT_TRUE(compat::TranslatePoint(list, WindowHandle[window], area.x + area.width / 2,
                                       area.y + area.height / 2, &x, &y));
    EXPECT_EQ(GridRowAt(list, x, y), row);
  }
  EXPECT_FALSE(PlaceOf(window, grid, 3, &why));
  EXPECT_EQ(why, "the grid list has 3 rows");
  HideAndSettle(window);
}

// An option menu's items are its own among the window's numbered items, in
// order, without those of a list it no longer has; they are what shows them
// in its list, on screen only while the list is open.
TEST(Kinds, AnOptionMenusItemIsLocatedAmongItsOwn) {
  const int window = SharedWindow("Punkte", 500, 400);
  int first = AddOptionMenu(window, 10, 10, 100, 25, {"alt 1", "alt 2"});
  int other = AddOptionMenu(window, 10, 50, 100, 25, {"fremd"});
  SetOptionMenuItems(window, first, {"neu 1", "neu 2", "neu 3"});
  EXPECT_STREQ(BehaviourOf(window, first)->shown.parts, "items");
  std::vector<GtkWidget*> items = OptionMenuItemsOf(WidgetHandle[window][first]);
  ASSERT_EQ(items.size(), 3u);
  std::string why;
  for (int i = 0; i < 3; ++i) {
    std::optional<PartPlace> place = PlaceOf(window, first, i, &why);
    ASSERT_TRUE(place) << i << ": " << why;
    EXPECT_EQ(place->widget, OptionListRow(WidgetHandle[window][first], i)) << i;
    EXPECT_LT(place->area.width, 0) << i;  // the whole item
    EXPECT_EQ(place->offScreen,
              "the list of option menu " + std::to_string(first) + " is not open");
  }
  EXPECT_FALSE(PlaceOf(window, first, 3, &why));
  EXPECT_EQ(why, "option menu " + std::to_string(first) + " has 3 items");
  std::optional<PartPlace> own = PlaceOf(window, other, 0, &why);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->widget, OptionListRow(WidgetHandle[window][other], 0));
  ClearOptionMenu(window, other);
  EXPECT_FALSE(PlaceOf(window, other, 0, &why));
  EXPECT_EQ(why, "option menu " + std::to_string(other) + " has 0 items");
}

}  // namespace
