// Tooltips and ApplyWidgetProps on real GTK widgets: tooltips on the
// registered widget, all in one group that costs nothing more however often
// they are set, and a record handed back only to the kinds that keep one
// (their own tests check what they take).
#include <gtest/gtest.h>

#include <malloc.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime has it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes of the heap in use now.  AddressSanitizer has an allocator of its
// own, which keeps freed blocks in quarantine: ask it, not the C library.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

class Attributes : public testing::Test {
 protected:
  const int window = SharedWindow("Attribute", 600, 400);
};

// ---- Tooltips -----------------------------------------------------------------

TEST_F(Attributes, TooltipTextReachesGtkInUtf8InOneGroupForAll) {
  int button = AddButton(window, 0, 0, 80, 30, "F_enster2", "", NoPicture);
  GtkWidget* handle = WidgetHandle[window][button];
  SetTooltip(window, button, "Dr\374ck mich!");
  EXPECT_EQ(TooltipOf(handle), "Dr\303\274ck mich!");
  const void* firstGroup = TooltipGroupOf(handle);

  SetTooltip(window, button, "anders");
  EXPECT_EQ(TooltipOf(handle), "anders");
  EXPECT_EQ(TooltipGroupOf(handle), firstGroup);

  // An empty text hands GTK no tip text, which takes the tooltip away.
  SetTooltip(window, button, "");
  EXPECT_EQ(TooltipOf(handle), std::nullopt);
}

TEST_F(Attributes, TooltipSitsOnTheRegisteredWidget) {
  int block = AddTextBlock(window, 0, 0, 100, 50, "Block");
  int picture = AddButton(window, 0, 0, 80, 30, "Bild", "", PlainXpm(1, 1));
  int label = AddLabel(window, 0, 0, 80, 20, "Etikett");
  const void* group = nullptr;
  for (int n : {block, picture, label}) {
    SetTooltip(window, n, "Hilfe");
    EXPECT_EQ(TooltipOf(WidgetHandle[window][n]), "Hilfe") << n;
    if (n == block) group = TooltipGroupOf(WidgetHandle[window][n]);
    EXPECT_EQ(TooltipGroupOf(WidgetHandle[window][n]), group) << n;
  }
  EXPECT_EQ(TooltipOf(gtk_widget_get_parent(WidgetHandle[window][block])), std::nullopt);
}

// A window full of tooltips, set again and again (30 000 calls): the heap
// holds what the last round set, and no more.  A group per call grew it by
// about 1.5 KB a call, 45 MB in all.
TEST_F(Attributes, TooltipsSetAgainAndAgainStayWithinAFixedMemoryBound) {
  int full = OpenWindow(-1, -1, 300, 200, "Hilfen");
  std::vector<int> buttons;
  for (int i = 0; i < 50; ++i) buttons.push_back(AddButton(full, 0, 0, 20, 20, "", "", NoPicture));
  auto setAll = [&](int round) {
    for (int n : buttons)
      SetTooltip(full, n, round % 3 == 2 ? "" : "Hilfe f\xFCr " + std::to_string(round));
  };
  for (int round = 0; round < 10; ++round) setAll(round);  // GTK's first-time allocations
  size_t before = HeapInUse();
  for (int round = 10; round < 610; ++round) setAll(round);
  size_t after = HeapInUse();
  EXPECT_LT(after, before + (1u << 20)) << "grew by " << (after - before) << " bytes";
  EXPECT_EQ(TooltipOf(WidgetHandle[full][buttons[0]]), "Hilfe f\xC3\xBCr 609");
}

// ---- ApplyWidgetProps -------------------------------------------------------------

// A record written for a kind that keeps none is never handed to GTK: the
// call is refused.
TEST_F(Attributes, ApplyRefusesOtherKinds) {
  std::vector<std::string> items = {"eins"};
  const std::pair<int, const char*> others[] = {
      {AddTextBlock(window, 0, 0, 80, 40, "Block"), "a TEXTBLOCK"},
      {AddButton(window, 0, 0, 80, 30, "Knopf", "", NoPicture), "a BUTTON"},
      {AddBorderBox(window, 0, 0, 80, 40, "Rahmen"), "a BORDERBOX"},
      {AddGridList(window, 0, 0, 80, 40, "", {"A", ""}), "a GRIDLIST"},
      {AddComboBox(window, 0, 0, 80, 25, items), "a COMBO"},
      {AddImage(window, 0, 0, 5, 5, "", NoPicture), "an IMAGE"},
      {AddOptionMenu(window, 0, 0, 80, 25, {"x"}), "an OPTIONMENU"}};
  for (auto [n, kind] : others) WidgetProps[window][n] = {"x", 0, 0.5, 1};
  LayerSnapshot before;
  for (auto [n, kind] : others)
    EXPECT_EQ(StderrLinesOf([&] { ApplyWidgetProps(window, n); }),
              std::vector<std::string>{
                  RefusalLine("ApplyWidgetProps", "widget " + std::to_string(n) + " of window " +
                                                      std::to_string(window) + " is " + kind +
                                                      ", which has no attributes to apply")});
  EXPECT_TRUE(before.Unchanged());
}

// ---- Numbers never given out ----------------------------------------------------------

TEST_F(Attributes, TooltipsAndApplyRefuseNumbersNeverGivenOut) {
  AddLabel(window, 0, 0, 50, 20, "da");
  ExpectNumbersNeverGivenOutRefused(window, "SetTooltip",
                                    [](int w, int i) { SetTooltip(w, i, "Hilfe"); });
  ExpectNumbersNeverGivenOutRefused(window, "SetTooltip",
                                    [](int w, int i) { SetTooltip(w, i, ""); });
  ExpectNumbersNeverGivenOutRefused(window, "ApplyWidgetProps",
                                    [](int w, int i) { ApplyWidgetProps(w, i); });
}

}  // namespace
