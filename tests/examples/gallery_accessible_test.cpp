// The gallery as a screen reader meets it: started by the test kit with the
// toolkit's accessibility implementation (GAIL on GTK 2, GTK 3's own), Tab
// pressed through the display server as a user presses it (Ctrl+Tab out of
// the text block, which takes Tab as text), and after each key the object
// the accessible tree shows focused, read with the driver's "accessible"
// request: every widget Tab reaches has a role and its German name.  (A
// focused object that the tree does not hold is walked as "outside the
// tree".)  On GTK 4 the kit reads the tree over AT-SPI.  TOOLKIT_MAJOR is the
// build's GTK, 2, 3 or 4.
#include <gtest/gtest.h>

#include <sstream>

#include "gui/drive.h"

namespace drive = fenster::drive;

namespace {

struct Reached {
  std::string role, name;
  bool multiLine = false;
  bool operator==(const Reached& other) const { return role == other.role && name == other.name; }
};

std::ostream& operator<<(std::ostream& out, const Reached& reached) {
  return out << reached.role << " \"" << reached.name << "\"";
}

// The focused object of a tree: a line reads
//   ROLE "NAME" "DESCRIPTION" [STATE ...]
// with a backslash before a quote or backslash inside the quotes.
bool FocusedIn(const std::string& tree, Reached* focused) {
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    size_t states = line.rfind('[');
    std::string flags = states == std::string::npos ? "" : " " + line.substr(states + 1);
    if (flags.find(" focused ") == std::string::npos &&
        flags.find(" focused]") == std::string::npos)
      continue;
    size_t quote = line.find('"');
    focused->role =
        line.substr(line.find_first_not_of(' '), quote - line.find_first_not_of(' ') - 1);
    focused->name.clear();
    for (size_t i = quote + 1; i < line.size() && line[i] != '"'; ++i)
      focused->name += line[i] == '\\' ? line[++i] : line[i];
    focused->multiLine = flags.find(" multi-line") != std::string::npos;
    return true;
  }
  return false;
}

// What Tab reaches from the text field on, on GTK 2.
const std::vector<Reached> Gtk2Walk = {
    {"text", "Textfeld"},
    {"check box", "Häkchen"},
    {"combo box", "Kombinationsfeld"},  // its field has the focus, GAIL tells the combo box's
    {"combo box", "Ausrichtung"},
    {"push button", "Bild wechseln"},
    {"text", "Textblock"},
    {"tree item", "Foo"},  // the tree demo's items, which the layer's tree holds
    {"tree item", "Bar"},
    {"tree item", "Baz"},
    {"tree item", "Quux"},
    {"tree item", "Maurice"},
    // The grid list's first column title: GAIL gives a table's titles as
    // objects of its own, not as the table's children; the demo's test
    // reads such a title's name in its process.
    {"outside the tree", ""},
    {"table", "Listen"},  // named by its frame
};

// The same on GTK 3.  Its Tab goes by the middle of each widget's box, and
// the theme makes the text field taller than asked: the check box, whose
// middle is higher, comes before it, so last in a walk from the text field.
const std::vector<Reached> Gtk3Walk = {
    {"text", "Textfeld"},
    {"text", "Kombinationsfeld"},  // the combo box's field
    // Its arrow button, which GTK 3 takes Tab to but keeps out of the
    // combo box's tree (the layer names it as the field).
    {"outside the tree", ""},
    {"combo box", "Ausrichtung"},  // the option menu, a menu button that tells its choice
    {"push button", "Bild wechseln"},
    {"text", "Textblock"},
    {"tree table", "Listen 2"},  // the tree demo, one tree view: its frame's second list
    {"table", "Listen"},
    {"check box", "Häkchen"},
};

// The same on GTK 4, read over AT-SPI: the combo box's arrow is a button of
// its own, named as its field; the option menu, a drop-down, takes the focus
// on its button; the lists are GTK 4.8's tree views, "filler"s to AT-SPI.
const std::vector<Reached> Gtk4Walk = {
    {"text", "Textfeld"},
    {"text", "Kombinationsfeld"},
    {"push button", "Kombinationsfeld"},
    {"push button", "Ausrichtung"},
    {"push button", "Bild wechseln"},
    {"text", "Textblock"},
    {"filler", "Listen 2"},
    {"filler", "Listen"},
    {"check box", "Häkchen"},
};

TEST(GalleryAccessible, TabReachesOnlyWidgetsWithARoleAndTheirName) {
  drive::Options options;
  options.accessible = true;  // GTK 4's tree is read over AT-SPI
  if (TOOLKIT_MAJOR == 2) options.environment = {"GTK_MODULES=gail"};
  drive::Program gallery(GALLERY_PATH, options);
  gallery.Key(1, 3,
              "End");  // the focus into the text field, as Tab gives it: the walk begins there
  std::vector<Reached> walk;
  for (int step = 0; step < 40; ++step) {
    Reached focused{"outside the tree", ""};
    FocusedIn(gallery.AccessibleTree(1), &focused);
    if (!walk.empty() && focused == walk.front()) break;
    walk.push_back(focused);
    gallery.Key(1, 0, focused.multiLine ? "ctrl+Tab" : "Tab");
  }
  const std::vector<Reached>& expected =
      TOOLKIT_MAJOR == 2 ? Gtk2Walk : TOOLKIT_MAJOR == 3 ? Gtk3Walk : Gtk4Walk;
  EXPECT_EQ(walk, expected);
  for (const Reached& reached : walk)
    EXPECT_TRUE(reached.role == "outside the tree" || !reached.name.empty()) << reached.role;
  gallery.Close(1);
  EXPECT_EQ(gallery.WaitExit(), 0);
}

}  // namespace
