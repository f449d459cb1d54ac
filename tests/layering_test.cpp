// The layering of gui/.  The core stands below the kinds, dialogs and files:
// this program is linked from the core's objects alone, so a call from the
// core up into them fails its link, and the test below finds an include of
// theirs.  The GTK 2 types that GTK 3 removed each stay in the one source of
// their kind or dialog, which a GTK 3 build can then replace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

void EventProcedure() {}
void TickProcedure() {}

namespace {

namespace fs = std::filesystem;

struct Line {
  std::string where;  // path relative to gui/, and the line's number
  std::string text;
};

// Every line of the sources under gui/dir ("" for all of gui/).
std::vector<Line> LinesUnder(const std::string& dir) {
  std::vector<Line> lines;
  const fs::path root = FENSTER_GUI_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
    std::string extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
      lines.push_back(
          {fs::relative(entry.path(), root).string() + ":" + std::to_string(number), text});
  }
  return lines;
}

TEST(Layering, TheCoreIncludesNothingAboveIt) {
  std::vector<Line> core = LinesUnder("core");
  ASSERT_FALSE(core.empty());
  for (const char* beside : {"channel", "accessible"}) {  // linked with the core
    std::vector<Line> lines = LinesUnder(beside);
    core.insert(core.end(), lines.begin(), lines.end());
  }
  for (const Line& line : core)
    for (const char* above : {"widgets", "dialogs", "files"}) {
      std::string include = std::string("#include \"gui/") + above + "/";
      EXPECT_EQ(line.text.find(include), std::string::npos) << line.where << ": " << line.text;
    }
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
  std::string home;

  bool Named(const std::string& identifier) const {
    auto matches = [&](const std::string& p) { return Matches(identifier, p); };
    return std::any_of(names.begin(), names.end(), matches) &&
           std::none_of(gtk3Names.begin(), gtk3Names.end(), matches);
  }
};

TEST(Layering, EachRemovedGtk2TypeLivesInTheSourceOfItsKind) {
  const RemovedType removed[] = {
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
       "widgets/attributes.cpp"},
      {"GtkFileSelection",
       {"GtkFileSelection", "GTK_FILE_SELECTION", "GTK_IS_FILE_SELECTION", "gtk_file_selection_*"},
       {},
       "dialogs/file_dialog.cpp"},
  };
  std::vector<Line> all = LinesUnder("");
  for (const RemovedType& type : removed) {
    bool atHome = false;
    for (const Line& line : all) {
      std::vector<std::string> ids = Identifiers(line.text);
      if (std::none_of(ids.begin(), ids.end(), [&](const auto& id) { return type.Named(id); }))
        continue;
      bool home = line.where.compare(0, type.home.size() + 1, type.home + ":") == 0;
      atHome = atHome || home;
      EXPECT_TRUE(home) << type.type << " outside " << type.home << ": " << line.where << ": "
                        << line.text;
    }
    EXPECT_TRUE(atHome) << type.type << " not found in " << type.home;
  }
}

}  // namespace
