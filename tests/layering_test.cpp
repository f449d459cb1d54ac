// The layering of gui/.  The core stands below the kinds, dialogs and files:
// this program is linked from the core's objects alone, so a call from the
// core up into them fails its link, and the test below finds an include of
// theirs.  The GTK 2 types that GTK 3 removed each stay in the one source of
// their kind or dialog, which a GTK 3 build can then replace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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
  const std::regex upward(R"(^\s*#\s*include\s*"gui/(widgets|dialogs|files)/)");
  std::vector<Line> core = LinesUnder("core");
  ASSERT_FALSE(core.empty());
  for (const Line& line : core)
    EXPECT_FALSE(std::regex_search(line.text, upward)) << line.where << ": " << line.text;
}

TEST(Layering, EachRemovedGtk2TypeLivesInTheSourceOfItsKind) {
  const struct {
    const char* type;
    std::regex names;
    std::string home;
  } removed[] = {
      {"GtkCombo", std::regex(R"(\b(GtkCombo|GTK_(IS_)?COMBO|gtk_combo_(?!box)\w+)\b)"),
       "widgets/combo_box.cpp"},
      {"GtkOptionMenu",
       std::regex(R"(\b(GtkOptionMenu|GTK_(IS_)?OPTION_MENU|gtk_option_menu_\w+)\b)"),
       "widgets/option_menu.cpp"},
      {"GtkCList", std::regex(R"(\b(GtkCList|GTK_(IS_)?CLIST|gtk_clist_\w+)\b)"),
       "widgets/grid_list.cpp"},
      {"GtkTree",
       std::regex(
           R"(\b(GtkTree(Item)?|GTK_(IS_)?TREE(_ITEM\w*)?|GTK_TREE_VIEW_(LINE|ITEM)|)"
           R"(GTK_ENABLE_BROKEN|gtk_tree_(?!view|model|store|path|iter|selection|row)\w+)\b)"),
       "widgets/tree_demo.cpp"},
      {"GtkTooltips", std::regex(R"(\b(GtkTooltips|GTK_(IS_)?TOOLTIPS|gtk_tooltips_\w+)\b)"),
       "widgets/attributes.cpp"},
      {"GtkFileSelection",
       std::regex(R"(\b(GtkFileSelection|GTK_(IS_)?FILE_SELECTION|gtk_file_selection_\w+)\b)"),
       "dialogs/file_dialog.cpp"},
  };
  std::vector<Line> all = LinesUnder("");
  for (const auto& type : removed) {
    bool atHome = false;
    for (const Line& line : all) {
      if (!std::regex_search(line.text, type.names)) continue;
      bool home = line.where.compare(0, type.home.size() + 1, type.home + ":") == 0;
      atHome = atHome || home;
      EXPECT_TRUE(home) << type.type << " outside " << type.home << ": " << line.where << ": "
                        << line.text;
    }
    EXPECT_TRUE(atHome) << type.type << " not found in " << type.home;
  }
}

}  // namespace
