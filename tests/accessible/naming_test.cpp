// The layout rule that names a widget, case by case: a field at
// (100, 100, 200 x 25) and the labels and frames around it.
#include "gui/accessible/naming.h"

#include <gtest/gtest.h>

namespace {

using fenster::accessible::NamingWidget;
using fenster::accessible::NoNamer;
using fenster::accessible::Placed;
using fenster::accessible::Role;

// Tests the naming rule on plain lists of rectangles, without opening a window. The table puts
// labels and frames around one fixed field; the field is appended to them, and NamingWidget
// answers with the index of the entry that names it, or NoNamer. A second test runs LayoutNames
// over whole lists, where one label or frame may have to name several widgets. The last two cover
// a target outside the list and the trimming of blanks.
Placed Label(int x, int y, int width, int height, const std::string& text) {
  return {{x, y, width, height}, Role::Label, text};
}
// An empty title makes the frame an untitled one.
Placed Frame(int x, int y, int width, int height, const std::string& title) {
  return {{x, y, width, height}, Role::Frame, title};
}

// Covers x from 100 to 300 and y from 100 to 125; all distances in the table below are measured
// against these edges.
const Placed Field{{100, 100, 200, 25}, Role::Other, ""};

// The order in "around" matters, since of two equally near labels the first in the list wins. The
// namer's text is compared as it was put in, trailing blanks included.
struct Case {
  const char* what;
  std::vector<Placed> around;
  const char* namer;  // the naming text, or nullptr for none
};

// The gap on the left is 100 minus the label's right edge: widths 70 and 69 from x = 0 give 30
// (named) and 31 (not); from x = 20, widths 84 and 85 give -4 (named) and -5 (not). A left label's
// vertical middle must fall within the field: 108 + 30 / 2 = 123 does. Above, the gap is 100 minus
// the lower edge: 65 + 20 leaves 15 (named), 64 + 20 leaves 16 (not). A label ending in a colon
// beats a nearer one without, and labels go before frames.
const Case Cases[] = {
    // Directly left, on the same row.
    {"a label left of it", {Label(10, 100, 80, 25, "Name")}, "Name"},
    {"30 px between", {Label(0, 100, 70, 25, "Name")}, "Name"},
    {"31 px between", {Label(0, 100, 69, 25, "Name")}, nullptr},
    {"reaching 4 px into it", {Label(20, 100, 84, 25, "Name")}, "Name"},
    {"reaching 5 px into it", {Label(20, 100, 85, 25, "Name")}, nullptr},
    {"starting where it starts", {Label(100, 100, 50, 25, "Name")}, nullptr},
    {"a row lower", {Label(10, 126, 80, 25, "Name")}, nullptr},
    {"its middle within the field's height", {Label(10, 108, 80, 30, "Name")}, "Name"},
    {"a tall label beside it", {Label(10, 60, 80, 100, "Name")}, "Name"},
    {"right of it", {Label(310, 100, 80, 25, "Name")}, nullptr},

    // Directly above.
    {"a label above it", {Label(100, 75, 100, 20, "Name")}, "Name"},
    {"15 px above", {Label(100, 65, 100, 20, "Name")}, "Name"},
    {"16 px above", {Label(100, 64, 100, 20, "Name")}, nullptr},
    {"above and reaching 4 px into it", {Label(100, 84, 100, 20, "Name")}, "Name"},
    {"above, overlapping its right end", {Label(290, 80, 100, 20, "Name")}, "Name"},
    {"above, beside its left end", {Label(0, 80, 100, 20, "Name")}, nullptr},
    {"below it", {Label(100, 130, 100, 20, "Name")}, nullptr},

    // Which of several.
    {"left before above",
     {Label(100, 80, 100, 20, "oben"), Label(10, 100, 80, 25, "links")},
     "links"},
    {"the nearer of two on the left",
     {Label(0, 100, 75, 25, "weiter"), Label(40, 100, 50, 25, "näher")},
     "näher"},
    {"the first of two as near",
     {Label(40, 100, 50, 25, "erster"), Label(40, 100, 50, 25, "zweiter")},
     "erster"},
    {"a colon above before none on the left",
     {Label(70, 100, 20, 25, "€"), Label(100, 80, 100, 20, "Menge:")},
     "Menge:"},
    {"a colon despite the blanks after it",
     {Label(40, 100, 55, 25, "weiter"), Label(0, 100, 70, 25, "Name:  ")},
     "Name:  "},

    // Frames.
    {"a titled frame around it", {Frame(90, 80, 300, 60, "Adresse")}, "Adresse"},
    {"the innermost titled frame",
     {Frame(0, 0, 500, 500, "außen"), Frame(90, 80, 300, 60, "innen")},
     "innen"},
    {"an untitled frame inside a titled one",
     {Frame(0, 0, 500, 500, "außen"), Frame(90, 80, 300, 60, "")},
     "außen"},
    {"a frame that holds only part of it", {Frame(150, 80, 300, 60, "Adresse")}, nullptr},
    {"a label before the frame",
     {Frame(0, 0, 500, 500, "Adresse"), Label(10, 100, 80, 25, "Name")},
     "Name"},
    {"a blank label: the frame",
     {Frame(0, 0, 500, 500, "Adresse"), Label(10, 100, 80, 25, "  ")},
     "Adresse"},
    {"a blank title names nothing", {Frame(0, 0, 500, 500, " \t")}, nullptr},

    {"nothing around it", {}, nullptr},
    {"only other widgets", {{{10, 100, 80, 25}, Role::Other, "Knopf"}}, nullptr},
};

TEST(NamingRule, NamesAWidgetByTheLabelOrFrameItsLayoutGives) {
  for (const Case& c : Cases) {
    std::vector<Placed> widgets = c.around;
    // Appended last, so the entries around it keep their indices and the target is the last index.
    widgets.push_back(Field);
    int namer = NamingWidget(widgets, widgets.size() - 1);
    // NoNamer has to be ruled out before the result is used as an index. The middle branch reports
    // the case by name instead of reading outside the list.
    if (!c.namer)
      EXPECT_EQ(namer, NoNamer) << c.what;
    else if (namer == NoNamer)
      ADD_FAILURE() << c.what << ": named by nothing";
    else
      EXPECT_EQ(widgets[size_t(namer)].text, c.namer) << c.what;
  }
}

// A label or frame names each widget once and no two alike: the first it
// names by its text, the next by its text and their number among those it
// names; widgets the rule is not to name (named by the program) count not.
TEST(NamingRule, ANamerNamesItsSecondWidgetByItsTextAndNumber) {
  using fenster::accessible::LayoutNames;
  // The last member marks a widget that the rule is to name.
  auto wanting = [](int x, int y) { return Placed{{x, y, 100, 25}, Role::Other, "", true}; };
  // Lies within the "Eingaben" frame, yet is expected to get no name and to use up no number.
  Placed namedByTheProgram{{20, 100, 100, 25}, Role::Other, "", false};
  const struct {
    const char* what;
    std::vector<Placed> widgets;
    // Labels, frames and widgets not to be named are expected as "". In the third case "Name:" is
    // 10 px left of one widget and 5 px above the other, so it names both and the second becomes
    // "Name: 2".
    std::vector<std::string> names;  // index for index
  } cases[] = {
      {"two lists in one frame",
       {Frame(0, 0, 400, 200, " Listen "), wanting(20, 20), wanting(200, 20)},
       {"", "Listen", "Listen 2"}},
      {"three, and one the program names",
       {Frame(0, 0, 400, 200, "Eingaben"), wanting(20, 20), namedByTheProgram, wanting(20, 60),
        wanting(200, 60)},
       {"", "Eingaben", "", "Eingaben 2", "Eingaben 3"}},
      {"a label right of one and above another",
       {Label(0, 20, 80, 25, "Name:"), wanting(90, 20), wanting(0, 50)},
       {"", "Name:", "Name: 2"}},
      {"each its own label",
       {Label(0, 20, 80, 25, "Vorname:"), wanting(90, 20), Label(0, 60, 80, 25, "Name:"),
        wanting(90, 60)},
       {"", "Vorname:", "", "Name:"}},
      {"nothing around them", {wanting(20, 20), wanting(200, 20)}, {"", ""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (const auto& given : LayoutNames(c.widgets)) names.push_back(given.name);
    // Compares whole lists, so an entry too many or too few fails as well.
    EXPECT_EQ(names, c.names) << c.what;
  }
}

// With two entries, index 2 is the first one past the end; in an empty list even 0 is. Both must
// answer NoNamer instead of reading there.
TEST(NamingRule, ATargetBeyondTheListHasNoNamer) {
  std::vector<Placed> widgets{Label(10, 100, 80, 25, "Name"), Field};
  EXPECT_EQ(NamingWidget(widgets, 2), NoNamer);
  EXPECT_EQ(NamingWidget({}, 0), NoNamer);
}

// Spaces, tabs, carriage returns and line feeds go at the ends, while a blank between words stays.
// Text of nothing but blanks becomes empty.
TEST(NamingRule, TrimsBlanksAtBothEnds) {
  using fenster::accessible::Trimmed;
  EXPECT_EQ(Trimmed(" \tName: \n"), "Name:");
  EXPECT_EQ(Trimmed("Vor Name"), "Vor Name");
  EXPECT_EQ(Trimmed(" \r\n "), "");
}

}  // namespace
