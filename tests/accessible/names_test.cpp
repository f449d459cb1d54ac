// Accessible names, descriptions and label relations as a screen reader
// reads them through ATK, with the toolkit's accessibility implementation
// loaded (GAIL on GTK 2).  Each test lays out a window of its own, so that no
// other test's labels are near its widgets; its names are given when
// ShowWindow shows it.
#include <gtest/gtest.h>

#include "gui/accessible/accessible.h"
#include "gui/gui.h"
#include "tests/support/accessibility.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"
#include "tests/support/refusals.h"

namespace {

// Each test opens a window of its own, lays widgets out in it, shows it and compares what their
// ATK objects report with the expected text. Loading the accessibility implementation is done once
// for the suite, before any window exists. A test has to call Window() first, because the other
// helpers look widgets up through window_, then add its widgets, then call Show(). Text goes in as
// ISO-8859-15 and is expected back as UTF-8. Setters called after Show() are expected to take
// effect at once, whereas widgets added after it are checked only after another Show().
class AccessibleNames : public testing::Test {
 protected:
  static void SetUpTestSuite() { LoadAccessibility(); }

  // A window of the test's own, opened once it is needed.
  int Window() {
    // Zero stands for "not opened yet": later calls return the same window, and TearDown hides
    // nothing for a test that never asked for one.
    if (!window_) window_ = OpenWindow(-1, -1, 500, 400, "Namen");
    // Checked on every call, not just the first. A failure is recorded and the test goes on; an
    // ASSERT_ would not compile in a function that returns a value.
    EXPECT_TRUE(AccessibilityLoaded()) << "the accessibility implementation is not loaded";
    return window_;
  }
  // Takes the number an Add function returned. It reads window_ directly, so before Window() has
  // run it would look in slot 0.
  AtkObject* Of(int widget) { return AccessibleOf(WidgetHandle[window_][widget]); }
  std::string Name(int widget) { return NameOf(Of(widget)); }
  // ASSERT_TRUE returns from Show() only. If the window does not come up, the failure is recorded
  // but the calling test carries on with its next line.
  void Show() { ASSERT_TRUE(ShowOnScreen(window_)); }
  void TearDown() override {
    if (window_) HideAndSettle(window_);
  }

  int window_ = 0;
};

// Compares pointers: another object with the same name does not count, and an empty list holds
// nothing.
bool Holds(const std::vector<AtkObject*>& objects, AtkObject* object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// The LABELLED_BY / LABEL_FOR pair, both ways.
testing::AssertionResult Related(AtkObject* widget, AtkObject* label) {
  // Each ATK object has its own relation set, so one direction can be present without the other;
  // the message tells which is missing.
  if (!Holds(RelationTargets(widget, ATK_RELATION_LABELLED_BY), label))
    return testing::AssertionFailure() << "not labelled by " << NameOf(label);
  if (!Holds(RelationTargets(label, ATK_RELATION_LABEL_FOR), widget))
    return testing::AssertionFailure() << NameOf(label) << " is not its label";
  return testing::AssertionSuccess();
}

// One row per kind: its label on the left, the widget beside it.
TEST_F(AccessibleNames, EveryKindThatHoldsAValueIsNamedByItsLabel) {
  // In every row the label ends at x = 90 and the widget starts at x = 100. That 10 px gap is
  // within the rule's reach, and no label of another row lies over the widget's columns.
  int w = Window();
  std::vector<std::string> items{"eins", "zwei"};
  // Each entry creates its widget at the given height, so that one loop can build all rows. The
  // order matters: the focus check below takes rows[1] to be the combo box.
  const std::function<int(int y)> kinds[] = {
      [&](int y) { return AddTextField(w, 100, y, 200, 25, 0, "Text"); },
      [&](int y) { return AddComboBox(w, 100, y, 200, 25, items); },
      [&](int y) { return AddTextBlock(w, 100, y, 200, 25, "Zeilen"); },
      [&](int y) {
        return AddGridList(w, 100, y, 200, 25, "", {"Spalte", ""});
      },
      [&](int y) { return AddOptionMenu(w, 100, y, 200, 25, items); },
      [&](int y) { return AddCheckBox(w, 100, y, 200, 25, CheckBoxCleared, ""); },
  };
  struct Row {
    int label, widget;
    std::string name;
  };
  std::vector<Row> rows;
  int y = 10;
  for (const auto& add : kinds) {
    std::string number = std::to_string(rows.size() + 1);
    // The octal escape ends after three digits, so the "e" behind it stays a letter; a hex escape
    // would have swallowed it. The number makes each label's text unique, so a widget named by a
    // neighbour's label fails the comparison.
    int label = AddLabel(w, 10, y, 80, 25, "Stra\337e " + number + ":");  // ISO-8859-15
    rows.push_back({label, add(y), "Straße " + number + ":"});
    y += 40;
  }
  Show();
  for (auto [label, widget, expected] : rows) {
    EXPECT_EQ(Name(widget), expected) << WidgetKind[w][widget];
    EXPECT_TRUE(Related(Of(widget), Of(label))) << WidgetKind[w][widget];
  }
  // Tab stops in a combo box at its field (on GTK 3 at its arrow button too),
  // and what has the focus is what a screen reader announces.
  GtkWidget* combo = WidgetHandle[w][rows[1].widget];
  ASSERT_TRUE(ActivateWindow(w));
  std::vector<GtkWidget*> inside;
  // Keeps the tab stops that lie inside the combo box. The combo box itself would not count, as a
  // widget is not its own ancestor.
  for (GtkWidget* reached : TabChain(w))
    if (gtk_widget_is_ancestor(reached, combo)) inside.push_back(reached);
  // With no tab stop found, the loop below would check nothing and the test would pass.
  ASSERT_FALSE(inside.empty());
  for (GtkWidget* inner : inside) {
    EXPECT_EQ(NameOf(AccessibleOf(inner)), "Straße 2:") << G_OBJECT_TYPE_NAME(inner);
    EXPECT_TRUE(Related(AccessibleOf(inner), Of(rows[1].label))) << G_OBJECT_TYPE_NAME(inner);
  }
}

// Its chosen text is its value, on GTK 3 as on GTK 2: a combo box whose text
// it is, named by what names it and by nothing else.
TEST_F(AccessibleNames, AnOptionMenuTellsItsChoiceAsItsTextNeverAsItsName) {
  int w = Window();
  // The literal is split because a hex escape runs on over every hex digit that follows, and "e"
  // is one.
  AddLabel(w, 10, 10, 80, 25, "Gr\xF6\xDF" "e:");
  int named = AddOptionMenu(w, 100, 10, 200, 25, {"klein", "gro\xDF"});
  // The label ends at y = 35 and this menu starts at y = 200, too far away for the label to name
  // it.
  int unnamed = AddOptionMenu(w, 100, 200, 200, 25, {"rot", "gr\xFCn"});
  Show();
  auto text = [&](int widget) {
    // An end of -1 reads to the end of the text. The returned string belongs to the caller, hence
    // the g_free after copying it.
    gchar* chars = atk_text_get_text(ATK_TEXT(Of(widget)), 0, -1);
    std::string shown = chars ? chars : "";
    g_free(chars);
    return shown;
  };
  for (int widget : {named, unnamed}) {
    EXPECT_EQ(atk_object_get_role(Of(widget)), ATK_ROLE_COMBO_BOX);
    // Fatal, so that the text lambda below never casts an object without the text interface.
    ASSERT_TRUE(ATK_IS_TEXT(Of(widget)));
  }
  EXPECT_EQ(Name(named), "Größe:");
  EXPECT_EQ(text(named), "klein");
  EXPECT_EQ(Name(unnamed), "");
  EXPECT_EQ(text(unnamed), "rot");
  // Choices count from 0, so "1" selects the second one, "grün". The name must stay empty while
  // the text changes.
  SetWidgetValue(w, unnamed, "1");
  EXPECT_EQ(text(unnamed), "grün");
  EXPECT_EQ(Name(unnamed), "");
}

// All four widgets lie inside the frame and no label is near, so the title has to serve several of
// them: the first gets it plain, the next ones with a number.
TEST_F(AccessibleNames, ATitledFramesSecondWidgetIsNamedByItsTitleAndNumber) {
  int w = Window();
  AddBorderBox(w, 10, 10, 400, 200, "Listen");
  int grid = AddGridList(w, 20, 30, 150, 100, "", {"Name", ""});
  int field = AddTextField(w, 200, 30, 150, 25, 0, "");
  int own = AddTextField(w, 200, 70, 150, 25, 0, "");
  int third = AddTextField(w, 200, 110, 150, 25, 0, "");
  // This field stands between the second and the third in order. As the program names it, it is
  // not counted, and the field after it becomes "Listen 3" rather than 4.
  SetAccessibleName(w, own, "Eigener");
  Show();
  EXPECT_EQ(Name(grid), "Listen");
  EXPECT_EQ(Name(field), "Listen 2");
  EXPECT_EQ(Name(own), "Eigener");
  EXPECT_EQ(Name(third), "Listen 3");
}

// Both widgets have a label 10 px to their left that would name a text field there. Their own
// caption goes first, without the mnemonic's underscore, and the check box gets no relation to the
// label either.
TEST_F(AccessibleNames, WidgetsWithACaptionKeepTheirOwn) {
  int w = Window();
  AddLabel(w, 10, 10, 80, 25, "Wahl:");
  int box = AddCheckBox(w, 100, 10, 200, 25, CheckBoxCleared, "H\xE4kchen");
  AddLabel(w, 10, 50, 80, 25, "Los:");
  int button = AddButton(w, 100, 50, 200, 25, "_Starten", "", NoPicture);
  Show();
  EXPECT_EQ(Name(box), "Häkchen");
  EXPECT_EQ(Name(button), "Starten");
  EXPECT_TRUE(RelationTargets(Of(box), ATK_RELATION_LABELLED_BY).empty());
}

TEST_F(AccessibleNames, ATitledFrameNamesWhatNoLabelNames) {
  int w = Window();
  int frame = AddBorderBox(w, 10, 10, 300, 100, "Anschrift");
  AddBorderBox(w, 20, 30, 280, 70, StyleSunken);  // untitled: names nothing
  int field = AddTextField(w, 30, 40, 200, 25, 0, "");
  // Starts at y = 150, below the titled frame's lower edge at 110, so nothing names it.
  int outside = AddTextField(w, 30, 150, 200, 25, 0, "");
  Show();
  EXPECT_EQ(Name(field), "Anschrift");
  // A GtkFrame shows its title in a label widget of its own. The relation leads to that label's
  // object, not to the frame's.
  GtkWidget* title = gtk_frame_get_label_widget(GTK_FRAME(WidgetHandle[w][frame]));
  EXPECT_TRUE(Related(Of(field), AccessibleOf(title)));
  EXPECT_EQ(Name(outside), "");
}

TEST_F(AccessibleNames, TheProgramsNameWinsAndAnEmptyOneGivesTheRuleBack) {
  int w = Window();
  int label = AddLabel(w, 10, 10, 80, 25, "Name:");
  int field = AddTextField(w, 100, 10, 200, 25, 0, "");
  int button = AddButton(w, 100, 50, 200, 25, "Los", "", NoPicture);
  SetAccessibleName(w, field,
                    "Gr\xFC\xDF"
                    "e");  // the program's encoding, ISO-8859-15
  Show();
  EXPECT_EQ(Name(field), "Grüße");
  // While the program's name holds, the label next to the field must not be announced as well.
  EXPECT_TRUE(RelationTargets(Of(field), ATK_RELATION_LABELLED_BY).empty());

  SetAccessibleName(w, field, "");  // after ShowWindow: at once
  EXPECT_EQ(Name(field), "Name:");
  EXPECT_TRUE(Related(Of(field), Of(label)));

  SetAccessibleName(w, button, "Anfangen");
  EXPECT_EQ(Name(button), "Anfangen");
  SetAccessibleName(w, button, "");
  // No label is near the button, so taking the program's name away brings back its caption.
  EXPECT_EQ(Name(button), "Los");
}

// Order of precedence: the program's description, then the tooltip. An empty description counts as
// none.
TEST_F(AccessibleNames, ADescriptionIsTheProgramsElseTheTooltip) {
  int w = Window();
  int button = AddButton(w, 10, 10, 200, 25, "Los", "", NoPicture);
  SetTooltip(w, button,
             "Dr\xFC"
             "ck mich!");
  Show();
  EXPECT_EQ(DescriptionOf(Of(button)), "Drück mich!");
  SetAccessibleDescription(w, button, "Startet die Z\xE4hlung");
  EXPECT_EQ(DescriptionOf(Of(button)), "Startet die Zählung");
  SetAccessibleDescription(w, button, "");
  EXPECT_EQ(DescriptionOf(Of(button)), "Drück mich!");
}

TEST_F(AccessibleNames, PicturesAreNamedByTheirFile) {
  int w = Window();
  PngFile png(4, 4);
  std::string file = png.Path();
  // Takes the part after the last slash, then cuts it at its last dot: "/tmp/a.png" gives "a". The
  // path needs a dot, since erase throws when rfind finds none.
  std::string base = file.substr(file.rfind('/') + 1);
  base.erase(base.rfind('.'));
  int fromFile = AddImage(w, 10, 10, ImageOwnSize, ImageOwnSize, file, NoPicture);
  int missing = AddImage(w, 10, 30, 20, 20, "/kein/ordner/archiv.tar.gz", NoPicture);
  int hidden = AddImage(w, 10, 60, 20, 20, "/kein/ordner/.versteckt", NoPicture);
  int fromLines = AddImage(w, 10, 90, ImageOwnSize, ImageOwnSize, "", SmallXpm());
  int pictureOnly = AddButton(w, 100, 10, 40, 40, "", file, NoPicture);
  int captioned = AddButton(w, 100, 60, 120, 40, "Bild", file, NoPicture);
  int linesOnly = AddButton(w, 100, 110, 40, 40, "", "", SmallXpm());
  Show();
  EXPECT_EQ(Name(fromFile), base);
  EXPECT_EQ(Name(missing), "archiv.tar");  // named, loaded or not
  // A leading dot starts a hidden file's name, not an extension, so nothing is cut off.
  EXPECT_EQ(Name(hidden), ".versteckt");
  EXPECT_EQ(Name(fromLines), "");
  EXPECT_EQ(Name(pictureOnly), base);
  EXPECT_EQ(Name(captioned), "Bild");
  EXPECT_EQ(Name(linesOnly), "");

  SetImage(w, fromLines, ImageResize, "/kein/ordner/neu.png", NoPicture);  // after ShowWindow
  EXPECT_EQ(Name(fromLines), "neu");
  // A picture made from XPM lines has no file, so the name taken from the previous file has to go.
  SetImage(w, fromLines, ImageResize, "", SmallXpm());
  EXPECT_EQ(Name(fromLines), "");
  SetAccessibleName(w, fromFile, "Kreis");
  EXPECT_EQ(Name(fromFile), "Kreis");
}

TEST_F(AccessibleNames, AWindowIsNamedByItsTitleUnlessTheProgramNamesIt) {
  int w = Window();
  // Fetched once and read again after each change, so the names have to change on this same
  // object.
  AtkObject* window = AccessibleOf(WindowHandle[w]);
  Show();
  EXPECT_EQ(NameOf(window), "Namen");
  SetWindowTitle(w,
                 "Gr\xFC\xDF"
                 "e");
  EXPECT_EQ(NameOf(window), "Grüße");
  // Widget number 0 addresses the window itself.
  SetAccessibleName(w, 0, "Hauptfenster");
  SetAccessibleDescription(w, 0, "Alles auf einen Blick");
  EXPECT_EQ(NameOf(window), "Hauptfenster");
  EXPECT_EQ(DescriptionOf(window), "Alles auf einen Blick");
  SetAccessibleName(w, 0, "");
  // The title set last comes back, not the one the window was opened with.
  EXPECT_EQ(NameOf(window), "Grüße");
}

TEST_F(AccessibleNames, NamesFollowTheTextOfTheirLabelOrFrame) {
  int w = Window();
  int label = AddLabel(w, 10, 10, 80, 25, "Name:");
  int field = AddTextField(w, 100, 10, 200, 25, 0, "");
  int frame = AddBorderBox(w, 10, 50, 300, 100, "Anschrift");
  int inFrame = AddTextField(w, 30, 80, 200, 25, 0, "");
  Show();
  SetWidgetValue(w, label, "Vorname:");
  EXPECT_EQ(Name(field), "Vorname:");
  SetWidgetValue(w, frame, "Wohnort");  // a frame's title is a new label
  EXPECT_EQ(Name(inFrame), "Wohnort");
  // Fetched only after the change, because the new title has a new label widget.
  GtkWidget* title = gtk_frame_get_label_widget(GTK_FRAME(WidgetHandle[w][frame]));
  EXPECT_TRUE(Related(Of(inFrame), AccessibleOf(title)));
  // Exactly one target: a relation left over from the old title would make it two.
  EXPECT_EQ(RelationTargets(Of(inFrame), ATK_RELATION_LABELLED_BY).size(), 1u);
}

TEST_F(AccessibleNames, WidgetsAddedLaterAreNamedAtTheNextShowWindow) {
  int w = Window();
  Show();
  AddLabel(w, 10, 10, 80, 25, "Ort:");
  int field = AddTextField(w, 100, 10, 200, 25, 0, "");
  // The window is already on screen; showing it again is what applies the layout rule to the new
  // widgets.
  Show();
  EXPECT_EQ(Name(field), "Ort:");
}

TEST_F(AccessibleNames, AMnemonicIsTheKeyBinding) {
  int w = Window();
  int plain = AddButton(w, 10, 10, 150, 30,
                        "_Gr\xFC\xDF"
                        "en",
                        "", NoPicture);
  int picture = AddButton(w, 10, 50, 150, 35, "F_enster2", "", SmallXpm());
  Show();
  EXPECT_EQ(Name(plain), "Grüßen");
  // The key is given in lower case even though the caption has a capital "G".
  EXPECT_EQ(KeyBindingOf(Of(plain)), "<Alt>g");
  EXPECT_EQ(KeyBindingOf(Of(picture)), "<Alt>e");
}

TEST_F(AccessibleNames, NumbersNeverGivenOutAreRefusedAndChangeNothing) {
  int w = Window();
  int field = AddTextField(w, 10, 10, 200, 25, 0, "");
  SetAccessibleName(w, field, "Feld");
  Show();
  for (const NeverGivenOut& bad : NumbersNeverGivenOut(w)) {
    if (bad.window == w && bad.widget == 0) continue;  // the window itself
    // Comparing the whole list demands exactly one line on stderr for each refused call.
    EXPECT_EQ(StderrLinesOf([&] { SetAccessibleName(bad.window, bad.widget, "x"); }),
              std::vector<std::string>{RefusalLine("SetAccessibleName", bad.reason)});
    EXPECT_EQ(StderrLinesOf([&] { SetAccessibleDescription(bad.window, bad.widget, "x"); }),
              std::vector<std::string>{RefusalLine("SetAccessibleDescription", bad.reason)});
  }
  // Neither the field nor the window may have picked up the "x" of a refused call.
  EXPECT_EQ(Name(field), "Feld");
  EXPECT_EQ(NameOf(AccessibleOf(WindowHandle[w])), "Namen");
}

}  // namespace
