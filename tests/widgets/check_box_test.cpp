// Check boxes on real GTK: the caption, initial states from state texts,
// the events a box raises with its state already recorded, its value as a
// whole number, and the state that ApplyWidgetProps hands back.
#include <gtest/gtest.h>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

// Tests reach their boxes by the number AddCheckBox returns, which indexes WidgetHandle,
// WidgetKind and WidgetProps under this window, so none relies on a fixed number.
class CheckBox : public testing::Test {
 protected:
  const int window = SharedWindow("K\xE4sten", 600, 400);
};

// The caption goes in as ISO-8859-15, where octal 374 is ü and 337 is ß, and must come out as
// UTF-8 both in the registry and in GTK's label. Octal escapes stop after three digits; written in
// hex, the e after ß would be read as part of the escape.
TEST_F(CheckBox, IsRegisteredWithItsCaption) {
  int n = AddCheckBox(window, 30, 60, 120, 25, "1", "Gr\374\337e");
  ASSERT_GT(n, 0);
  GtkWidget* box = WidgetHandle[window][n];
  ASSERT_TRUE(GTK_IS_CHECK_BUTTON(box));
  EXPECT_EQ(WidgetKind[window][n], "CHECKBOX");
  EXPECT_EQ(WidgetAux[window][n], nullptr);
  EXPECT_EQ(WidgetProps[window][n].Text, "Gr\303\274\303\237e");
  EXPECT_EQ(WidgetProps[window][n].CheckState, 1);
  GtkWidget* caption = LabelIn(box);
  ASSERT_TRUE(GTK_IS_LABEL(caption));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(caption)), "Gr\303\274\303\237e");
  ExpectPlaced(window, box, 30, 60, 120, 25);
  EXPECT_FALSE(gtk_widget_get_visible(box));

  // An empty caption still needs a label inside the box, as the text is read from that label and
  // must be "", not null.
  int bare = AddCheckBox(window, 30, 90, 120, 25, "0", "");
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(LabelIn(WidgetHandle[window][bare]))), "");
  EXPECT_EQ(WidgetProps[window][bare].Text, "");
}

// A state that is no number leaves the box clear, with a line.
TEST_F(CheckBox, InitialStateFromTheStateText) {
  // Named so that the table rows below read as words; it fills the member of the same name, which
  // is false where a row leaves it out.
  const bool noNumber = true;
  // Being a number is not enough to tick a new box: "2" and "-2" leave it clear without a line,
  // and "10" ticks it while "-10" does not. SetWidgetValue differs, as " 7" ticks a box there.
  struct Case {
    std::string state;
    int ticked;
    bool noNumber = false;
  } cases[] = {
      {"1", 1},
      {"-1", 1},
      {"+1", 1},
      {"10", 1},
      {"1x", 1},
      {"&H1", 1},
      {"&h1", 1},
      {"&O1", 1},
      {"&B1", 1},
      {" 1", 1},
      {" -1", 1},
      {"01", 1},
      {"&HFFFFFFFF", 1},
      {"0", 0},
      {"2", 0},
      {"-2", 0},
      {"ja", 0, noNumber},
      {"", 0, noNumber},
      {"x1", 0, noNumber},
      {"&H2", 0},
      {"-10", 0},
      {"&", 0, noNumber},
      {" ", 0, noNumber},
  };
  for (const Case& c : cases) {
    int n = 0;
    auto lines = StderrLinesOf([&] { n = AddCheckBox(window, 0, 0, 50, 20, c.state, "x"); });
    std::vector<std::string> expected;
    // The list stays empty for texts that are numbers, so the comparison also proves that those
    // write nothing. For "ja" it holds one line, saying that "ja" is read as 0.
    if (c.noNumber)
      expected.push_back(
          RefusalLine("AddCheckBox", "\"" + c.state + "\" is no whole number; read as 0"));
    EXPECT_EQ(lines, expected);
    // GTK's box and the recorded state are checked separately, since either could be wrong while
    // the other is right.
    EXPECT_EQ(compat::IsChecked(WidgetHandle[window][n]), bool(c.ticked)) << '"' << c.state << '"';
    EXPECT_EQ(WidgetProps[window][n].CheckState, c.ticked) << '"' << c.state << '"';
  }
  // Pending events are dispatched first, so that a late one from any box of the table would still
  // be counted.
  DrainEvents();
  EXPECT_TRUE(RecordedEvents.empty());  // creating a ticked box raises nothing
}

TEST_F(CheckBox, ToggleIsAClickWithTheNewStateAlreadyStored) {
  int n = AddCheckBox(window, 0, 0, 50, 20, "0", "an");
  GtkWidget* box = WidgetHandle[window][n];
  std::vector<int> stateDuringEvent;
  // The hook runs during the dispatch and notes the recorded state at that moment. Reading it only
  // after the press could not tell whether it was stored before or after the event.
  OnEventHook = [&] { stateDuringEvent.push_back(WidgetProps[window][n].CheckState); };

  compat::PressButton(box);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "CLICK");
  EXPECT_EQ(RecordedEvents[0].window, window);
  EXPECT_EQ(RecordedEvents[0].widget, n);
  EXPECT_EQ(RecordedEvents[0].value, "");

  compat::SetChecked(box, true);  // already ticked: nothing
  compat::SetChecked(box, false);
  DrainEvents();
  EXPECT_EQ(RecordedEvents.size(), 2u);
  // One entry for each event: 1 from the press, 0 from the clearing, and none from setting the
  // tick that was already there.
  EXPECT_EQ(stateDuringEvent, (std::vector<int>{1, 0}));
  EXPECT_EQ(WidgetProps[window][n].CheckState, 0);
}

TEST_F(CheckBox, ValueIsAWholeNumber) {
  int check = AddCheckBox(window, 0, 150, 100, 25, "0", "Haken");
  GtkWidget* box = WidgetHandle[window][check];
  const struct {
    std::string value;
    bool ticked;
    bool noNumber = false;
  } cases[] = {{"1", true},         {"-1", true},      {" 7", true},
               {"&H1", true},       {"0", false},      {"&H0", false},
               {"ja", false, true}, {"", false, true}, {"true", false, true}};
  for (const auto& c : cases) {
    // The box is first put in the opposite state, so each value brings a real change and exactly
    // one event. That preparation raises an event of its own, hence the clearing on the next line.
    compat::SetChecked(box, !c.ticked);
    RecordedEvents.clear();
    auto lines = StderrLinesOf([&] { SetWidgetValue(window, check, c.value); });
    std::vector<std::string> expected;
    if (c.noNumber)
      expected.push_back(
          RefusalLine("SetWidgetValue", "\"" + c.value + "\" is no whole number; read as 0"));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(bool(compat::IsChecked(box)), c.ticked) << "'" << c.value << "'";
    // The value reads back as the state and not as the text that was set: after " 7" it is "1".
    EXPECT_EQ(GetWidgetValue(window, check), c.ticked ? "1" : "0") << "'" << c.value << "'";
    // The change was reported, and the registry followed it, before the call returned.
    ASSERT_EQ(RecordedEvents.size(), 1u) << "'" << c.value << "'";
    EXPECT_EQ(RecordedEvents[0].widget, check);
    EXPECT_EQ(PropsOf(window, check)->CheckState, c.ticked ? 1 : 0);
  }
  RecordedEvents.clear();
  // The last case, "true", was read as 0 and left the box clear, so even the first of these two
  // calls changes nothing.
  SetWidgetValue(window, check, "0");
  SetWidgetValue(window, check, "0");
  EXPECT_EQ(EventsNamed("CLICK").size(), 0u) << "the state it already had raises nothing";
}

// The nested dispatch: SetWidgetValue inside an event procedure raises the
// box's CLICK at once, inside the call, and the outer event finds every
// variable cleared afterwards.
TEST_F(CheckBox, SettingItInsideAnEventNestsItsClick) {
  int check = AddCheckBox(window, 0, 0, 50, 20, CheckBoxCleared, "innen");
  int button = AddButton(window, 0, 30, 50, 20, "aussen", "", NoPicture);
  RecordedEvent beforeCall, afterCall;
  OnEventHook = [&] {
    // The nested CLICK runs this hook again with the check box as EventWidget. Without this return
    // it would overwrite beforeCall with the inner event.
    if (EventWidget != button) return;
    beforeCall = CurrentEvent();
    SetWidgetValue(window, check, CheckBoxTicked);
    afterCall = CurrentEvent();
  };
  compat::PressButton(WidgetHandle[window][button]);
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[1].widget, check);
  EXPECT_EQ(RecordedEvents[1].name, "CLICK");
  EXPECT_EQ(beforeCall.widget, button);
  EXPECT_EQ(beforeCall.active, 1);
  // The nested dispatch does not restore the outer event's variables, so a procedure that needs
  // them after such a call must copy them before it, as beforeCall does.
  EXPECT_EQ(afterCall.name, "");
  EXPECT_EQ(afterCall.window, 0);
  EXPECT_EQ(afterCall.widget, 0);
  EXPECT_EQ(afterCall.active, 0);
}

TEST_F(CheckBox, ApplyHandsTheRecordedStateBack) {
  int n = AddCheckBox(window, 0, 0, 80, 20, "0", "Haken");
  GtkWidget* box = WidgetHandle[window][n];
  compat::PressButton(box);  // the user ticks it: the dispatch records 1
  ASSERT_EQ(RecordedEvents.size(), 1u);
  // Had the dispatch not recorded the tick, the registry would still hold the initial 0 and this
  // call would clear the box again.
  ApplyWidgetProps(window, n);
  EXPECT_TRUE(compat::IsChecked(box));
  EXPECT_EQ(RecordedEvents.size(), 1u);  // nothing changed, nothing raised

  // Writing the registry alone leaves GTK's box ticked; the call that follows carries the 0 over,
  // and the change raises a CLICK as a user's would.
  WidgetProps[window][n].CheckState = 0;
  ApplyWidgetProps(window, n);
  EXPECT_FALSE(compat::IsChecked(box));
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[1].widget, n);
}

}  // namespace
