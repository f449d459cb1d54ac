// Option menus on real GTK: items numbered per window over all option menus
// and replacements, each reporting its own option menu, the value that is
// the chosen index, and the 200-item limit.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// Checks option menus through their widgets, through the window's rows in OptionItemHandle and
// OptionItemOwner, and through the events that activated rows cause. Adding or replacing a list
// appends rows behind OptionItemCount. The rows of a replaced list lose their handles but keep
// number and owner, so numbers are not given out twice. Activating a row first makes its index in
// its own menu, counted from 0, the value, and then reports a CLICK that names the owning option
// menu. Choose therefore takes a row of the window, SetWidgetValue an index within one menu.
class OptionMenu : public testing::Test {
 protected:
  const int window = SharedWindow("Auswahl", 400, 300);
  static std::string Label(GtkWidget* item) { return OptionItemText(item); }
  // Reads the list now attached to the widget, so after a replacement the result has to be fetched
  // again; pointers from an earlier call may belong to freed items.
  std::vector<GtkWidget*> Items(int widget) const {
    return OptionMenuItemsOf(WidgetHandle[window][widget]);
  }
  void Choose(int row) const { ActivateOptionItem(window, row); }
};

TEST_F(OptionMenu, IsAnOptionMenuInAPlacedBox) {
  int n = AddOptionMenu(window, 30, 40, 120, 28, {"Eins", "Zwei"});
  ASSERT_GT(n, 0);
  EXPECT_EQ(WidgetKind[window][n], "OPTIONMENU");
  // Here the registered widget is the option menu itself and the box is its parent, the other way
  // round from a menu bar, where the box is registered.
  GtkWidget* optionMenu = WidgetHandle[window][n];
  ASSERT_TRUE(IsLayerOptionMenu(optionMenu));
  GtkWidget* box = gtk_widget_get_parent(optionMenu);
  ASSERT_TRUE(IsVerticalBox(box));
  // The box is placed without a size of its own (-1, -1); the 120 by 28 are requested by the
  // option menu inside it.
  ExpectPlaced(window, box, 30, 40, -1, -1);
  EXPECT_EQ(SizeRequestOf(optionMenu), std::make_pair(120, 28));
  EXPECT_TRUE(compat::PackingIn(box, optionMenu).expand);
  EXPECT_TRUE(gtk_widget_get_visible(box));
  EXPECT_TRUE(gtk_widget_get_visible(optionMenu));
  std::vector<GtkWidget*> items = Items(n);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(Label(items[0]), "Eins");
  EXPECT_EQ(Label(items[1]), "Zwei");
  // The first item is the chosen one from the start, with no call to set a value.
  EXPECT_EQ(OptionMenuShownText(optionMenu), "Eins");
  EXPECT_TRUE(gtk_widget_get_visible(OptionListRow(optionMenu, 1)));
  ASSERT_TRUE(ShowOnScreen(window));
  EXPECT_TRUE(gtk_widget_get_mapped(optionMenu));
  HideAndSettle(window);
}

TEST_F(OptionMenu, ItemsOfTwoMenusShareOneSequenceAndReportTheirOwner) {
  int before = OptionItemCount[window];
  int a = AddOptionMenu(window, 0, 0, 100, 25, {"Rot", "Gr\xFCn"});
  int b = AddOptionMenu(window, 0, 30, 100, 25, {"Blau"});
  ASSERT_EQ(OptionItemCount[window], before + 3);
  // Rows 1 and 2 after before belong to the first menu, row 3 to the second.
  int owners[] = {a, a, b};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(OptionItemOwner[window][before + 1 + i], owners[i]);
  EXPECT_EQ(Items(a), (std::vector<GtkWidget*>{OptionItemHandle[window][before + 1],
                                               OptionItemHandle[window][before + 2]}));
  EXPECT_EQ(Label(OptionItemHandle[window][before + 2]), "Gr\xC3\xBCn");
  // Going backwards changes the owner after the first click, so each event must take its owner
  // from the activated row and not from the menu used last.
  for (int i = 3; i >= 1; --i) Choose(before + i);
  auto clicks = EventsNamed("CLICK");
  ASSERT_EQ(clicks.size(), 3u);
  int expected[] = {b, a, a};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(clicks[i].window, window);
    EXPECT_EQ(clicks[i].widget, expected[i]);
    // Only the owner is reported, not the item: a handler learns the choice by reading the
    // widget's value.
    EXPECT_EQ(clicks[i].menuItem, 0);
    EXPECT_EQ(clicks[i].value, "");
  }
}

// The event procedure of an item's CLICK reads the new choice, also where
// the item was the chosen one already; the option menu shows it.
TEST_F(OptionMenu, TheClickOfAChosenItemReadsItAsTheValue) {
  int before = OptionItemCount[window];
  int n = AddOptionMenu(window, 0, 0, 100, 25, {"eins", "zwei", "drei"});
  std::vector<std::string> seen;
  // The value is read while the event is being delivered, so the test fails if the choice is
  // stored only after the CLICK.
  OnEventHook = [&] { seen.push_back(GetWidgetValue(window, n)); };
  // Rows count from 1 and values from 0, so 3, 3, 1, 2 read as "2", "2", "0", "1". The repeated 3
  // has to raise a second CLICK although the choice stays the same.
  for (int k : {3, 3, 1, 2}) Choose(before + k);
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "2", "0", "1"}));
  EXPECT_EQ(OptionMenuShownText(WidgetHandle[window][n]), "zwei");
  EXPECT_EQ(EventsNamed("CLICK").size(), 4u);
}

// GTK frees a replaced list's items; their rows are forgotten, so a new item
// that gets a freed item's address still reports its own option menu.
TEST_F(OptionMenu, ReplacedItemsAreForgottenAndNewOnesFollow) {
  int before = OptionItemCount[window];
  int a = AddOptionMenu(window, 0, 0, 100, 25, {"alt 1", "alt 2", "alt 3"});
  int b = AddOptionMenu(window, 0, 30, 100, 25, {});
  EXPECT_EQ(OptionItemCount[window], before + 3);
  // An empty replacement adds no rows but still drops the old handles. A handle left behind could
  // equal the address of a later item and lead to the wrong row.
  SetOptionMenuItems(window, a, {});
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(OptionItemHandle[window][before + i], nullptr) << i;
    // The owner stays recorded for a forgotten row; a null handle is what marks it as gone.
    EXPECT_EQ(OptionItemOwner[window][before + i], a) << i;
  }
  SetOptionMenuItems(window, b, {"neu 1", "neu 2", "neu 3"});
  SetOptionMenuItems(window, a, {"wieder"});
  // Three old rows, three for b and one for a make seven. The rows that a gave up are not filled
  // again, so "wieder" is row 7.
  ASSERT_EQ(OptionItemCount[window], before + 7);
  for (int i = 4; i <= 7; ++i) Choose(before + i);
  auto clicks = EventsNamed("CLICK");
  ASSERT_EQ(clicks.size(), 4u);
  int expected[] = {b, b, b, a};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(clicks[i].widget, expected[i]) << i;
  ASSERT_EQ(Items(a).size(), 1u);
  EXPECT_EQ(Label(Items(a)[0]), "wieder");
}

TEST_F(OptionMenu, ClearTakesTheListAwayAndSetGivesItBack) {
  int n = AddOptionMenu(window, 0, 0, 100, 25, {"x", "y"});
  int count = OptionItemCount[window];
  ClearOptionMenu(window, n);
  // Clearing removes the menu itself, whereas an option menu made with an empty list keeps a menu
  // without items.
  EXPECT_EQ(OptionMenuMenuOf(WidgetHandle[window][n]), nullptr);
  EXPECT_EQ(OptionMenuShownText(WidgetHandle[window][n]), "");
  // With no list there is no choice, and the value reads "-1".
  EXPECT_EQ(GetWidgetValue(window, n), "-1");
  EXPECT_EQ(OptionItemCount[window], count);
  EXPECT_EQ(OptionItemOwner[window][count], n);
  // Clearing twice is allowed and must leave the option menu able to take a new list.
  ClearOptionMenu(window, n);
  SetOptionMenuItems(window, n, {"z"});
  ASSERT_EQ(Items(n).size(), 1u);
  // The new item follows the two cleared rows and does not take over their numbers.
  EXPECT_EQ(OptionItemHandle[window][count + 1], Items(n)[0]);
  Choose(count + 1);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].widget, n);
}

TEST_F(OptionMenu, AnEmptyListAddsNoRows) {
  int count = OptionItemCount[window];
  int n = AddOptionMenu(window, 0, 0, 100, 25, {});
  EXPECT_TRUE(Items(n).empty());
  EXPECT_NE(OptionMenuMenuOf(WidgetHandle[window][n]), nullptr);
  EXPECT_EQ(OptionItemCount[window], count);
}

TEST_F(OptionMenu, ValueIsTheChosenIndex) {
  int options = AddOptionMenu(window, 0, 0, 150, 25, {"eins", "zwei", "drei"});
  GtkWidget* menu = WidgetHandle[window][options];
  const struct {
    std::string value;
    int index;
  } cases[] = {{"2", 2}, {"&H1", 1}, {"0", 0}, {" 1", 1}};
  // The value is parsed as a number first: "&H1" is hexadecimal and a leading blank is skipped.
  // Reading it back gives the plain decimal index, so " 1" returns as "1".
  for (const auto& c : cases) {
    SetWidgetValue(window, options, c.value);
    EXPECT_EQ(OptionMenuChosenIndex(menu), c.index) << "'" << c.value << "'";
    EXPECT_EQ(GetWidgetValue(window, options), std::to_string(c.index)) << "'" << c.value << "'";
  }
  // A text that is no number chooses the first item, with a line.
  SetWidgetValue(window, options, "2");
  // Starting from item 2 makes the fall to 0 visible; unlike an index out of range, this text does
  // change the choice.
  EXPECT_EQ(StderrLinesOf([&] { SetWidgetValue(window, options, "abc"); }),
            std::vector<std::string>{
                RefusalLine("SetWidgetValue", "\"abc\" is no whole number; read as 0")});
  EXPECT_EQ(OptionMenuChosenIndex(menu), 0);
  // An index the menu does not have is refused and changes nothing, and GTK
  // stays quiet.
  const std::string widget =
      "widget " + std::to_string(options) + " of window " + std::to_string(window);
  // Each pair is the text given and the index named in the refusal. "&HFFFFFFFF" is read as -1,
  // and 99999999999 is held at 2147483647, the largest 32-bit int.
  const std::pair<const char*, const char*> beyond[] = {
      {"3", "3"}, {"-1", "-1"}, {"&HFFFFFFFF", "-1"}, {"99999999999", "2147483647"}};
  for (auto [value, index] : beyond) {
    EXPECT_EQ(StderrLinesOf([&] { SetWidgetValue(window, options, value); }),
              std::vector<std::string>{
                  RefusalLine("SetWidgetValue", widget + " is an OPTIONMENU without item " +
                                                    std::string(index) + " (its items: 0..2)")});
    // Still the 0 that "abc" left behind.
    EXPECT_EQ(OptionMenuChosenIndex(menu), 0) << value;
  }
  ClearOptionMenu(window, options);
  // Without a list even index 0 is refused, and the line says that there are no items instead of
  // giving a range.
  EXPECT_EQ(StderrLinesOf([&] { SetWidgetValue(window, options, "0"); }),
            std::vector<std::string>{RefusalLine(
                "SetWidgetValue", widget + " is an OPTIONMENU without item 0 (it has no items)")});
}

TEST_F(OptionMenu, BadNumbersAndOtherKindsAreRefused) {
  AddOptionMenu(window, 0, 0, 100, 25, {"bleibt"});
  // A widget of another kind, with a valid number in the same window; its empty entry list writes
  // nothing to standard output.
  int menu = AddMenuBar(window, 0, 0, 10, 10, {});
  // The refusal helpers call with a window and a widget number only, so these wrappers supply the
  // remaining argument.
  auto setItems = [](int w, int i) { SetOptionMenuItems(w, i, {"x"}); };
  auto clear = [](int w, int i) { ClearOptionMenu(w, i); };
  ExpectNumbersNeverGivenOutRefused(window, "SetOptionMenuItems", setItems);
  ExpectNumbersNeverGivenOutRefused(window, "ClearOptionMenu", clear);
  ExpectOtherKindRefused(window, menu, "SetOptionMenuItems", "a MENU", "an OPTIONMENU", setItems);
  ExpectOtherKindRefused(window, menu, "ClearOptionMenu", "a MENU", "an OPTIONMENU", clear);
}

TEST_F(OptionMenu, ItemsBeyondTwoHundredAreRefused) {
  int full = OpenWindow(-1, -1, 100, 100, "Voll");
  std::vector<std::string> items;
  for (int i = 1; i <= 150; ++i) items.push_back(std::to_string(i));
  int n = AddOptionMenu(full, 0, 0, 50, 20, items);
  // Replacing does not give back rows: 150 are used up, so of these 60 items 50 fit and 10 are
  // refused, with a single line for the call.
  items.resize(60);
  testing::internal::CaptureStderr();
  SetOptionMenuItems(full, n, items);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(OptionItemCount[full], MaxOptionItems);
  EXPECT_EQ(OptionMenuItemsOf(WidgetHandle[full][n]).size(), 50u);
  EXPECT_EQ(OptionItemHandle[full + 1][0], nullptr);  // the row just past the table
  EXPECT_EQ(OptionItemOwner[full + 1][0], 0);
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  EXPECT_NE(error.find("SetOptionMenuItems"), std::string::npos);
  // The last row of the table must work like the others and find its owner.
  ActivateOptionItem(full, MaxOptionItems);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].window, full);
  EXPECT_EQ(RecordedEvents[0].widget, n);
}

}  // namespace
