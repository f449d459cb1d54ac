// The layering of gui/, and of the tests' reading of GTK.  Each folder of
// gui/ is a layer, and a layer includes only its own headers and those of
// the layers below it (the table below).  This program is linked from the
// core's objects alone, so a call from the core up into any layer fails its
// link.  What differs per toolkit is a kind's toolkit part, one source in a
// toolkit's folder (gtk2/, gtk3/, gtk4/) beside the kind, which each
// toolkit's list in the build names (a toolkit may take another's: GTK 3
// GTK 2's menus): the GTK 2 types that GTK 3 removed each stay in the GTK 2
// part of their kind or dialog, and in the tests' seam; what GTK 4 removed
// stays in the sources that GTK 4's list does not take; the calls that GTK 3
// and GTK 4 renamed or dropped, and every question of which GTK the build is
// on, stay in the compatibility header (and the build's per-toolkit source
// lists).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

void EventProcedure() {}
void TickProcedure() {}

namespace {

namespace fs = std::filesystem;

struct Line {
  std::string where;  // path relative to gui/, and the line's number
  std::string text;   // the code, without a comment at its end
};

// The line up to a "//" that begins a comment.  Comments may name anything.
std::string CodeOf(const std::string& text) {
  bool quoted = false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      quoted = !quoted;
    else if (!quoted && text[i] == '/' && text[i + 1] == '/')
      return text.substr(0, i);
  }
  return text;
}

// Every line of the sources under root/dir, named relative to root.
std::vector<Line> LinesUnder(const fs::path& root, const std::string& dir = "") {
  std::vector<Line> lines;
  for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
    std::string extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
      lines.push_back(
          {fs::relative(entry.path(), root).string() + ":" + std::to_string(number), CodeOf(text)});
  }
  return lines;
}

// The layers, bottom to top.  Two of the same height stand beside each
// other and include neither's headers; gui/gui.h, the interface, is for all.
struct Layer {
  const char* folder;
  int height;
  const char* name;
};
const Layer Layers[] = {
    {"core", 0, "the core"},
    {"widgets", 1, "the kinds"},
    {"files", 1, "the files"},
    {"dialogs", 2, "the dialogs"},
    {"channel", 3, "the driver channel"},
    {"accessible", 3, "the accessible names"},
    {"top", 4, "the top"},  // joins the channel and the names to the core
};

const Layer* LayerOf(const std::string& folder) {
  for (const Layer& layer : Layers)
    if (folder == layer.folder) return &layer;
  return nullptr;
}

// The path of a line's quoted include, "" for a line that has none.
std::string IncludedPath(const std::string& text) {
  std::string directive = "#include \"";
  size_t at = text.find(directive);
  if (at == std::string::npos) return "";
  at += directive.size();
  return text.substr(at, text.find('"', at) - at);
}

// The layer of an included header, "gui/<layer>/..."; null for any other.
const Layer* LayerHolding(const std::string& path) {
  size_t slash = path.find('/', 4);
  if (path.compare(0, 4, "gui/") != 0 || slash == std::string::npos) return nullptr;
  return LayerOf(path.substr(4, slash - 4));
}

TEST(Layering, EveryFolderOfGuiIsALayer) {
  for (const auto& entry : fs::directory_iterator(FENSTER_GUI_DIR)) {
    if (!entry.is_directory()) continue;
    std::string folder = entry.path().filename();
    EXPECT_NE(LayerOf(folder), nullptr) << "gui/" << folder << " is in no layer of this test";
  }
}

// An include names its header from the source root, so that the layer it
// belongs to shows: "gui/<layer>/...", or the interface, "gui/gui.h".
TEST(Layering, EachLayerIncludesOnlyItsOwnAndTheLayersBelow) {
  for (const Layer& layer : Layers) {
    std::vector<Line> lines = LinesUnder(FENSTER_GUI_DIR, layer.folder);
    EXPECT_FALSE(lines.empty()) << "gui/" << layer.folder << " holds no source";
    for (const Line& line : lines) {
      std::string path = IncludedPath(line.text);
      if (path.empty() || path == "gui/gui.h") continue;
      const Layer* included = LayerHolding(path);
      if (!included) {
        ADD_FAILURE() << line.where << ": \"" << path << "\" is in no layer";
      } else if (included != &layer && included->height >= layer.height) {
        ADD_FAILURE() << line.where << ": " << line.text << ": " << layer.name
                      << " must not include " << included->name
                      << (included->height == layer.height ? " (a layer beside it)"
                                                           : " (a layer above it)");
      }
    }
  }
}

bool InFile(const Line& line, const std::string& file) {
  return line.where.compare(0, file.size() + 1, file + ":") == 0;
}

// The folders of the toolkits' parts, each beside the sources that call them.
const char* const ToolkitFolders[] = {"gtk2", "gtk3", "gtk4"};
const char* const Toolkits[] = {"GTK2", "GTK3", "GTK4"};

// The sources of gui/ (relative to it) that each toolkit's list in the root
// CMakeLists.txt names: fenster_toolkit_sources(GUI_TOOLKIT_PARTS GTK2 ...
// GTK3 ... GTK4 ...), variables left out.
std::map<std::string, std::set<std::string>> ToolkitLists() {
  std::ifstream in(fs::path(FENSTER_GUI_DIR).parent_path() / "CMakeLists.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t start = text.find("fenster_toolkit_sources(GUI_TOOLKIT_PARTS");
  std::map<std::string, std::set<std::string>> lists;
  if (start == std::string::npos) return lists;
  std::istringstream words(text.substr(start, text.find(')', start) - start));
  std::string word, toolkit;
  while (words >> word) {
    if (std::find(std::begin(Toolkits), std::end(Toolkits), word) != std::end(Toolkits))
      toolkit = word;
    else if (!toolkit.empty() && word.compare(0, 4, "gui/") == 0)
      lists[toolkit].insert(word.substr(4));
  }
  return lists;
}

// dir/name for dir/<toolkit>/name: the kind a part belongs to.
std::string KindOfPart(const std::string& part) {
  fs::path path = part;
  return (path.parent_path().parent_path() / path.filename()).string();
}

// dir/<toolkit>/name for dir/name.
std::string PartOf(const std::string& shared, const std::string& toolkit) {
  fs::path path = shared;
  return (path.parent_path() / toolkit / path.filename()).string();
}

// The identifiers of a line: runs of letters, digits and underscores.
std::vector<std::string> Identifiers(const std::string& text) {
  std::vector<std::string> found;
  std::string current;
  for (char c : text + ' ') {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      current += c;
    } else if (!current.empty()) {
      found.push_back(current);
      current.clear();
    }
  }
  return found;
}

// A whole identifier, or with a trailing '*' a prefix.
bool Matches(const std::string& identifier, const std::string& pattern) {
  if (pattern.back() != '*') return identifier == pattern;
  return identifier.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
}

struct RemovedType {
  const char* type;
  std::vector<std::string> names;
  std::vector<std::string> gtk3Names;  // GTK 3's own names that begin alike
  std::string kind;                    // the kind's source, whose GTK 2 part holds the type

  bool Named(const std::string& identifier) const {
    auto matches = [&](const std::string& p) { return Matches(identifier, p); };
    return std::any_of(names.begin(), names.end(), matches) &&
           std::none_of(gtk3Names.begin(), gtk3Names.end(), matches);
  }
};

const RemovedType RemovedTypes[] = {
    {"GtkCombo",
     {"GtkCombo", "GTK_COMBO", "GTK_IS_COMBO", "gtk_combo_*"},
     {"gtk_combo_box*"},
     "widgets/combo_box.cpp"},
    {"GtkOptionMenu",
     {"GtkOptionMenu", "GTK_OPTION_MENU", "GTK_IS_OPTION_MENU", "gtk_option_menu_*"},
     {},
     "widgets/option_menu.cpp"},
    {"GtkCList",
     {"GtkCList*", "GTK_CLIST*", "GTK_IS_CLIST", "gtk_clist_*"},
     {},
     "widgets/grid_list.cpp"},
    {"GtkTree",
     {"GtkTree", "GtkTreeItem", "GTK_TREE", "GTK_TREE_ITEM*", "GTK_IS_TREE", "GTK_IS_TREE_ITEM",
      "GTK_TREE_VIEW_LINE", "GTK_TREE_VIEW_ITEM", "GTK_ENABLE_BROKEN", "gtk_tree_*"},
     {"gtk_tree_view*", "gtk_tree_model*", "gtk_tree_store*", "gtk_tree_path*", "gtk_tree_iter*",
      "gtk_tree_selection*", "gtk_tree_row*"},
     "widgets/tree_demo.cpp"},
    {"GtkTooltips",
     {"GtkTooltips*", "GTK_TOOLTIPS", "GTK_IS_TOOLTIPS", "gtk_tooltips_*"},
     {},
     "widgets/tooltip.cpp"},
    {"GtkFileSelection",
     {"GtkFileSelection", "GTK_FILE_SELECTION", "GTK_IS_FILE_SELECTION", "gtk_file_selection_*"},
     {},
     "dialogs/file_dialog.cpp"},
};

bool NamesType(const Line& line, const RemovedType& type) {
  std::vector<std::string> ids = Identifiers(line.text);
  return std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return type.Named(id); });
}

// The kind stays one source for every toolkit, which calls its GTK 2 part
// for the type; the GTK 3 part stands beside it.
TEST(Layering, EachRemovedGtk2TypeLivesInTheGtk2PartOfItsKind) {
  std::vector<Line> all = LinesUnder(FENSTER_GUI_DIR);
  for (const RemovedType& type : RemovedTypes) {
    const std::string home = PartOf(type.kind, "gtk2");
    bool atHome = false;
    for (const Line& line : all) {
      if (!NamesType(line, type)) continue;
      bool there = InFile(line, home);
      atHome = atHome || there;
      EXPECT_TRUE(there) << type.type << " outside " << home << ": " << line.where << ": "
                         << line.text;
    }
    EXPECT_TRUE(atHome) << type.type << " not found in " << home;
    fs::path gui = FENSTER_GUI_DIR;
    EXPECT_TRUE(fs::is_regular_file(gui / type.kind)) << type.type << ": no kind " << type.kind;
    EXPECT_TRUE(fs::is_regular_file(gui / PartOf(type.kind, "gtk3")))
        << type.type << ": no GTK 3 part " << PartOf(type.kind, "gtk3");
  }
}

// The tests read the removed types through their seam alone: what
// tests/support/toolkit.cpp, and GTK 3's support/gtk3/toolkit.cpp, define.
TEST(Layering, TheTestsReachTheRemovedTypesThroughTheirSeamOnly) {
  const std::string seam = "support/toolkit.cpp";
  for (const Line& line : LinesUnder(FENSTER_TESTS_DIR)) {
    if (InFile(line, "layering_test.cpp")) continue;  // names them to look for them
    for (const RemovedType& type : RemovedTypes) {
      if (!NamesType(line, type)) continue;
      EXPECT_TRUE(InFile(line, seam))
          << type.type << " outside " << seam << ": " << line.where << ": " << line.text;
    }
  }
  for (const char* toolkit : {"gtk3", "gtk4"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(FENSTER_TESTS_DIR) / PartOf(seam, toolkit)));
}

// Every toolkit has every toolkit part: each toolkit's list names a part
// for every kind that any list has a part for, its own or one it shares with
// another toolkit, and every source in a toolkit's folder is in a list.  A
// kind's part (under widgets/ and dialogs/) stands beside its kind, named as
// the kind is, and implements the header beside the kind that declares it,
// <kind>_toolkit.h.
TEST(Layering, EveryToolkitHasEveryToolkitPartOfItsKind) {
  fs::path gui = FENSTER_GUI_DIR;
  std::map<std::string, std::set<std::string>> lists = ToolkitLists();
  std::set<std::string> listed, kinds;
  for (const auto& [toolkit, parts] : lists)
    for (const std::string& part : parts)
      if (std::string folder = fs::path(part).parent_path().filename();
          std::find(std::begin(ToolkitFolders), std::end(ToolkitFolders), folder) !=
          std::end(ToolkitFolders)) {
        listed.insert(part);
        kinds.insert(KindOfPart(part));
      }
  EXPECT_GT(kinds.size(), 0u);
  for (const char* toolkit : Toolkits) {
    std::set<std::string> own;
    for (const std::string& part : lists[toolkit]) own.insert(KindOfPart(part));
    for (const std::string& kind : kinds)
      EXPECT_EQ(own.count(kind), 1u) << toolkit << "'s list names no part of " << kind;
  }
  for (const auto& entry : fs::recursive_directory_iterator(gui)) {
    fs::path path = entry.path(), folder = path.parent_path();
    if (path.extension() != ".cpp" ||
        std::none_of(std::begin(ToolkitFolders), std::end(ToolkitFolders),
                     [&](const char* toolkit) { return folder.filename() == toolkit; }))
      continue;
    std::string part = fs::relative(path, gui).string();
    EXPECT_EQ(listed.count(part), 1u) << part << " is in no toolkit's list";
    std::string layer = folder.parent_path().filename();
    if (layer != "widgets" && layer != "dialogs") continue;
    fs::path kind = gui / KindOfPart(part);
    std::string header = kind.stem().string() + "_toolkit.h";
    EXPECT_TRUE(fs::is_regular_file(kind)) << path << " is the part of no kind " << kind;
    std::string include = "#include \"gui/" + layer + "/" + header + "\"";
    std::ifstream in(path);
    std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(code.find(include), std::string::npos) << path << " does not implement " << header;
  }
}

// What GTK 4 removed (its containers, GdkWindow, GdkEvent, gtk_main, the old
// menus) and the calls it changed stay in the compatibility header and in
// the sources of GTK 2 and 3 alone, those GTK 4's list does not take.
TEST(Layering, WhatGtk4RemovedStaysInTheOlderToolkitsSources) {
  std::map<std::string, std::set<std::string>> lists = ToolkitLists();
  std::set<std::string> older;
  for (const char* toolkit : {"GTK2", "GTK3"})
    for (const std::string& source : lists[toolkit])
      if (!lists["GTK4"].count(source)) older.insert(source);
  EXPECT_FALSE(older.empty());
  const std::vector<std::string> names = {"gtk_container_*",
                                          "GTK_CONTAINER",
                                          "GTK_IS_CONTAINER",
                                          "GtkContainer",
                                          "gtk_bin_*",
                                          "GTK_BIN",
                                          "GTK_IS_BIN",
                                          "gtk_widget_destroy",
                                          "gtk_widget_show_all",
                                          "gtk_main",
                                          "gtk_main_quit",
                                          "gtk_main_iteration",
                                          "gtk_events_pending",
                                          "gtk_main_do_event",
                                          "gtk_dialog_run",
                                          "gtk_entry_get_text",
                                          "gtk_entry_set_text",
                                          "gtk_box_pack_*",
                                          "gtk_window_move",
                                          "gtk_window_set_icon*",
                                          "gtk_widget_get_toplevel",
                                          "gtk_widget_get_window",
                                          "GdkWindow",
                                          "gdk_window_*",
                                          "GDK_WINDOW_XID",
                                          "GdkEvent*",
                                          "gdk_event_*",
                                          "GtkShadowType",
                                          "GTK_SHADOW_*",
                                          "gtk_frame_set_shadow_type",
                                          "gtk_toggle_button_*",
                                          "gtk_button_clicked",
                                          "gtk_image_set_from_pixbuf",
                                          "gtk_image_new_from_pixbuf",
                                          "GTK_WINDOW_TOPLEVEL",
                                          "gtk_init",
                                          "gtk_window_new",
                                          "gtk_scrolled_window_new",
                                          "GtkMenuBar",
                                          "GTK_MENU_BAR",
                                          "GTK_IS_MENU_BAR",
                                          "gtk_menu_bar_*",
                                          "GtkMenuItem",
                                          "GTK_MENU_ITEM",
                                          "GTK_IS_MENU_ITEM",
                                          "gtk_menu_item_*",
                                          "GtkMenuShell",
                                          "GTK_MENU_SHELL",
                                          "gtk_menu_shell_*",
                                          "GtkMenu",
                                          "GTK_MENU",
                                          "GTK_IS_MENU",
                                          "gtk_menu_new",
                                          "gtk_menu_get_*",
                                          "gdk_x11_*"};
  for (const Line& line : LinesUnder(FENSTER_GUI_DIR)) {
    std::string file = line.where.substr(0, line.where.rfind(':'));
    if (older.count(file) || file == "core/gtk_compat.h") continue;
    for (const std::string& id : Identifiers(line.text))
      for (const std::string& name : names)
        EXPECT_FALSE(Matches(id, name)) << id << " outside the compatibility header and GTK 2's "
                                        << "and 3's sources: " << line.where << ": " << line.text;
  }
}

TEST(Layering, OnlyTheCompatibilityHeaderAsksForTheToolkit) {
  const std::string compat = "core/gtk_compat.h";
  // GTK 2's names that GTK 3 renamed or dropped, as the shared sources would
  // call them, and the questions of which GTK the build is on.
  const std::vector<std::string> names = {"GTK_CHECK_VERSION",
                                          "GTK_MAJOR_VERSION",
                                          "gtk_signal_connect_full",
                                          "GTK_OBJECT",
                                          "gtk_timeout_add",
                                          "gtk_widget_set_usize",
                                          "gtk_vbox_new",
                                          "gtk_hbox_new",
                                          "GTK_IS_HBOX",
                                          "GTK_IS_VBOX",
                                          "GTK_STOCK_*",
                                          "gtk_image_set_from_stock",
                                          "gtk_misc_set_alignment",
                                          "gdk_screen_get_width",
                                          "gdk_screen_get_height",
                                          "gtk_entry_new_with_max_length",
                                          "gtk_entry_set_editable"};
  bool asked = false;
  for (const Line& line : LinesUnder(FENSTER_GUI_DIR)) {
    std::vector<std::string> ids = Identifiers(line.text);
    bool named = line.text.find("\"size-request\"") != std::string::npos ||
                 std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
                   return std::any_of(names.begin(), names.end(),
                                      [&](const std::string& name) { return Matches(id, name); });
                 });
    if (!named) continue;
    asked = asked || InFile(line, compat);
    EXPECT_TRUE(InFile(line, compat))
        << "outside " << compat << ": " << line.where << ": " << line.text;
  }
  EXPECT_TRUE(asked) << compat << " names none of them";
}

}  // namespace
