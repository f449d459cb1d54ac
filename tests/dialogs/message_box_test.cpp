// The message box on real GTK: icons, buttons, result codes, the parent, the
// literal message, and what its nested loop keeps doing.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"

namespace {

// What the open dialog showed, read just before it is answered.
struct SeenDialog {
  bool found = false;
  std::string title, text;
  GtkMessageType type = GTK_MESSAGE_OTHER;
  GtkWindow* parent = nullptr;
  bool modal = false;
  std::vector<int> responses;  // of its buttons
};

GtkWidget* OpenMessageDialog() { return ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG); }

std::vector<GtkWidget*> ButtonsOf(GtkWidget* dialog) { return DialogButtons(dialog); }

SeenDialog Inspect(GtkWidget* dialog) {
  SeenDialog seen;
  seen.found = true;
  seen.title = gtk_window_get_title(GTK_WINDOW(dialog));
  gchar* text = nullptr;
  g_object_get(dialog, "text", &text, "message-type", &seen.type, nullptr);
  seen.text = text ? text : "";
  g_free(text);
  seen.parent = gtk_window_get_transient_for(GTK_WINDOW(dialog));
  seen.modal = gtk_window_get_modal(GTK_WINDOW(dialog));
  for (GtkWidget* b : ButtonsOf(dialog))
    seen.responses.push_back(gtk_dialog_get_response_for_widget(GTK_DIALOG(dialog), b));
  return seen;
}

constexpr int CloseByWindowManager = 0;

// Once the dialog is open: inspect it, run extra, then press the button with
// the given response (or close the dialog through the window manager).
void AnswerWhenOpen(SeenDialog& seen, int response, std::function<void()> extra = nullptr) {
  RunLater(50, [&seen, response, extra] {
    GtkWidget* dialog = OpenMessageDialog();
    ASSERT_NE(dialog, nullptr);
    seen = Inspect(dialog);
    if (extra) extra();
    if (response == CloseByWindowManager) return SendDeleteEvent(dialog);
    for (GtkWidget* b : ButtonsOf(dialog))
      if (gtk_dialog_get_response_for_widget(GTK_DIALOG(dialog), b) == response)
        return compat::PressButton(b);
    ADD_FAILURE() << "no button with response " << response;
    gtk_dialog_response(GTK_DIALOG(dialog), response);
  });
}

class MessageBox : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartTickOnce(); }  // the tick goes on while a box is open
  void TearDown() override {
    DrainEvents();
    EXPECT_EQ(OpenMessageDialog(), nullptr) << "a dialog was left open";
  }
  const int window = SharedWindow("Hauptfenster", 300, 200);
};

TEST_F(MessageBox, EveryButtonGivesItsResult) {
  struct Press {
    int response, result;
  };
  const struct {
    int buttons;
    std::vector<Press> presses;  // one per button; the dialog has no others
  } cases[] = {
      {1, {{GTK_RESPONSE_OK, 1}}},
      {2, {{GTK_RESPONSE_CLOSE, 3}}},
      {3, {{GTK_RESPONSE_CANCEL, 3}}},
      {4, {{GTK_RESPONSE_YES, 4}, {GTK_RESPONSE_NO, 2}}},
      {5, {{GTK_RESPONSE_OK, 1}, {GTK_RESPONSE_CANCEL, 3}}},
      {0, {}},
      {6, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> responses;
    for (const Press& p : c.presses) responses.push_back(p.response);
    std::sort(responses.begin(), responses.end());
    // A set gui.h does not name gives no buttons, with a line.
    std::vector<std::string> refusals;
    if (c.buttons < 0 || c.buttons > 5)
      refusals.push_back(RefusalLine("ShowMessageBox", "button set " + std::to_string(c.buttons) +
                                                           " is none of 0..5: ButtonsNone"));
    auto answer = [&](int response, int result) {
      SeenDialog seen;
      AnswerWhenOpen(seen, response);
      int got = 0;
      EXPECT_EQ(StderrLinesOf([&] { got = ShowMessageBox(window, 0, c.buttons, "T", "M"); }),
                refusals);
      EXPECT_EQ(got, result) << "button code " << c.buttons << ", response " << response;
      std::sort(seen.responses.begin(), seen.responses.end());
      EXPECT_EQ(seen.responses, responses) << "button code " << c.buttons;
    };
    for (const Press& p : c.presses) answer(p.response, p.result);
    answer(CloseByWindowManager, 3);
  }
}

TEST_F(MessageBox, TypeCodeChoosesTheIcon) {
  const struct {
    int code;
    GtkMessageType type;
  } cases[] = {{0, GTK_MESSAGE_INFO},  {1, GTK_MESSAGE_WARNING}, {2, GTK_MESSAGE_QUESTION},
               {3, GTK_MESSAGE_ERROR}, {9, GTK_MESSAGE_INFO},    {-1, GTK_MESSAGE_INFO}};
  for (const auto& c : cases) {
    SeenDialog seen;
    AnswerWhenOpen(seen, GTK_RESPONSE_OK);
    std::vector<std::string> refusals;
    if (c.code < 0 || c.code > 3)
      refusals.push_back(RefusalLine("ShowMessageBox", "message type " + std::to_string(c.code) +
                                                           " is none of 0..3: MessageInfo"));
    EXPECT_EQ(StderrLinesOf([&] { ShowMessageBox(window, c.code, 1, "T", "M"); }), refusals);
    EXPECT_EQ(seen.type, c.type) << "type code " << c.code;
  }
  // All that is refused, in one line.
  SeenDialog seen;
  AnswerWhenOpen(seen, CloseByWindowManager);
  EXPECT_EQ(StderrLinesOf([&] { ShowMessageBox(-2, 7, 8, "T", "M"); }),
            std::vector<std::string>{
                RefusalLine("ShowMessageBox",
                            "window -2 is not open: no parent; message type 7 is none of "
                            "0..3: MessageInfo; button set 8 is none of 0..5: ButtonsNone")});
  EXPECT_EQ(seen.type, GTK_MESSAGE_INFO);
}

TEST_F(MessageBox, ShowsTitleAndMessageConvertedAndLiterally) {
  const struct {
    std::string title, message, utf8Title, utf8Message;
  } cases[] = {
      {"Men\xFC", "Info im Men\374 gedr\374ckt", "Men\xC3\xBC",
       "Info im Men\303\274 gedr\303\274ckt"},
      {"", "100% sicher: %s %d %n %%", "", "100% sicher: %s %d %n %%"},
      {"\xA4", "", "\xE2\x82\xAC", ""},
      {"Caf\xE9", "Caf\xE9 \xE4", "Caf\xC3\xA9", "Caf\xC3\xA9 \xC3\xA4"},  // no UTF-8 for GTK
      // ends in a space, laid out without a warning
      {"Nachricht", "Der Text aus dem Textfeld: ", "Nachricht", "Der Text aus dem Textfeld: "},
  };
  for (const auto& c : cases) {
    SeenDialog seen;
    AnswerWhenOpen(seen, GTK_RESPONSE_OK);
    ShowMessageBox(window, 1, 1, c.title, c.message);
    EXPECT_EQ(seen.title, c.utf8Title);
    EXPECT_EQ(seen.text, c.utf8Message);
  }
}

// 0 means no parent; a window that is not open is shown without one, with a
// line.
TEST_F(MessageBox, TransientForAnOpenWindowOnly) {
  ASSERT_LT(WindowCount, MaxWindows);
  const struct {
    int window;
    GtkWindow* parent;
  } cases[] = {{window, GTK_WINDOW(WindowHandle[window])},
               {0, nullptr},
               {-3, nullptr},
               {MaxWindows, nullptr},
               {MaxWindows + 1, nullptr},
               {100000, nullptr}};
  for (const auto& c : cases) {
    SeenDialog seen;
    AnswerWhenOpen(seen, GTK_RESPONSE_OK);
    std::vector<std::string> refusals;
    if (c.window != window && c.window != 0)
      refusals.push_back(RefusalLine(
          "ShowMessageBox", "window " + std::to_string(c.window) + " is not open: no parent"));
    int result = 0;
    EXPECT_EQ(StderrLinesOf([&] { result = ShowMessageBox(c.window, 0, 1, "T", "M"); }), refusals);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.parent, c.parent) << "window " << c.window;
    EXPECT_TRUE(seen.modal) << "modal while it runs";
  }
}

TEST_F(MessageBox, TickKeepsRunningWhileOpen) {
  int ticksWhileOpen = 0;
  int ticksAtStart = TickCount;
  RunLater(450, [&] {
    ticksWhileOpen = TickCount - ticksAtStart;
    gtk_dialog_response(GTK_DIALOG(OpenMessageDialog()), GTK_RESPONSE_OK);
  });
  EXPECT_EQ(ShowMessageBox(window, 0, 1, "T", "M"), 1);
  EXPECT_GE(ticksWhileOpen, 3);
}

// An event dispatched while the box is open describes only itself and leaves
// the variables of the event that opened the box cleared.
TEST_F(MessageBox, NestedEventClearsTheOuterEvent) {
  int outer = AddRawButton(window);
  int inner = AddRawButton(window);
  RecordedEvent afterBox;
  int result = 0;
  SeenDialog seen;
  OnEventHook = [&] {
    if (EventWidget != outer) return;
    AnswerWhenOpen(seen, GTK_RESPONSE_OK,
                   [&] { compat::PressButton(WidgetHandle[window][inner]); });
    result = ShowMessageBox(EventWindow, 0, 1, "T", "M");
    afterBox = CurrentEvent();
  };
  compat::PressButton(WidgetHandle[window][outer]);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(RecordedEvents.size(), 2u);
  EXPECT_EQ(RecordedEvents[0].widget, outer);
  EXPECT_EQ(RecordedEvents[1].name, "CLICK");
  EXPECT_EQ(RecordedEvents[1].window, window);
  EXPECT_EQ(RecordedEvents[1].widget, inner);
  EXPECT_EQ(afterBox.name, "");
  EXPECT_EQ(afterBox.window, 0);
  EXPECT_EQ(afterBox.widget, 0);
  EXPECT_EQ(afterBox.active, 0);
}

// Before any window is open the box starts GTK itself, and windows open
// after it as after any other first call.
TEST(FirstCall, AMessageBoxBeforeAnyWindowStartsGtk) {
  InFreshRun([] {
    RunLater(50, [] {
      GtkWidget* dialog = OpenMessageDialog();
      ASSERT_NE(dialog, nullptr);
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_YES);
    });
    EXPECT_EQ(ShowMessageBox(1, MessageQuestion, ButtonsYesNo, "Zuerst", "Schon da?"), ResultYes);
    EXPECT_TRUE(GtkStarted);
    EXPECT_EQ(OpenWindow(-1, -1, 100, 100, "Danach"), 1);
  });
}

}  // namespace

namespace {

// The ways a box goes while it is open: its parent (the box goes with it) or
// the box itself, destroyed by another X client or through GTK.
const struct {
  const char* what;
  bool parent;  // else the box itself
  void (*destroy)(GtkWidget* toplevel);
  bool needsX;
} kBoxDestroyers[] = {
    {"its parent, by another X client", true, DestroyFromOutside, true},
    {"its parent, through GTK", true, compat::DestroyWindow, false},
    {"the box, by another X client", false, DestroyFromOutside, true},
    {"the box, through GTK", false, compat::DestroyWindow, false},
};

TEST(DestroyedBox, ReturnsAsCancelled) {
  StartTickOnce();
  for (const auto& d : kBoxDestroyers) {
    if (d.needsX && OnWayland()) continue;
    int parent = OpenWindow(-1, -1, 200, 100, "Eltern");
    ASSERT_TRUE(ShowOnScreen(parent));
    RunLater(100, [&] {
      GtkWidget* box = OpenMessageDialog();
      ASSERT_NE(box, nullptr);
      d.destroy(d.parent ? WindowHandle[parent] : box);
    });
    EXPECT_EQ(ShowMessageBox(parent, MessageInfo, ButtonsOk, "T", "M"), ResultCancel) << d.what;
    DrainEvents();
    EXPECT_EQ(OpenMessageDialog(), nullptr) << d.what;
    if (!d.parent) HideAndSettle(parent);
  }
}

}  // namespace
