// Combo boxes, images and the sample tree on real GTK.
#define GTK_ENABLE_BROKEN  // the old tree widgets' declarations
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cstdio>
#include <tuple>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// One window serves the whole suite, so widgets of earlier tests stay in it and their numbers keep
// growing. A test therefore works with the number an Add call returned and never with a fixed one.
class Widgets : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The static number outlives the suite, so a repeated setup keeps the window it already has
    // instead of opening another.
    if (!window) window = OpenWindow(-1, -1, 500, 400, "Allerlei");
  }
  // Writes through the two references, so a caller can declare x and y once and compare them one
  // by one.
  static void Position(GtkWidget* child, int& x, int& y) {
    std::tie(x, y) = PositionOnFixed(window, child);
  }
  static std::pair<int, int> SizeRequest(GtkWidget* widget) { return SizeRequestOf(widget); }
  static int window;
};
int Widgets::window;

// ---- Combo box ----------------------------------------------------------------

std::string Field(int window, int widget) {
  // The entry owns the text GTK returns; the copy into a std::string stays valid when a later call
  // changes the field.
  return gtk_entry_get_text(GTK_ENTRY(GTK_COMBO(WidgetHandle[window][widget])->entry));
}

// Reads the rows back from the widgets themselves, not from the vector handed in: each child of
// the list is a bin holding one label, and the label's text is what the user sees.
std::vector<std::string> PopdownTexts(int window, int widget) {
  std::vector<std::string> texts;
  GtkWidget* list = GTK_COMBO(WidgetHandle[window][widget])->list;
  // GTK hands out a fresh list whose cells belong to the caller while the items still belong to
  // the container, so only the cells are freed below.
  GList* items = gtk_container_get_children(GTK_CONTAINER(list));
  for (GList* l = items; l; l = l->next)
    texts.push_back(gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(l->data)))));
  g_list_free(items);
  return texts;
}

TEST_F(Widgets, ComboBoxConvertsItsItemsInPlace) {
  // ISO-8859-15 input, one byte per umlaut: C4 becomes C3 84 and E4 becomes C3 A4, while plain
  // ASCII such as Birne stays as it is.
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
  // The call takes the vector by reference and leaves the converted text in it, so the caller's
  // own strings are UTF-8 afterwards.
  EXPECT_EQ(items, utf8);
  EXPECT_EQ(PopdownTexts(window, n), utf8);
  EXPECT_EQ(Field(window, n), utf8[0]);  // GTK's choice for a new list

  // A list passed again is converted again.  Its bytes are now no
  // ISO-8859-15 text GTK could show after the eight-character conversion
  // (C3 followed by the euro sign), so the whole character set is converted:
  // GTK always gets valid UTF-8.
  SetComboItems(window, n, items);
  // Worked through: the a-umlaut is now the two bytes C3 A4, and each is read as a character of
  // its own. C3 turns into C3 83 and A4, the euro sign, into E2 82 AC, so the string grows from
  // six bytes to nine.
  EXPECT_EQ(items[2], "sch\xC3\x83\xE2\x82\xAC" "l");
  EXPECT_EQ(PopdownTexts(window, n)[2], items[2]);
}

TEST_F(Widgets, ComboBoxItemsReplaceTheListAndLeaveTheField) {
  std::vector<std::string> items = {"eins", "zwei"};
  int n = AddComboBox(window, 0, 0, 100, 25, items);
  // A text that is in neither list, so a field overwritten by the new items would show.
  gtk_entry_set_text(GTK_ENTRY(GTK_COMBO(WidgetHandle[window][n])->entry), "getippt");
  std::vector<std::string> more = {"drei", "vier", "f\xFCnf"};
  SetComboItems(window, n, more);
  EXPECT_EQ(PopdownTexts(window, n), (std::vector<std::string>{"drei", "vier", "f\xC3\xBCnf"}));
  EXPECT_EQ(Field(window, n), "getippt");

  // Clearing empties the list and the field. Filling the list again leaves the field empty, unlike
  // AddComboBox, after which the first item stands in it.
  ClearComboBox(window, n);
  EXPECT_TRUE(PopdownTexts(window, n).empty());
  EXPECT_EQ(Field(window, n), "");
  std::vector<std::string> again = {"sechs"};
  SetComboItems(window, n, again);
  EXPECT_EQ(PopdownTexts(window, n), std::vector<std::string>{"sechs"});
  EXPECT_EQ(Field(window, n), "");

  // An empty vector is valid input and gives a combo box with no rows and an empty field.
  std::vector<std::string> none;
  int empty = AddComboBox(window, 0, 30, 100, 25, none);
  EXPECT_TRUE(PopdownTexts(window, empty).empty());
  EXPECT_EQ(Field(window, empty), "");
}

// Hands a key press straight to the widget, without the X server, then lets the main loop finish
// what the key set off. The widget must be realized, since the event needs its GDK window.
void PressEscape(GtkWidget* widget) {
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  // Freeing the event drops a reference to its window, so the event has to hold one of its own;
  // otherwise the widget would lose its reference.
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
  // Emits the signal that Enter causes in an entry. It runs synchronously, so the click is
  // recorded even before the events are drained.
  g_signal_emit_by_name(GTK_COMBO(WidgetHandle[window][n])->entry, "activate");
  DrainEvents();
  // GTK's combo also drops its list down on Enter; Escape closes it again.
  GtkWidget* popup = GTK_COMBO(WidgetHandle[window][n])->popwin;
  // Escape is sent only to a list that did drop down; a popup that was never shown may have no GDK
  // window to put into the event.
  if (GTK_WIDGET_VISIBLE(popup)) PressEscape(popup);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(popup));
  // An open list holds the GTK grab. Were it still held here, input in later tests would go to the
  // popup instead of their widgets.
  EXPECT_EQ(gtk_grab_get_current(), nullptr);
  HideWindow(window);
  auto clicks = EventsNamed("CLICK");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].window, window);
  // The signal comes from the entry inside the combo, which has no number of its own, yet the
  // event must name the combo box.
  EXPECT_EQ(clicks[0].widget, n);
  EXPECT_EQ(clicks[0].menuItem, 0);
  EXPECT_EQ(clicks[0].value, "0");
}

TEST_F(Widgets, ComboOperationsLeaveOtherNumbersAlone) {
  int image = AddImage(window, 0, 0, 5, 5, "", NoPicture);
  std::vector<std::string> items = {"x"};
  // The image is a registered widget of another kind, and no combo box stands behind the other
  // numbers. Both calls must return 0 for all of them.
  for (int widget : {-1, 0, image, 201}) {
    EXPECT_EQ(SetComboItems(window, widget, items), 0);
    EXPECT_EQ(ClearComboBox(window, widget), 0);
  }
  EXPECT_EQ(items, std::vector<std::string>{"x"});
}

// ---- Image --------------------------------------------------------------------

std::vector<std::string> Xpm(int width, int height) {
  // The header gives width, height, colour count and characters per pixel. Xpm(4, 3) yields "4 3 1
  // 1", the colour line for the dot and three rows of four dots, five lines in all.
  std::vector<std::string> lines = {std::to_string(width) + " " + std::to_string(height) + " 1 1",
                                    ". c #336699"};
  for (int r = 0; r < height; ++r) lines.push_back(std::string(width, '.'));
  return lines;
}

// A PNG file of the given size in the temporary directory.
class PictureFile {
 public:
  // Process number and size are both in the name, so parallel runs and pictures of different sizes
  // don't overwrite each other. Two objects of the same size in one process would share a file.
  PictureFile(int width, int height) {
    path_ = std::string(g_get_tmp_dir()) + "/fenster-image-" + std::to_string(getpid()) + "-" +
            std::to_string(width) + "x" + std::to_string(height) + ".png";
    // A new pixbuf has undefined pixels, so it is filled before saving. The last byte of the fill
    // colour is alpha, which has no effect without an alpha channel.
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(picture, 0x996633ff);
    gdk_pixbuf_save(picture, path_.c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
  }
  // The file goes away with the object, so the object must live until the last call that reads its
  // path.
  ~PictureFile() { g_remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A two-frame animated GIF of 1 x 1 pixels: no single still picture.
class AnimationFile {
 public:
  // Only the process number tells these files apart, so a test keeps a single object of this type
  // at a time.
  AnimationFile()
      : path_(std::string(g_get_tmp_dir()) + "/fenster-anim-" + std::to_string(getpid()) +
              ".gif") {
    static const unsigned char bytes[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00,
        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C,
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
        0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The length is passed explicitly because the data contains zero bytes; treated as a C string
    // it would end at the first of them.
    g_file_set_contents(path_.c_str(), reinterpret_cast<const char*>(bytes), sizeof bytes, nullptr);
  }
  ~AnimationFile() { g_remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Gives {0, 0} for an image that holds no still picture, be it empty, a stock icon or an
// animation. The storage type is asked first because GTK hands out a pixbuf only for matching
// storage. The image keeps ownership of it.
std::pair<int, int> PictureSize(GtkWidget* image) {
  if (gtk_image_get_storage_type(GTK_IMAGE(image)) != GTK_IMAGE_PIXBUF) return {0, 0};
  GdkPixbuf* picture = gtk_image_get_pixbuf(GTK_IMAGE(image));
  return {gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture)};
}

TEST_F(Widgets, ImageSizesFromArgumentsOrPicture) {
  PictureFile file(7, 5);
  AnimationFile animation;
  const std::string missing = "/nonexistent/bild.png";
  struct Case {
    const char* what;
    int width, height;
    std::string file;
    std::vector<std::string> xpm;
    // The request is the size asked of GTK, the picture the size of the pixbuf held. They differ
    // when a fixed size is given: a 4 x 3 picture in a 2 x 2 image stays 4 x 3 and isn't scaled.
    std::pair<int, int> request, picture;
    GtkImageType storage;
  } cases[] = {
      {"xpm, automatic width", -1, 50, "", Xpm(4, 3), {4, 3}, {4, 3}, GTK_IMAGE_PIXBUF},
      {"xpm, automatic height", 60, -1, "", Xpm(4, 3), {4, 3}, {4, 3}, GTK_IMAGE_PIXBUF},
      {"xpm, fixed smaller size", 2, 2, "", Xpm(4, 3), {2, 2}, {4, 3}, GTK_IMAGE_PIXBUF},
      {"file, automatic", -1, -1, file.Path(), Xpm(4, 3), {7, 5}, {7, 5}, GTK_IMAGE_PIXBUF},
      {"file, fixed", 30, 20, file.Path(), {}, {30, 20}, {7, 5}, GTK_IMAGE_PIXBUF},
      {"missing file, automatic", -1, -1, missing, {}, {-1, -1}, {0, 0}, GTK_IMAGE_STOCK},
      {"animation, automatic", -1, -1, animation.Path(), {}, {-1, -1}, {0, 0},
       GTK_IMAGE_ANIMATION},
      {"bad xpm, automatic", -1, -1, "", {"4 3 1 1", ". c #000"}, {-1, -1}, {0, 0},
       GTK_IMAGE_EMPTY},
      {"no picture, fixed", 9, 9, "", NoPicture, {9, 9}, {0, 0}, GTK_IMAGE_EMPTY},
  };
  // One -1 is enough to take both sizes from the picture, so -1 by 50 gives 4 x 3. A file wins
  // over the XPM lines, hence 7 x 5 in the fourth case. Without a still picture an automatic size
  // remains -1 by -1. For a file it can't load GTK shows its stock icon for a broken image.
  for (const Case& c : cases) {
    int n = AddImage(window, 11, 12, c.width, c.height, c.file, c.xpm);
    ASSERT_GT(n, 0) << c.what;
    EXPECT_EQ(WidgetKind[window][n], "IMAGE") << c.what;
    GtkWidget* image = WidgetHandle[window][n];
    ASSERT_TRUE(GTK_IS_IMAGE(image)) << c.what;
    int x = 0, y = 0;
    Position(image, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(11, 12)) << c.what;
    EXPECT_EQ(SizeRequest(image), c.request) << c.what;
    EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(image)), c.storage) << c.what;
    EXPECT_EQ(PictureSize(image), c.picture) << c.what;
  }
}

TEST_F(Widgets, SetImageAdoptsTheSizeOnlyWithResizeOne) {
  PictureFile file(8, 6);
  AnimationFile animation;
  struct Case {
    // Only the value 1 adopts the size of the new picture; -1, 0 and 2 swap the picture and keep
    // the old request.
    int resize;
    std::string file;
    std::vector<std::string> xpm;
    std::pair<int, int> request, picture;
  } cases[] = {
      {-1, "", Xpm(5, 4), {20, 10}, {5, 4}},
      {0, file.Path(), {}, {20, 10}, {8, 6}},
      {2, "", Xpm(5, 4), {20, 10}, {5, 4}},
      {1, "", Xpm(5, 4), {5, 4}, {5, 4}},
      {1, file.Path(), {}, {8, 6}, {8, 6}},
      {1, "/nonexistent/bild.png", {}, {20, 10}, {0, 0}},
      {1, animation.Path(), {}, {20, 10}, {0, 0}},
      {1, "", {"5 4 1 1"}, {20, 10}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh 20 x 10 image with a 3 x 3 picture. A request of {20, 10} thus
    // means the size was kept, and a picture of {0, 0} that the old one is gone although the new
    // one couldn't be used.
    int n = AddImage(window, 0, 0, 20, 10, "", Xpm(3, 3));
    SetImage(window, n, c.resize, c.file, c.xpm);
    GtkWidget* image = WidgetHandle[window][n];
    EXPECT_EQ(SizeRequest(image), c.request) << c.resize << " " << c.file;
    EXPECT_EQ(PictureSize(image), c.picture) << c.resize << " " << c.file;
  }
  for (int widget : {-1, 0, 201, 100000}) EXPECT_EQ(SetImage(window, widget, 1, "", Xpm(2, 2)), 0);
}

// ---- Tree demo ----------------------------------------------------------------

std::vector<GtkWidget*> TreeItems(GtkWidget* tree) {
  std::vector<GtkWidget*> items;
  // This walks the tree's own child list, so there is nothing to free, and the items come in the
  // order they are shown.
  for (GList* l = GTK_TREE(tree)->children; l; l = l->next) items.push_back(GTK_WIDGET(l->data));
  return items;
}

// Formats a pointer as the trace is expected to show it. A 64-bit address takes 18 characters and
// the closing zero, well within the 32 bytes.
std::string Address(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

TEST_F(Widgets, TreeDemoBuildsTwoLevelsAndTracesThem) {
  int count = WidgetCount[window];
  // The trace is printed while the tree is being built, so capturing has to start before the call.
  testing::internal::CaptureStdout();
  int n = AddTreeDemo(window, 300, 10);
  std::string trace = testing::internal::GetCapturedStdout();
  // The whole tree takes a single number, that of its scrolled window; the trees and items inside
  // aren't registered.
  EXPECT_EQ(n, count + 1);
  EXPECT_EQ(WidgetKind[window][n], "");
  GtkWidget* scroller = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scroller));
  EXPECT_EQ(SizeRequest(scroller), std::make_pair(150, 200));
  int x = 0, y = 0;
  Position(scroller, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(300, 10));
  EXPECT_TRUE(GTK_WIDGET_VISIBLE(scroller));

  GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(scroller));
  GtkWidget* root = gtk_bin_get_child(GTK_BIN(viewport));
  ASSERT_TRUE(GTK_IS_TREE(root));
  EXPECT_EQ(GTK_TREE(root)->selection_mode, GTK_SELECTION_MULTIPLE);
  const char* labels[] = {"Foo", "Bar", "Baz", "Quux", "Maurice"};
  // The trace separates its entries with a backslash and the letter n, two characters and not a
  // line break; the search for a real newline below confirms it.
  std::string expected = "root tree is " + Address(root) + "\\n";
  std::vector<GtkWidget*> items = TreeItems(root);
  ASSERT_EQ(items.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(items[i]);
    ASSERT_TRUE(GTK_IS_TREE(subtree));
    EXPECT_EQ(GTK_TREE(subtree)->selection_mode, GTK_SELECTION_SINGLE);
    // An item's line comes before those of its five children, so the expected text grows depth
    // first, in the order the trace is written.
    expected += std::string("-> item ") + labels[i] + "->" + Address(items[i]) + ", subtree " +
                Address(subtree) + "\\n";
    std::vector<GtkWidget*> subItems = TreeItems(subtree);
    ASSERT_EQ(subItems.size(), 5u);
    for (int j = 0; j < 5; ++j)
      expected += std::string("-> -> item ") + labels[j] + "->" + Address(subItems[j]) + "\\n";
  }
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(trace.find('\n'), std::string::npos);
  // One line for the root, five for its items and 5 * 5 for theirs make 31. The search steps on by
  // two to pass the separator it has just found.
  size_t traces = 0;
  for (size_t at = trace.find("\\n"); at != std::string::npos; at = trace.find("\\n", at + 2))
    ++traces;
  EXPECT_EQ(traces, 31u);
}

TEST_F(Widgets, SelectingInASubtreeReportsNothingRegistered) {
  testing::internal::CaptureStdout();
  int n = AddTreeDemo(window, 0, 0);
  testing::internal::GetCapturedStdout();
  GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(WidgetHandle[window][n]));
  GtkWidget* root = gtk_bin_get_child(GTK_BIN(viewport));
  // Second item of the root; the third item of its subtree is selected next.
  GtkWidget* subtree = GTK_TREE_ITEM_SUBTREE(TreeItems(root)[1]);
  gtk_tree_select_child(GTK_TREE(subtree), TreeItems(subtree)[2]);
  // Without this check the loop would pass on an empty record and prove nothing. The number of
  // events is left open, their content is not.
  ASSERT_FALSE(RecordedEvents.empty());
  for (const RecordedEvent& e : RecordedEvents) {
    EXPECT_EQ(e.name, "CLICK");
    EXPECT_EQ(e.window, 0);
    EXPECT_EQ(e.widget, 0);
    EXPECT_EQ(e.menuItem, 0);
  }
  // Only the subtrees report a selection. The record is emptied first so that choosing an item of
  // the root can be seen to add nothing.
  RecordedEvents.clear();
  gtk_tree_select_child(GTK_TREE(root), TreeItems(root)[0]);
  EXPECT_TRUE(RecordedEvents.empty());
}

// Every kind of this program on screen at once, drawn without a warning.
TEST_F(Widgets, AllKindsShowOnAMappedWindow) {
  std::vector<std::string> items = {"eins", "zwei"};
  AddComboBox(window, 0, 300, 100, 25, items);
  AddImage(window, 120, 300, -1, -1, "", Xpm(10, 10));
  AddImage(window, 140, 300, -1, -1, "/nonexistent/bild.png", {});
  testing::internal::CaptureStdout();
  AddTreeDemo(window, 200, 200);
  testing::internal::GetCapturedStdout();
  ShowWindow(window);
  ASSERT_TRUE(RunUntil([] { return GTK_WIDGET_MAPPED(WindowHandle[window]); }));
  DrainEvents();
  // Numbers start at 1 and the count is itself a valid number, so the upper bound is included.
  // Widgets left in the window by earlier tests are checked too.
  for (int i = 1; i <= WidgetCount[window]; ++i)
    EXPECT_TRUE(GTK_WIDGET_VISIBLE(WidgetHandle[window][i])) << i;
  HideWindow(window);
  DrainEvents();
}

}  // namespace
