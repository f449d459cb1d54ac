// The demo in this very process, driven by real pointer and keyboard input
// (xdotool) while GTK's loop runs here, so that the tests can read what its
// widgets and dialogs show: the start-up state, and every rule of the event
// procedure with what it shows (the message boxes and the windows they
// belong to, the file dialog's result in the text field, the second window
// and its grid list's row numbers, the counter's lines and the clock label).
// What only the process shows from outside is in actions_test.cpp.
//
// The program's own EventProcedure and TickProcedure run; a test that needs
// the tick installs it as RunMainLoop does and removes it when it ends, and
// the tests iterate the loop.
// GoogleTest before Xlib, whose macro None would break gtest's struct None.
#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "app/demo.h"
#include "gui/gui.h"
#include "tests/e2e/demo_process.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/test_program.h"
#include "tests/support/toolkit.h"

namespace {

Display* X;

// Runs xdotool while GTK keeps handling what it sends.
void RunXdotool(const std::vector<std::string>& args) {
  pid_t pid = StartXdotool(TestDisplayName(), args);
  ASSERT_GT(pid, 0);
  bool ok = false;
  if (!RunUntil([&] { return XdotoolEnded(pid, &ok); }, 10000)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    FAIL() << "xdotool " << args[0] << " did not end";
  }
  ASSERT_TRUE(ok) << args[0];
}

Window XidOf(int window) { return GDK_WINDOW_XID(gtk_widget_get_window(WindowHandle[window])); }

std::string LabelText(int window, int widget) {
  return gtk_label_get_text(GTK_LABEL(WidgetHandle[window][widget]));
}

std::string FieldText() {
  return gtk_entry_get_text(GTK_ENTRY(WidgetHandle[MainWindow][MainTextField]));
}

// What one dialog showed; filled while the event procedure waits in it.
struct SeenDialog {
  bool seen = false;
  std::string title, text;
  int messageType = -1;
  int buttons = 0;
  Window transientFor = 0;  // as the X server holds it
};

GtkWidget* FirstMappedDialog() {
  GtkWidget* found = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* l = all; l; l = l->next) {
    GtkWidget* w = GTK_WIDGET(l->data);
    bool dialog = GTK_IS_MESSAGE_DIALOG(w) || G_TYPE_CHECK_INSTANCE_TYPE(w, FileDialogType());
    if (dialog && gtk_widget_get_mapped(w)) found = w;
  }
  g_list_free(all);
  return found;
}

// The one dialog watch: from GTK's loop (the dialog's nested one included)
// it waits for the next dialog, records it in Seen and hands it to Answer,
// which must close it.
SeenDialog Seen;
std::function<void(GtkWidget*)> Answer;
guint WatchSource = 0, ForgottenSource = 0;

gboolean WatchForDialog(gpointer) {
  GtkWidget* dialog = FirstMappedDialog();
  if (!dialog) return TRUE;
  Seen.seen = true;
  Seen.title = gtk_window_get_title(GTK_WINDOW(dialog));
  gdk_display_sync(gdk_display_get_default());  // what GTK sent has reached the server
  Seen.transientFor = TransientFor(X, GDK_WINDOW_XID(gtk_widget_get_window(dialog)));
  if (GTK_IS_MESSAGE_DIALOG(dialog)) {
    gchar* text = nullptr;
    GtkMessageType type;
    g_object_get(dialog, "text", &text, "message-type", &type, nullptr);
    Seen.text = text ? text : "";
    Seen.messageType = type;
    g_free(text);
    Seen.buttons = int(DialogButtons(dialog).size());
  }
  WatchSource = 0;
  // Input before GTK 3's file chooser has entered its folder may be lost.
  if (G_TYPE_CHECK_INSTANCE_TYPE(dialog, FileDialogType())) AwaitFileDialog(dialog);
  Answer(dialog);
  return FALSE;
}

// How long a dialog may take from the click to its end: GTK 3's file
// chooser, built with the sanitizers, takes seconds to open.  A dialog still
// open a little before that is closed (CloseForgottenDialog).
constexpr int DialogMs = 30000;
constexpr int ForgottenMs = DialogMs - 5000;

// A dialog that the answer failed to close would keep the event procedure,
// and the test with it, in the dialog's loop for ever.
gboolean CloseForgottenDialog(gpointer) {
  ForgottenSource = 0;
  if (GtkWidget* dialog = FirstMappedDialog()) {
    ADD_FAILURE() << "dialog still open: " << gtk_window_get_title(GTK_WINDOW(dialog));
    if (G_TYPE_CHECK_INSTANCE_TYPE(dialog, FileDialogType()))
      ADD_FAILURE() << "its name field holds " << FileDialogName(dialog);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
  }
  return FALSE;
}

void DisarmDialogWatch() {
  if (WatchSource) g_source_remove(WatchSource);
  if (ForgottenSource) g_source_remove(ForgottenSource);
  WatchSource = ForgottenSource = 0;
}

void ArmDialogWatch(std::function<void(GtkWidget*)> answer) {
  DisarmDialogWatch();
  Seen = SeenDialog();
  Answer = std::move(answer);
  WatchSource = g_timeout_add(20, WatchForDialog, nullptr);
  ForgottenSource = g_timeout_add(ForgottenMs, CloseForgottenDialog, nullptr);
}

void AnswerOk(GtkWidget* dialog) { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK); }

// Input for a dialog, given while its nested loop runs: one xdotool after
// the other, each started from GTK's loop when the one before has ended.
std::vector<std::vector<std::string>> PendingSteps;
pid_t RunningStep = -1;
bool StepsFailed = false;

gboolean RunNextStep(gpointer) {
  bool ok = true;
  if (RunningStep > 0) {
    if (!XdotoolEnded(RunningStep, &ok)) return TRUE;
    StepsFailed |= !ok;
    RunningStep = -1;
  }
  if (PendingSteps.empty()) return FALSE;
  RunningStep = StartXdotool(TestDisplayName(), PendingSteps.front());
  PendingSteps.erase(PendingSteps.begin());
  return TRUE;
}

using Steps = std::vector<std::vector<std::string>>;

// Focuses the dialog, then gives it the steps that make(dialog) returns.
std::function<void(GtkWidget*)> AnswerWith(std::function<Steps(GtkWidget*)> make) {
  return [make](GtkWidget* dialog) {
    PendingSteps = {FocusArgs(GDK_WINDOW_XID(gtk_widget_get_window(dialog)))};
    for (const auto& step : make(dialog)) PendingSteps.push_back(step);
    StepsFailed = false;
    g_timeout_add(10, RunNextStep, nullptr);
  };
}

std::function<void(GtkWidget*)> AnswerWithKeys(std::vector<std::string> keys) {
  return AnswerWith([keys](GtkWidget*) { return Steps{KeyArgs(keys)}; });
}

void ReapPendingKeys() {
  EXPECT_TRUE(RunUntil([] { return PendingSteps.empty() && RunningStep < 0; }, 10000));
  EXPECT_FALSE(StepsFailed);
}

// Clicks a widget of the main window and waits until the dialog that the
// click opens has been seen and closed again.
SeenDialog ClickIntoDialog(Window window, Point at, std::function<void(GtkWidget*)> answer) {
  ArmDialogWatch(std::move(answer));
  RunXdotool(ClickArgs(window, at));
  EXPECT_TRUE(RunUntil([] { return Seen.seen && !FirstMappedDialog(); }, DialogMs));
  ReapPendingKeys();
  DisarmDialogWatch();
  return Seen;
}

// Opens the main window's first drop-down menu and walks it with keys.
SeenDialog MenuIntoDialog(const std::vector<std::string>& keys,
                          std::function<void(GtkWidget*)> answer) {
  ArmDialogWatch(std::move(answer));
  RunXdotool(FocusArgs(XidOf(MainWindow)));  // back from a dialog that had the focus
  RunXdotool(ClickArgs(XidOf(MainWindow), MenuBarFirstHeader));
  RunXdotool(KeyArgs(keys));
  EXPECT_TRUE(RunUntil([] { return Seen.seen && !FirstMappedDialog(); }, DialogMs));
  ReapPendingKeys();
  DisarmDialogWatch();
  return Seen;
}

class Demo : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RunUntil([] { return gtk_widget_get_mapped(WindowHandle[MainWindow]); }));
  }
  void TearDown() override {
    if (tick_) g_source_remove(tick_);
  }
  // The 100 ms tick, as RunMainLoop installs it, until the test ends.
  void StartTicks() {
    if (!tick_) tick_ = g_timeout_add(100, OnTick, nullptr);
  }

 private:
  guint tick_ = 0;
};

// What StartDemo leaves before the main loop's first tick, seen in a run of
// its own where no test has changed the demo or run a tick yet.
void ExpectTheStartUpState() {
  const std::vector<std::string> kinds{"BORDERBOX", "BORDERBOX",  "LABEL",  "LABEL",
                                       "MENU",      "OPTIONMENU", "BUTTON", "BUTTON",
                                       "BUTTON",    "TEXTBLOCK",  "TEXT"};
  ASSERT_EQ(MainWindow, 1);
  ASSERT_EQ(WidgetCount[MainWindow], 11);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(WidgetKind[MainWindow][i], kinds[i - 1]) << i;
  EXPECT_EQ(std::vector<int>({ClockLabel, MainMenu, MainOptionMenu, WindowButton, TextButton,
                              CounterButton, MainTextBlock, MainTextField}),
            std::vector<int>({4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(std::vector<int>({ItemFileBox, ItemLine2, ItemLine3, ItemInfo}),
            std::vector<int>({2, 3, 4, 6}));
  EXPECT_EQ(SecondWindow, 2);
  EXPECT_EQ(NameList, 1);
  EXPECT_FALSE(gtk_widget_get_visible(WindowHandle[SecondWindow]));

  EXPECT_EQ(FieldText(), "gfgfghfhgfhg");
  EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(WidgetHandle[MainWindow][MainTextField])), 80);
  EXPECT_EQ(GetWidgetValue(MainWindow, MainTextBlock), "ggjhgjhg\nblahblah");
  EXPECT_EQ(TooltipOf(WidgetHandle[MainWindow][WindowButton]), "Dr\303\274ck mich!");
  EXPECT_EQ(TooltipOf(WidgetHandle[MainWindow][TextButton]), std::nullopt);

  EXPECT_EQ(LabelText(MainWindow, ClockLabel), "Zeit");
  guint tick = g_timeout_add(100, OnTick, nullptr);  // as RunMainLoop does
  ASSERT_TRUE(RunUntil([] { return LabelText(MainWindow, ClockLabel) != "Zeit"; }, 1000));
  g_source_remove(tick);
  EXPECT_EQ(LabelText(MainWindow, ClockLabel), LastTime.substr(0, 5));
  EXPECT_LE(SecondsApart(LastTime, TimeOfDayNow()), 1) << LastTime;
}

TEST_F(Demo, BuildsItsWidgetsInOrderAndShowsZeitUntilTheFirstTick) {
  InFreshRun(ExpectTheStartUpState);
}

TEST_F(Demo, TextButtonShowsTheFieldsTextInAWarningBox) {
  Window main = XidOf(MainWindow);
  RunXdotool(FocusArgs(main));
  RunXdotool(ClickArgs(main, TextFieldCentre));
  RunXdotool(KeyArgs({"ctrl+a", "BackSpace"}));
  RunXdotool(TypeArgs("M\xC3\xBCller"));
  ASSERT_TRUE(RunUntil([] { return FieldText() == "M\xC3\xBCller"; })) << FieldText();

  SeenDialog box = ClickIntoDialog(main, TextButtonCentre, AnswerOk);
  EXPECT_EQ(box.title, "Nachricht");
  EXPECT_EQ(box.text, "Der Text aus dem Textfeld: M\xC3\xBCller");
  EXPECT_EQ(box.messageType, GTK_MESSAGE_WARNING);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_EQ(box.transientFor, main);

  // An empty field and one with a percent sign are shown as they are.
  for (const char* text : {"", "100 % sicher"}) {
    gtk_entry_set_text(GTK_ENTRY(WidgetHandle[MainWindow][MainTextField]), text);
    box = ClickIntoDialog(main, TextButtonCentre, AnswerWithKeys({"key", "Return"}));
    EXPECT_EQ(box.text, std::string("Der Text aus dem Textfeld: ") + text);
  }
}

TEST_F(Demo, InfoItemShowsAQuestionWithOkAndCancel) {
  SeenDialog box = MenuIntoDialog({"Right", "Down", "Return"}, AnswerWithKeys({"key", "Escape"}));
  EXPECT_EQ(box.title, "Men\xC3\xBC");
  EXPECT_EQ(box.text, "Info im Men\303\274 gedr\303\274ckt");
  EXPECT_EQ(box.messageType, GTK_MESSAGE_QUESTION);
  EXPECT_EQ(box.buttons, 2);
  EXPECT_EQ(box.transientFor, XidOf(MainWindow));
}

// The tick runs in the dialog's nested loop: a counter value that becomes
// pending while the box is open reaches the clock label before it closes.
TEST_F(Demo, TheTickGoesOnWhileAMessageBoxWaits) {
  StartTicks();
  SeenDialog box = ClickIntoDialog(XidOf(MainWindow), TextButtonCentre, [](GtkWidget* dialog) {
    CounterText = "77";
    g_timeout_add(
        20,
        [](gpointer dialog) -> gboolean {
          if (LabelText(MainWindow, ClockLabel) != "77") return TRUE;
          gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
          return FALSE;
        },
        dialog);
  });
  EXPECT_EQ(box.title, "Nachricht");
  EXPECT_EQ(CounterShown, "77");
}

TEST_F(Demo, FileBoxPutsTheChosenPathIntoTheFieldAndCancelEmptiesIt) {
  char folder[] = "/tmp/fenster-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string file = std::string(folder) + "/brief.txt";
  std::ofstream(file) << "Hallo\n";
  char before[1024];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);

  // The user replaces the pattern in the name field by the path and confirms
  // it with Enter.  (A click on OK would first close the list of matching
  // names that GTK 3's field shows while one types.)
  SeenDialog dialog = MenuIntoDialog(
      {"Down", "Return"}, AnswerWith([&](GtkWidget*) {
        return Steps{KeyArgs({"ctrl+a", "BackSpace"}), TypeArgs(file), KeyArgs({"Return"})};
      }));
  EXPECT_EQ(dialog.title, "Datei lesen");
  EXPECT_EQ(FieldText(), file);

  MenuIntoDialog({"Down", "Return"}, AnswerWithKeys({"key", "Escape"}));
  EXPECT_EQ(FieldText(), "");

  char after[1024];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
  unlink(file.c_str());
  rmdir(folder);
}

TEST_F(Demo, WindowButtonShowsTheSecondWindowWhoseRowsReportTheirNumbers) {
  RunXdotool(ClickArgs(XidOf(MainWindow), WindowButtonCentre));
  ASSERT_TRUE(RunUntil([] { return gtk_widget_get_mapped(WindowHandle[SecondWindow]); }));
  while (gtk_events_pending()) gtk_main_iteration();
  Window second = XidOf(SecondWindow);
  WindowInfo info = Describe(X, second);
  EXPECT_EQ(info.x, Layout::SecondWindow.x);
  EXPECT_EQ(info.y, Layout::SecondWindow.y);
  EXPECT_EQ(info.width, Layout::SecondWindow.width);
  // Tall enough for the whole list.
  EXPECT_GE(info.height, Layout::NameList.y + Layout::NameList.height);

  // The points clicked on below lie in the rows.
  GtkWidget* list = WidgetHandle[SecondWindow][NameList];
  ASSERT_EQ(GridRowCount(list), 2);
  for (int row : {0, 1}) {
    Point at = GridRowCentre(row);
    EXPECT_EQ(GridRowAt(list, at.x, at.y), row);
  }

  for (int row : {0, 1}) {
    SeenDialog box = ClickIntoDialog(second, GridRowCentre(row), AnswerOk);
    EXPECT_EQ(box.title, "Ausgew\xC3\xA4hlt");
    EXPECT_EQ(box.text, "Folgende Spalte wurde gew\xC3\xA4hlt: " + std::to_string(row));
    EXPECT_EQ(box.messageType, GTK_MESSAGE_WARNING);
    EXPECT_EQ(box.transientFor, second);
  }

  SendCloseRequest(X, second);
  ASSERT_TRUE(RunUntil([] { return !gtk_widget_get_mapped(WindowHandle[SecondWindow]); }));
  RunXdotool(ClickArgs(XidOf(MainWindow), WindowButtonCentre));
  ASSERT_TRUE(RunUntil([] { return gtk_widget_get_mapped(WindowHandle[SecondWindow]); }));
  EXPECT_EQ(GridRowCount(list), 2);
  EXPECT_EQ(SelectedGridRow(list), 1);  // the selection stayed
  HideWindow(SecondWindow);
}

// The counter's lines that have reached the file so far: the layer flushes
// standard output as each event and tick ends.
std::vector<std::string> CountedLines(const char* path) {
  std::ifstream written(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(written, line);)
    if (!LooksLikeTimeOfDay(line)) lines.push_back(line);
  return lines;
}

TEST_F(Demo, CounterWritesOneToTenThousandAndLeavesTheLastInTheClockLabel) {
  StartTicks();
  // The 10000 lines go to a file instead of the test's output.
  std::fflush(stdout);
  int saved = dup(1);
  char path[] = "/tmp/fenster-counter-XXXXXX";
  int file = mkstemp(path);
  ASSERT_GE(file, 0);
  dup2(file, 1);
  RunXdotool(ClickArgs(XidOf(MainWindow), CounterButtonCentre));
  bool done = RunUntil(
      [&] {
        std::vector<std::string> lines = CountedLines(path);
        return !lines.empty() && lines.back() == "10000";
      },
      20000);
  // The ticks after the run have nothing new to show.
  bool more = done && RunUntil([&] { return CountedLines(path).size() > 10000; }, 300);
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  ASSERT_TRUE(done);
  EXPECT_FALSE(more);
  EXPECT_EQ(CounterText, "10000");
  EXPECT_EQ(CounterShown, "10000");
  EXPECT_EQ(LabelText(MainWindow, ClockLabel), "10000");

  std::vector<std::string> counted = CountedLines(path);
  ASSERT_EQ(counted.size(), 10000u);
  for (int i = 1; i <= 10000; ++i) ASSERT_EQ(counted[i - 1], std::to_string(i));
  close(file);
  unlink(path);
}

}  // namespace

int main(int argc, char** argv) {
  return RunTestProgram(argc, argv, true, [] {
    X = XOpenDisplay(TestDisplayName().c_str());
    StartDemo();  // the menu listing goes to standard output as in the program
  });
}
