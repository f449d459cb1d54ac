// The gallery, every kind of widget at once, as a screen reader meets it from
// outside: read over AT-SPI on a private accessibility session, every
// control with its role, name, value, relations and description, and each
// operated through AT-SPI (an action, a text set through EditableText, a row
// or item selected), with the line the gallery prints for what it read back.
#include <gtest/gtest.h>

#include <set>

#include "gui/gui.h"
#include "tests/support/atspi_program.h"

namespace {

using fenster::drive::atspi::Object;

class GalleryAtspi : public testing::Test {
 protected:
  void TearDown() override {
    gallery.Kit().AnswerBox(ResultCancel);  // a box that a failure left open
    gallery.Kit().Close(1);
    EXPECT_EQ(gallery.Kit().WaitExit(), 0);
  }

  // The first of the object's children of that name.
  static Object ChildNamed(const Object& parent, const std::string& name) {
    for (const Object& child : parent.Children())
      if (child.Name() == name) return child;
    return Object();
  }

  AtspiProgram gallery{GALLERY_PATH};
  Object window = gallery.Window("Galerie");
};

TEST_F(GalleryAtspi, EveryControlHasANameOfItsOwn) {
  std::set<std::string> names;
  for (const Object& control : ShownControls(window)) {
    EXPECT_NE(SpokenName(control), "") << control.Role() << " in\n" << TreeText(window);
    EXPECT_TRUE(names.insert(control.Name()).second)
        << control.Role() << " \"" << control.Name() << "\" twice in\n"
        << TreeText(window);
  }
  OpenMenu(gallery.Kit(), 1);
  for (const char* item : {"Info ...", "Beenden"})  // without the listing's space
    EXPECT_TRUE(window.Find("menu item", item)) << item << " in\n" << TreeText(window);
}

// The frame "Listen" names both lists, each once: the first by its title,
// the second by its title and its number (on GTK 4 without the relation,
// whose name GTK would join with its own).
TEST_F(GalleryAtspi, AFramesTitleNamesEachOfItsListsOnceWithTheirRelations) {
  Object grid = window.Find(Atspi.gridList, "Listen");
  Object tree = window.Find(Atspi.tree, "Listen 2");
  ASSERT_TRUE(grid && tree) << TreeText(window);
  for (const Object& list : {grid, tree}) {
    std::vector<Object> labels = list.Related("labelled-by");
    if (list == tree && !Atspi.secondLabelled) {
      EXPECT_TRUE(labels.empty()) << list.Name();
      continue;
    }
    ASSERT_EQ(labels.size(), 1u) << list.Name();
    EXPECT_EQ(labels[0].Name(), "Listen");
    if (!Atspi.labelFor) continue;
    std::vector<Object> named = labels[0].Related("label-for");
    EXPECT_NE(std::find(named.begin(), named.end(), list), named.end()) << list.Name();
  }
  for (const Object& pane : window.FindAll("scroll pane"))
    EXPECT_EQ(pane.Name(), "") << "a scroll pane named as what it scrolls";
}

TEST_F(GalleryAtspi, TextsSetThroughAtspiAreReadBack) {
  Object field = window.Find("text", "Textfeld");
  EXPECT_EQ(field.Text(), "Hallo");
  field.SetText("Hallo Jürgen");
  gallery.Kit().WaitLine("Textfeld: Hallo Jürgen");

  Object block = window.Find("text", "Textblock");
  EXPECT_EQ(block.Text(), "Zwei Zeilen\nText");
  block.SetText("eins\nzwei");
  gallery.Kit().WaitLine("Textblock: eins / zwei");

  Object combo = window.Find("combo box", "Kombinationsfeld");
  Object entry = combo.Find("text", "Kombinationsfeld");  // its field holds its value
  ASSERT_TRUE(entry) << TreeText(combo);
  EXPECT_EQ(entry.Text(), "Apfel");
  entry.SetText("Birne");
  gallery.Kit().WaitLine("Kombinationsfeld: Birne");
}

TEST_F(GalleryAtspi, TheCheckBoxTellsItsStateAndTogglesThroughItsAction) {
  Object box = window.Find("check box", "Häkchen");
  ASSERT_TRUE(box) << TreeText(window);
  EXPECT_FALSE(box.Has("checked"));
  if (Atspi.checkBoxesAct)
    box.Do("click");
  else
    gallery.Kit().Check(1, "Häkchen");  // GTK 4: toggled through the kit, read over AT-SPI
  gallery.Kit().WaitLine("Kontrollkästchen: 1");
  EXPECT_TRUE(gallery.WaitUntil([&] { return box.Has("checked"); }));
}

TEST_F(GalleryAtspi, TheOptionMenuTellsItsChoiceAndChoosesThroughItsItems) {
  Object options = window.Find("combo box", "Ausrichtung");
  ASSERT_TRUE(options) << TreeText(window);
  EXPECT_EQ(ChosenText(options), "LINKS OBEN");
  if (Atspi.optionItemsAct)
    options.Find("menu item", "RECHTS UNTEN").Do("click");
  else
    gallery.Kit().Option(1, "Ausrichtung", 2);  // GTK 4: chosen through the kit
  gallery.Kit().WaitLine("Optionsmenü: 2 = RECHTS UNTEN");
  EXPECT_TRUE(gallery.WaitUntil([&] { return ChosenText(options) == "RECHTS UNTEN"; }))
      << TreeText(options);
  EXPECT_EQ(options.Name(), "Ausrichtung");
}

TEST_F(GalleryAtspi, TheGridListSelectsARowThroughAtspi) {
  if (!Atspi.rowsSelect) GTEST_SKIP() << NotOnGtk4;
  Object grid = window.Find("table", "Listen");
  ASSERT_TRUE(grid) << TreeText(window);
  EXPECT_TRUE(grid.SelectedRows().empty());
  grid.SelectRow(1);
  gallery.Kit().WaitLine("Tabelle: Zeile 1 = Jürgen, München");
  EXPECT_EQ(grid.SelectedRows(), std::vector<int>{1});
}

// An item of the tree expands through its action; its sub-items are then
// shown, and selecting one raises the two CLICKs that a sub-item and its
// subtree raise, naming no window.  GTK 2's tree is the layer's: items whose children are their
// sub-items, each item offering its sub-items as its Selection; GTK 3's is a
// tree view, one cell a row, whose rows are selected through its table.
TEST_F(GalleryAtspi, TheTreeExpandsAnItemAndSelectsASubItem) {
  if (!Atspi.rowsSelect) GTEST_SKIP() << NotOnGtk4;
  const bool gtk2 = TOOLKIT_MAJOR == 2;
  Object tree = window.Find(gtk2 ? "tree" : "tree table", "Listen 2");
  ASSERT_TRUE(tree) << TreeText(window);
  Object item = ChildNamed(tree, "Bar");
  ASSERT_TRUE(item) << TreeText(tree);
  EXPECT_EQ(item.Role(), gtk2 ? "tree item" : "table cell");
  EXPECT_TRUE(item.Has("expandable"));
  EXPECT_FALSE(item.Has("expanded"));
  item.Do("expand or contract");
  ASSERT_TRUE(gallery.WaitUntil([&] { return item.Has("expanded"); })) << TreeText(tree);

  if (gtk2) {
    std::vector<Object> subItems = item.Children();
    ASSERT_EQ(subItems.size(), 5u) << TreeText(tree);
    EXPECT_EQ(subItems[2].Name(), "Baz");
    EXPECT_TRUE(gallery.WaitUntil([&] { return subItems[2].Has("showing"); }));
    item.Select(2);
    gallery.Kit().WaitLine("Baum: Auswahl Nr. 2 (Fenster 0)");
    EXPECT_TRUE(subItems[2].Has("selected"));
    EXPECT_EQ(item.Selected(), std::vector<Object>{subItems[2]});
  } else {
    std::vector<Object> cells = tree.FindAll("table cell");  // a row each, as shown
    auto bar = std::find(cells.begin(), cells.end(), item);
    ASSERT_TRUE(cells.end() - bar > 3) << TreeText(tree);
    EXPECT_EQ(bar[3].Name(), "Baz");  // Bar's third sub-item
    tree.SelectRow(int(bar - cells.begin()) + 3);
    gallery.Kit().WaitLine("Baum: Auswahl Nr. 2 (Fenster 0)");
    EXPECT_TRUE(bar[3].Has("selected"));
  }
}

TEST_F(GalleryAtspi, TheButtonAndTheMenuActThroughAtspi) {
  Object button = window.Find("push button", "Bild wechseln");
  ASSERT_TRUE(button) << TreeText(window);
  EXPECT_EQ(button.Description(), "Wechselt zwischen dem roten und dem grünen Kreis");
  EXPECT_TRUE(window.Find(Atspi.image, "Kreis"));
  button.Do("click");
  gallery.Kit().WaitLine("Knopf: Bild 2");

  // The box that the item opens is answered through the kit: opened by an
  // action, it holds the program's bridge until it closes.
  OpenMenu(gallery.Kit(), 1);
  MenuItem(window, "Info ...").Do("click");
  gallery.Kit().AnswerBox(ResultOk);
  gallery.Kit().WaitLine("Menü: Info, Antwort 1");
}

}  // namespace
