// Every kind of widget at once: shown and drawn without a warning, and each
// widget registered with its own kind's row.
#include <gtest/gtest.h>

#include <map>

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
// one row, over windows too; the tree demo has none.
TEST(Kinds, EachWidgetIsRegisteredWithItsKindsRow) {
  const int windows[] = {OpenWindow(-1, -1, 500, 400, "Erste Reihe"),
                         OpenWindow(-1, -1, 500, 400, "Zweite Reihe")};
  std::map<std::string, const KindBehaviour*> rowOf;
  for (int window : windows) {
    AddOneOfEach(window);
    for (int i = 1; i <= WidgetCount[window]; ++i) {
      const std::string& kind = WidgetKind[window][i];
      const KindBehaviour* row = BehaviourOf(window, i);
      if (kind.empty()) {
        EXPECT_EQ(row, nullptr) << i;
        continue;
      }
      ASSERT_NE(row, nullptr) << kind;
      EXPECT_EQ(row->keyword, kind);
      EXPECT_EQ(rowOf.emplace(kind, row).first->second, row) << kind;
    }
  }
  EXPECT_EQ(rowOf.size(), 11u);
}

}  // namespace
