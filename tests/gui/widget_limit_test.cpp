// The edges of the widget tables: widgets above WidgetId 100 work without an
// attribute record, a 201st widget and a closed window are refused, and the
// attribute operations ignore numbers that were never given out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// One window is filled step by step, the other keeps room for a test that needs free numbers. The
// test above one hundred must run before the one that fills the window to 200, because it expects
// its field to get the first number past MaxPropsWidget.
class WidgetLimits : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (full) return;
    full = OpenWindow(-1, -1, 300, 200, "Voll");
    spare = OpenWindow(-1, -1, 300, 200, "Frei");
  }
  static int full, spare;
};
int WidgetLimits::full, WidgetLimits::spare;

// Every creating operation of these kinds, with its name as it reports it.
struct Creator {
  // The refusal message is searched for this name, so it must match the operation's spelling
  // exactly.
  const char* name;
  // The window is a parameter, so the same call can be tried on a full window and on one that is
  // not open.
  std::function<int(int window)> create;
};
// The arguments are ones the operations accept elsewhere, so a refusal can only come from the
// window or its widget count.
const Creator kCreators[] = {
    {"AddTextField", [](int w) { return AddTextField(w, 0, 0, 50, 20, 10, "Feld"); }},
    {"AddLabel", [](int w) { return AddLabel(w, 0, 0, 50, 20, "Etikett"); }},
    {"AddButton", [](int w) { return AddButton(w, 0, 0, 50, 20, "Knopf", "", NoPicture); }},
    {"AddBorderBox", [](int w) { return AddBorderBox(w, 0, 0, 50, 20, "$STYLE:DOWN"); }},
    {"AddCheckBox", [](int w) { return AddCheckBox(w, 0, 0, 50, 20, "1", "Haken"); }},
    {"AddTextBlock", [](int w) { return AddTextBlock(w, 0, 0, 50, 20, "Block"); }},
};

// Counts what GTK has in the container and not what the registry says, so a widget added without a
// number would be noticed.
int ChildCount(int window) { return int(ChildrenOf(WindowFixed[window]).size()); }

// Expects a result of 0, exactly one line on stderr naming the operation and the reason, and no
// new child in the window. The children are counted only when the window is open, because a number
// like -1 must not be used as an index into WindowFixed.
void ExpectRefused(const Creator& creator, int window, const std::string& reason) {
  int before = IsOpenWindow(window) ? ChildCount(window) : 0;
  testing::internal::CaptureStderr();
  int n = creator.create(window);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(n, 0) << creator.name;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find(creator.name), std::string::npos) << error;
  EXPECT_NE(error.find(reason), std::string::npos) << error;
  if (IsOpenWindow(window)) {
    EXPECT_EQ(ChildCount(window), before) << creator.name;
  }
}

TEST_F(WidgetLimits, AboveOneHundredWidgetsWorkWithoutARecord) {
  while (WidgetCount[full] < MaxPropsWidget) ASSERT_GT(AddLabel(full, 0, 0, 10, 10, ""), 0);
  // With 100 labels in place these three get the numbers 101, 102 and 103, the first ones without
  // a record.
  int field = AddTextField(full, 0, 0, 50, 20, 10, "Feld");
  int label = AddLabel(full, 0, 0, 50, 20, "Etikett");
  int box = AddCheckBox(full, 0, 0, 50, 20, "1", "Haken");
  ASSERT_EQ(field, MaxPropsWidget + 1);
  EXPECT_EQ(PropsOf(full, field), nullptr);
  EXPECT_EQ(WidgetKind[full][field], "TEXT");
  EXPECT_EQ(WidgetKind[full][label], "LABEL");
  EXPECT_EQ(WidgetKind[full][box], "CHECKBOX");
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(WidgetHandle[full][field])), "Feld");
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(WidgetHandle[full][box])));

  // Their events still arrive; there is just no record to refresh.
  g_signal_emit_by_name(WidgetHandle[full][field], "activate");
  // The box was created ticked, so this click clears it. The check at the end relies on that to
  // see whether ApplyWidgetProps changed anything.
  gtk_button_clicked(GTK_BUTTON(WidgetHandle[full][box]));
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[0].name, "KEYENTER");
  EXPECT_EQ(RecordedEvents[0].widget, field);
  EXPECT_EQ(RecordedEvents[1].name, "CLICK");
  EXPECT_EQ(RecordedEvents[1].widget, box);

  // Nothing to hand back: GTK keeps what it holds.
  SetLabelAlignment(full, label, "MITTE", "MITTE");
  // Returns 0 as for any widget, but must write nothing: the label stays centred at 0.5, the box
  // stays cleared, and no third event appears.
  for (int n : {field, label, box}) EXPECT_EQ(ApplyWidgetProps(full, n), 0);
  float x = 0, y = 0;
  gtk_misc_get_alignment(GTK_MISC(WidgetHandle[full][label]), &x, &y);
  EXPECT_EQ(x, 0.5f);
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(WidgetHandle[full][box])));
  EXPECT_EQ(RecordedEvents.size(), 2u);
}

TEST_F(WidgetLimits, TheTwoHundredFirstWidgetIsRefused) {
  while (WidgetCount[full] < MaxWidgets - 1) ASSERT_GT(AddLabel(full, 0, 0, 10, 10, ""), 0);
  // The labels stop at 199, so this block takes number 200, which shows that the limit itself is
  // still allowed.
  EXPECT_EQ(AddTextBlock(full, 0, 0, 50, 20, "letzter"), MaxWidgets);
  for (const Creator& creator : kCreators) {
    // The number is spelled out in the message, so this text has to change along with MaxWidgets.
    ExpectRefused(creator, full, "200 widgets");
    EXPECT_EQ(WidgetCount[full], MaxWidgets);
  }
  DrainEvents();
  EXPECT_TRUE(RecordedEvents.empty());
}

TEST_F(WidgetLimits, AWindowThatIsNotOpenIsRefused) {
  // These are zero, a negative number, the next number not yet opened, and one past the limit.
  // With six creators that makes 24 refusals.
  for (int window : {0, -1, WindowCount + 1, MaxWindows + 1})
    for (const Creator& creator : kCreators) ExpectRefused(creator, window, "not open");
}

TEST_F(WidgetLimits, AttributeOperationsIgnoreNumbersNeverGivenOut) {
  // The one real widget in the window. Its number is the highest given out there, so label + 1 is
  // the first unused one.
  int label = AddLabel(spare, 0, 0, 50, 20, "da");
  // Half of the pairs have a real window with a bad widget number, the other half a bad window
  // number.
  struct Target {
    int window, widget;
  } targets[] = {{spare, 0},         {spare, -1},       {spare, label + 1}, {spare, MaxWidgets + 1},
                 {spare, 1000000},   {0, label},        {-1, label},        {WindowCount + 1, 1},
                 {MaxWindows + 1, 1}, {1000000, 1}};
  for (const Target& t : targets) {
    EXPECT_EQ(SetTooltip(t.window, t.widget, "Hilfe"), 0);
    EXPECT_EQ(SetTooltip(t.window, t.widget, ""), 0);
    EXPECT_EQ(SetLabelAlignment(t.window, t.widget, "MITTE", "MITTE"), 0);
    EXPECT_EQ(ApplyWidgetProps(t.window, t.widget), 0);
  }
  // The label still has its initial right and top alignment and no tooltip, so none of the calls
  // fell through to the real widget.
  float x = 0, y = 0;
  gtk_misc_get_alignment(GTK_MISC(WidgetHandle[spare][label]), &x, &y);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(gtk_tooltips_data_get(WidgetHandle[spare][label]), nullptr);
}

}  // namespace
