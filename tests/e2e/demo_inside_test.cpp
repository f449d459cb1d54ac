// The demo in this very process, its rules set off through GTK itself (a
// button's "clicked", a menu item's activation, a row's selection) while
// GTK's loop runs here, so that the tests can read what only the inside
// shows: the start-up state, each message box's icon, buttons and the
// window it belongs to (as the X server holds it), the tick going on while a
// box waits, the working directory around the file dialog, the second
// window's place and size and its selection kept while hidden.  What the
// rules show a user, driven from outside with the test kit, is in
// rules_test.cpp; what only the process shows in actions_test.cpp.
//
// The program's own EventProcedure and TickProcedure run; a test that needs
// the tick installs it as RunMainLoop does and removes it when it ends, and
// the tests iterate the loop.
// GoogleTest before Xlib, whose macro None would break gtest's struct None.
#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <functional>

#include "app/demo.h"
#include "gui/gui.h"
#include "tests/e2e/demo_process.h"
#include "tests/support/gtk_driving.h"
#include "tests/support/test_program.h"
#include "tests/support/toolkit.h"

namespace {

Display* X;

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

void AnswerCancel(GtkWidget* dialog) {
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
}

// Sets off a rule that opens a dialog, and returns once the dialog has been
// seen and closed again: act() returns only then, from the dialog's loop.
SeenDialog IntoDialog(const std::function<void()>& act, std::function<void(GtkWidget*)> answer) {
  ArmDialogWatch(std::move(answer));
  act();
  EXPECT_TRUE(RunUntil([] { return Seen.seen && !FirstMappedDialog(); }, DialogMs));
  DisarmDialogWatch();
  return Seen;
}

void Press(int window, int button) { gtk_button_clicked(GTK_BUTTON(WidgetHandle[window][button])); }
void Choose(int entry) { gtk_menu_item_activate(GTK_MENU_ITEM(MenuItemHandle[MainWindow][entry])); }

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

// Its text, umlauts and "%" included, is what the rules test from outside.
TEST_F(Demo, TextButtonShowsAWarningBoxWithOneButtonOverTheMainWindow) {
  gtk_entry_set_text(GTK_ENTRY(WidgetHandle[MainWindow][MainTextField]), "M\xC3\xBCller");
  SeenDialog box = IntoDialog([] { Press(MainWindow, TextButton); }, AnswerOk);
  EXPECT_EQ(box.title, "Nachricht");
  EXPECT_EQ(box.text, "Der Text aus dem Textfeld: M\xC3\xBCller");  // UTF-8 for GTK
  EXPECT_EQ(box.messageType, GTK_MESSAGE_WARNING);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_EQ(box.transientFor, XidOf(MainWindow));
}

TEST_F(Demo, InfoItemShowsAQuestionWithOkAndCancel) {
  SeenDialog box = IntoDialog([] { Choose(ItemInfo); }, AnswerCancel);
  EXPECT_EQ(box.title, "Men\xC3\xBC");
  EXPECT_EQ(box.messageType, GTK_MESSAGE_QUESTION);
  EXPECT_EQ(box.buttons, 2);
  EXPECT_EQ(box.transientFor, XidOf(MainWindow));
}

// The tick runs in the dialog's nested loop: a counter value that becomes
// pending while the box is open reaches the clock label before it closes.
TEST_F(Demo, TheTickGoesOnWhileAMessageBoxWaits) {
  StartTicks();
  SeenDialog box = IntoDialog([] { Press(MainWindow, TextButton); },
                              [](GtkWidget* dialog) {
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

// The chosen path and Cancel are tested from outside; the dialog changes
// the working directory only while it runs.
TEST_F(Demo, FileBoxLeavesTheWorkingDirectoryAsItWas) {
  char before[1024];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  SeenDialog dialog = IntoDialog([] { Choose(ItemFileBox); }, AnswerCancel);
  EXPECT_EQ(dialog.title, "Datei lesen");
  EXPECT_EQ(FieldText(), "");
  char after[1024];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
}

TEST_F(Demo, SecondWindowOpensTallEnoughAndKeepsItsSelectionWhileHidden) {
  Press(MainWindow, WindowButton);
  ASSERT_TRUE(RunUntil([] { return gtk_widget_get_mapped(WindowHandle[SecondWindow]); }));
  DrainEvents();
  // The X server may report the window's place a moment after the map.
  Window second = XidOf(SecondWindow);
  WindowInfo info;
  RunUntil([&] {
    info = Describe(X, second);
    return info.x == Layout::SecondWindow.x && info.y == Layout::SecondWindow.y;
  });
  EXPECT_EQ(info.x, Layout::SecondWindow.x);
  EXPECT_EQ(info.y, Layout::SecondWindow.y);
  EXPECT_EQ(info.width, Layout::SecondWindow.width);
  // Tall enough for the whole list.
  EXPECT_GE(info.height, Layout::NameList.y + Layout::NameList.height);

  GtkWidget* list = WidgetHandle[SecondWindow][NameList];
  ASSERT_EQ(GridRowCount(list), 2);
  SeenDialog box = IntoDialog([list] { SelectGridRow(list, 1); }, AnswerOk);
  EXPECT_EQ(box.text, "Folgende Spalte wurde gew\xC3\xA4hlt: 1");
  EXPECT_EQ(box.messageType, GTK_MESSAGE_WARNING);
  EXPECT_EQ(box.transientFor, second);

  SendCloseRequest(X, second);
  ASSERT_TRUE(RunUntil([] { return !gtk_widget_get_mapped(WindowHandle[SecondWindow]); }));
  Press(MainWindow, WindowButton);
  ASSERT_TRUE(RunUntil([] { return gtk_widget_get_mapped(WindowHandle[SecondWindow]); }));
  EXPECT_EQ(GridRowCount(list), 2);
  EXPECT_EQ(SelectedGridRow(list), 1);  // the selection stayed
  HideWindow(SecondWindow);
}

}  // namespace

int main(int argc, char** argv) {
  return RunTestProgram(argc, argv, true, [] {
    X = XOpenDisplay(TestDisplayName().c_str());
    StartDemo();  // the menu listing goes to standard output as in the program
  });
}
