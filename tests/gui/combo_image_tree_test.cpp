// Combo boxes, images and the sample tree on real GTK.
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib/gstdio.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class Widgets : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!window) window = OpenWindow(-1, -1, 500, 400, "Allerlei");
  }
  static void Position(GtkWidget* child, int& x, int& y) {
    gtk_container_child_get(GTK_CONTAINER(WindowFixed[window]), child, "x", &x, "y", &y, nullptr);
  }
  static std::pair<int, int> SizeRequest(GtkWidget* widget) {
    int width = 0, height = 0;
    gtk_widget_get_size_request(widget, &width, &height);
    return {width, height};
  }
  static int window;
};
int Widgets::window;

// ---- Combo box ----------------------------------------------------------------

std::string Field(int window, int widget) {
  return gtk_entry_get_text(GTK_ENTRY(GTK_COMBO(WidgetHandle[window][widget])->entry));
}

std::vector<std::string> PopdownTexts(int window, int widget) {
  std::vector<std::string> texts;
  GList* items = gtk_container_get_children(GTK_CONTAINER(GTK_COMBO(WidgetHandle[window][widget])->list));
  for (GList* l = items; l; l = l->next)
    texts.push_back(gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(l->data)))));
  g_list_free(items);
  return texts;
}

TEST_F(Widgets, ComboBoxConvertsItsItemsInPlace) {
  std::vector<std::string> items = {"\xC4pfel", "Birne", "sch\xE4l"};
  int n = AddComboBox(window, 15, 25, 140, 26, items);
  ASSERT_GT(n, 0);
  EXPECT_EQ(WidgetKind[window][n], "COMBO");
  GtkWidget* combo = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_COMBO(combo));
  EXPECT_EQ(gtk_widget_get_parent(combo), WindowFixed[window]);
  int x = 0, y = 0;
  Position(combo, x, y);
  EXPECT_EQ(x, 15);
  EXPECT_EQ(y, 25);
  EXPECT_EQ(SizeRequest(combo), std::make_pair(140, 26));
  EXPECT_TRUE(GTK_COMBO(combo)->use_arrows_always);
  const std::vector<std::string> utf8 = {"\xC3\x84pfel", "Birne", "sch\xC3\xA4l"};
  EXPECT_EQ(items, utf8);
  EXPECT_EQ(PopdownTexts(window, n), utf8);
  EXPECT_EQ(Field(window, n), utf8[0]);  // GTK's choice for a new list

  // A list passed again is converted again: the byte A4 of "ä" is the euro sign.
  SetComboItems(window, n, items);
  EXPECT_EQ(items[2], "sch\xC3\xE2\x82\xAC" "l");
}

TEST_F(Widgets, ComboBoxItemsReplaceTheListAndLeaveTheField) {
  std::vector<std::string> items = {"eins", "zwei"};
  int n = AddComboBox(window, 0, 0, 100, 25, items);
  gtk_entry_set_text(GTK_ENTRY(GTK_COMBO(WidgetHandle[window][n])->entry), "getippt");
  std::vector<std::string> more = {"drei", "vier", "f\xFCnf"};
  SetComboItems(window, n, more);
  EXPECT_EQ(PopdownTexts(window, n), (std::vector<std::string>{"drei", "vier", "f\xC3\xBCnf"}));
  EXPECT_EQ(Field(window, n), "getippt");

  ClearComboBox(window, n);
  EXPECT_TRUE(PopdownTexts(window, n).empty());
  EXPECT_EQ(Field(window, n), "");
  std::vector<std::string> again = {"sechs"};
  SetComboItems(window, n, again);
  EXPECT_EQ(PopdownTexts(window, n), std::vector<std::string>{"sechs"});
  EXPECT_EQ(Field(window, n), "");

  std::vector<std::string> none;
  int empty = AddComboBox(window, 0, 30, 100, 25, none);
  EXPECT_TRUE(PopdownTexts(window, empty).empty());
  EXPECT_EQ(Field(window, empty), "");
}

void PressEscape(GtkWidget* widget) {
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  event->key.window = GDK_WINDOW(g_object_ref(widget->window));
  event->key.keyval = GDK_Escape;
  event->key.time = GDK_CURRENT_TIME;
  gtk_widget_event(widget, event);
  gdk_event_free(event);
  DrainEvents();
}

TEST_F(Widgets, EnterInTheComboFieldNamesTheComboBox) {
  std::vector<std::string> items = {"a", "b"};
  int n = AddComboBox(window, 0, 0, 100, 25, items);
  ShowWindow(window);
  ASSERT_TRUE(RunUntil([] { return GTK_WIDGET_MAPPED(WindowHandle[window]); }));
  g_signal_emit_by_name(GTK_COMBO(WidgetHandle[window][n])->entry, "activate");
  DrainEvents();
  // GTK's combo also drops its list down on Enter; Escape closes it again.
  GtkWidget* popup = GTK_COMBO(WidgetHandle[window][n])->popwin;
  if (GTK_WIDGET_VISIBLE(popup)) PressEscape(popup);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(popup));
  EXPECT_EQ(gtk_grab_get_current(), nullptr);
  HideWindow(window);
  auto clicks = EventsNamed("CLICK");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].window, window);
  EXPECT_EQ(clicks[0].widget, n);
  EXPECT_EQ(clicks[0].menuItem, 0);
  EXPECT_EQ(clicks[0].value, "0");
}

TEST_F(Widgets, ComboOperationsLeaveOtherNumbersAlone) {
  int image = AddImage(window, 0, 0, 5, 5, "", NoPicture);
  std::vector<std::string> items = {"x"};
  for (int widget : {-1, 0, image, 201}) {
    EXPECT_EQ(SetComboItems(window, widget, items), 0);
    EXPECT_EQ(ClearComboBox(window, widget), 0);
  }
  EXPECT_EQ(items, std::vector<std::string>{"x"});
}

}  // namespace
