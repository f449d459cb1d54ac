// Buttons on real GTK: the three content modes, the row that holds picture
// and caption, mnemonics and clicks.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"

namespace {

// Builds buttons with AddButton and inspects the widgets GTK ends up holding. A button without a
// picture has a plain label as its child; one with a file name or with two or more picture lines
// holds a row, which PictureContentOf takes apart for the tests. Later tests change captions
// through SetWidgetValue and follow clicks to RecordedEvents. The tests work in the fixture's
// window, except the mnemonic test, which opens its own.
class Buttons : public testing::Test {
 protected:
  const int window = SharedWindow("Kn\xF6pfe", 800, 460);
};

// The picture and the caption of a picture button, null where the button
// does not hold a row of an image and a label.
struct PictureContent {
  // Both pointers are borrowed from the button's widget tree: no reference is taken, so they must
  // not be used once the button is destroyed.
  GtkImage* picture = nullptr;
  GtkLabel* caption = nullptr;
};

PictureContent PictureContentOf(GtkWidget* button) {
  GtkWidget* row = compat::ChildOf(button);
  if (!IsHorizontalBox(row)) return {};
  std::vector<GtkWidget*> children = ChildrenOf(row);
  if (children.size() != 2 || !GTK_IS_IMAGE(children[0]) || !GTK_IS_LABEL(children[1])) return {};
  return {GTK_IMAGE(children[0]), GTK_LABEL(children[1])};
}

TEST_F(Buttons, CaptionOnlyButton) {
  int n = AddButton(window, 200, 388, 150, 35, "der Text", "", NoPicture);
  ASSERT_GT(n, 0);
  GtkWidget* button = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_BUTTON(button));
  EXPECT_EQ(WidgetKind[window][n], "BUTTON");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "");
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button)), "der Text");
  EXPECT_TRUE(gtk_button_get_use_underline(GTK_BUTTON(button)));
  EXPECT_TRUE(GTK_IS_LABEL(compat::ChildOf(button)));
  ExpectPlaced(window, button, 200, 388, 150, 35);
  EXPECT_FALSE(gtk_widget_get_visible(button));
}

// Captions go through ConvertText; an underscore marks the mnemonic.
TEST_F(Buttons, CaptionOnlyModesAndTexts) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
    const char* shown;
    guint mnemonic;
  } cases[] = {
      {"mnemonic", "F_enster2", NoPicture, "Fenster2", GDK_KEY_e},
      {"empty caption", "", NoPicture, "", NoMnemonicKey},
      {"umlaut", "Dr\374ck", NoPicture, "Dr\303\274ck", NoMnemonicKey},
      {"a single line is no picture", "eins", {"2 3 2 1"}, "eins", NoMnemonicKey},
      {"no lines at all", "keins", {}, "keins", NoMnemonicKey},
  };
  for (const Case& c : cases) {
    int n = AddButton(window, 0, 0, 80, 30, c.text, "", c.lines);
    GtkWidget* caption = compat::ChildOf(WidgetHandle[window][n]);
    ASSERT_TRUE(GTK_IS_LABEL(caption)) << c.what;
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(caption)), c.shown) << c.what;
    EXPECT_EQ(gtk_label_get_mnemonic_keyval(GTK_LABEL(caption)), c.mnemonic) << c.what;
  }
}

// However the picture comes (or fails to), it sits in one row with the
// caption: border 2, no spacing, both packed from the start at their own
// size with 3 pixels of padding, everything inside already shown.
TEST_F(Buttons, PictureAndCaptionShareOneRow) {
  PngFile file(5, 7);
  struct Case {
    const char* what;
    std::string text, file;
    std::vector<std::string> lines;
  } cases[] = {
      {"xpm lines", "F_enster2", "", SmallXpm()},
      {"no caption", "", "", SmallXpm()},
      {"malformed lines", "kaputt", "", {"", ""}},
      {"a file", "Datei", file.Path(), SmallXpm()},
      {"a missing file", "fehlt", "/nonexistent/bild.png", NoPicture},
  };
  for (const Case& c : cases) {
    int n = AddButton(window, 0, 0, 80, 40, c.text, c.file, c.lines);
    GtkWidget* row = compat::ChildOf(WidgetHandle[window][n]);
    ASSERT_TRUE(IsHorizontalBox(row)) << c.what;
    EXPECT_EQ(compat::BorderWidth(row), 2) << c.what;
    EXPECT_FALSE(gtk_box_get_homogeneous(GTK_BOX(row))) << c.what;
    EXPECT_EQ(gtk_box_get_spacing(GTK_BOX(row)), 0) << c.what;
    EXPECT_TRUE(gtk_widget_get_visible(row)) << c.what;
    std::vector<GtkWidget*> children = ChildrenOf(row);
    ASSERT_EQ(children.size(), 2u) << c.what;
    EXPECT_TRUE(GTK_IS_IMAGE(children[0])) << c.what;
    EXPECT_TRUE(GTK_IS_LABEL(children[1])) << c.what;
    for (GtkWidget* child : children) {
      compat::Packing packing = compat::PackingIn(row, child);
      EXPECT_FALSE(packing.expand) << c.what;
      EXPECT_EQ(packing.padding, 3) << c.what;
      EXPECT_TRUE(gtk_widget_get_visible(child)) << c.what;
    }
  }
}

TEST_F(Buttons, PictureFromXpmLinesWithTheCaptionBeside) {
  int n = AddButton(window, 10, 10, 120, 40, "F_enster2", "", SmallXpm());
  GtkWidget* button = WidgetHandle[window][n];
  EXPECT_TRUE(gtk_button_get_use_underline(GTK_BUTTON(button)));
  PictureContent content = PictureContentOf(button);
  ASSERT_TRUE(content.picture && content.caption);
  ASSERT_EQ(gtk_image_get_storage_type(content.picture), PictureStorage);
  EXPECT_EQ(PictureSizeOf(content.picture), std::make_pair(2, 3));
  EXPECT_STREQ(gtk_label_get_text(content.caption), "Fenster2");
  EXPECT_EQ(gtk_label_get_mnemonic_keyval(content.caption), guint(GDK_KEY_e));
  EXPECT_FALSE(gtk_widget_get_visible(button));

  int counter = AddButton(window, 10, 60, 35, 35, "", "", SmallXpm());
  PictureContent empty = PictureContentOf(WidgetHandle[window][counter]);
  ASSERT_TRUE(empty.picture && empty.caption);
  EXPECT_EQ(gtk_image_get_storage_type(empty.picture), PictureStorage);
  EXPECT_STREQ(gtk_label_get_text(empty.caption), "");
}

// Lines that are no valid XPM image keep the picture layout with an empty
// picture, and GTK is never handed them.
TEST_F(Buttons, MalformedXpmLinesGiveAnEmptyPicture) {
  const std::vector<std::vector<std::string>> lists = {
      {"", ""},
      {"garbage", "more"},
      SmallXpmARowShort(),
      SmallXpmARowTooNarrow(),
  };
  for (const auto& lines : lists) {
    int n = AddButton(window, 0, 0, 50, 30, "kaputt", "", lines);
    PictureContent content = PictureContentOf(WidgetHandle[window][n]);
    ASSERT_TRUE(content.picture && content.caption) << lines[0];
    // An empty image tells malformed lines apart from a file that fails to load, which ends in
    // GTK's broken-image picture.
    EXPECT_EQ(gtk_image_get_storage_type(content.picture), GTK_IMAGE_EMPTY) << lines[0];
    EXPECT_STREQ(gtk_label_get_text(content.caption), "kaputt");
  }
}

TEST_F(Buttons, PictureFromFileWinsOverTheLines) {
  // Declared outside the block because the buttons are examined after the PngFile has gone out of
  // scope: the picture has to be taken in during AddButton.
  int n, cut;
  {
    PngFile file(5, 7);
    n = AddButton(window, 0, 0, 80, 40, "Datei", file.Path(), SmallXpm());
    // Read as a C string, this name would end at the NUL byte and name the PNG. The call has to
    // stay inside the block, where that file still exists, or the button would show a broken image
    // for the wrong reason.
    cut = AddButton(window, 0, 0, 80, 40, "kurz", file.Path() + std::string(1, '\0') + ".bak",
                    NoPicture);
  }
  PictureContent content = PictureContentOf(WidgetHandle[window][n]);
  ASSERT_TRUE(content.picture && content.caption);
  // The size tells which source won: the file is 5 by 7, while SmallXpm gives 2 by 3.
  EXPECT_EQ(PictureSizeOf(content.picture), std::make_pair(5, 7));
  EXPECT_STREQ(gtk_label_get_text(content.caption), "Datei");

  // A file GTK cannot load, a name that a NUL byte would cut to a file that
  // exists, or a FIFO (which is not even opened) still makes a picture
  // button, with GTK's broken-image picture.
  int missing = AddButton(window, 0, 0, 80, 40, "fehlt", "/nonexistent/bild.png", NoPicture);
  PictureFifo fifo;
  int pipe = 0;
  // Opening a FIFO for reading normally blocks until a writer comes, so an attempt to load it
  // could hang the whole program.
  EXPECT_FALSE(fifo.OpenedDuring(
      [&] { pipe = AddButton(window, 0, 0, 80, 40, "Rohr", fifo.Path(), NoPicture); }));
  for (int broken : {missing, cut, pipe}) {
    PictureContent content = PictureContentOf(WidgetHandle[window][broken]);
    ASSERT_TRUE(content.picture && content.caption) << broken;
    EXPECT_TRUE(ShowsMissingImage(content.picture)) << broken;
  }
}

// SetWidgetValue replaces the caption: in a picture button the row's label,
// next to the same picture; in a caption-only button the button's label.
TEST_F(Buttons, SettingTheCaptionKeepsThePicture) {
  PngFile file(5, 7);
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> lines;
  } pictures[] = {{"xpm lines", "", SmallXpm()}, {"a file", file.Path(), NoPicture}};
  const struct {
    std::string value;
    const char* shown;
    guint mnemonic;
  } captions[] = {{"Gr\374\337e_x", "Gr\303\274\303\237ex", GDK_KEY_x},
                  {"", "", NoMnemonicKey},
                  {"caf\xE9", "caf\xC3\xA9", NoMnemonicKey}};
  for (const auto& p : pictures) {
    int n = AddButton(window, 0, 0, 80, 40, "F_enster2", p.file, p.lines);
    GtkWidget* button = WidgetHandle[window][n];
    PictureContent before = PictureContentOf(button);
    ASSERT_TRUE(before.picture && before.caption) << p.what;
    for (const auto& c : captions) {
      SetWidgetValue(window, n, c.value);
      PictureContent after = PictureContentOf(button);
      ASSERT_EQ(after.picture, before.picture) << p.what << ", '" << c.value << "'";
      ASSERT_EQ(after.caption, before.caption) << p.what << ", '" << c.value << "'";
      EXPECT_NE(PictureSizeOf(after.picture), std::nullopt) << p.what;
      EXPECT_STREQ(gtk_label_get_text(after.caption), c.shown) << p.what;
      EXPECT_EQ(gtk_label_get_mnemonic_keyval(after.caption), c.mnemonic) << p.what;
    }
  }

  int plain = AddButton(window, 0, 0, 80, 30, "der Text", "", NoPicture);
  GtkWidget* button = WidgetHandle[window][plain];
  for (const auto& c : captions) {
    SetWidgetValue(window, plain, c.value);
    GtkWidget* caption = compat::ChildOf(button);
    ASSERT_TRUE(GTK_IS_LABEL(caption)) << c.value;
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(caption)), c.shown);
    EXPECT_EQ(gtk_label_get_mnemonic_keyval(GTK_LABEL(caption)), c.mnemonic);
  }
}

TEST_F(Buttons, EachButtonReportsItsOwnClick) {
  int a = AddButton(window, 0, 0, 50, 30, "a", "", NoPicture);
  int b = AddButton(window, 0, 0, 50, 30, "b", "", SmallXpm());
  int c = AddButton(window, 0, 0, 50, 30, "c", "", NoPicture);
  EXPECT_EQ(b, a + 1);
  EXPECT_EQ(c, b + 1);
  for (int n : {b, c, a}) compat::PressButton(WidgetHandle[window][n]);
  ASSERT_EQ(RecordedEvents.size(), 3u);
  int expected[] = {b, c, a};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RecordedEvents[i].name, "CLICK");
    EXPECT_EQ(RecordedEvents[i].window, window);
    EXPECT_EQ(RecordedEvents[i].widget, expected[i]);
    EXPECT_EQ(RecordedEvents[i].menuItem, 0);
    EXPECT_EQ(RecordedEvents[i].value, "");
  }
}

// Alt and the underlined letter press the button, in both modes.  The
// letters are unique in their window: a shared mnemonic only moves the focus.
TEST_F(Buttons, MnemonicPressesTheButton) {
  int w = OpenWindow(-1, -1, 300, 200, "Tasten");
  int plain = AddButton(w, 10, 10, 100, 30, "_Quelle", "", NoPicture);
  int picture = AddButton(w, 10, 50, 100, 40, "Bil_d", "", SmallXpm());
  ShowWindow(w);
  ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_mapped(WidgetHandle[w][picture]); }));
  DrainEvents();
  RecordedEvents.clear();
  EXPECT_TRUE(PressMnemonic(WindowHandle[w], GDK_KEY_q));
  EXPECT_TRUE(PressMnemonic(WindowHandle[w], GDK_KEY_d));
  ASSERT_TRUE(RunUntil([] { return EventsNamed("CLICK").size() >= 2; }));
  std::vector<RecordedEvent> clicks = EventsNamed("CLICK");
  EXPECT_EQ(clicks[0].widget, plain);
  EXPECT_EQ(clicks[1].widget, picture);
  HideAndSettle(w);
}

}  // namespace
