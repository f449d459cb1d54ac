// The file selection dialog on real GTK: the returned path for each way of
// answering, the start directory, the working directory restored, and the
// dialog's own events.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"
#include "tests/support/test_program.h"

namespace {

std::string WorkingDirectory() {
  gchar* path = g_get_current_dir();
  std::string result = path;
  g_free(path);
  return result;
}

GtkWidget* OpenFileDialog() { return ShownToplevelOfType(FileDialogType()); }

// Once the dialog is open and ready, runs act on it; act must answer it.
void AnswerWhenOpen(std::function<void(GtkWidget*)> act, int delayMs = 50) {
  RunLater(delayMs, [act] {
    GtkWidget* dialog = OpenFileDialog();
    ASSERT_NE(dialog, nullptr);
    AwaitFileDialog(dialog);
    act(dialog);
  });
}

void Note(bool* answered) { *answered = true; }

// Presses OK.  A dialog that opens a directory confirmed in it instead of
// answering (GTK 3's and 4's) is cancelled once it shows the directory.  OK
// on a file answers without a question (GTK 4's chooser would ask whether
// to replace it): one that asks fails, and is cancelled.
void ConfirmWithOk(GtkWidget* dialog, const std::string& preset) {
  bool answered = false;
  gulong noting = g_signal_connect_swapped(dialog, "response", G_CALLBACK(Note), &answered);
  PressDialogButton(dialog, GTK_RESPONSE_OK);
  if (!FileDialogReturnsDirectories && g_file_test(preset.c_str(), G_FILE_TEST_IS_DIR)) {
    std::string opened = preset.back() == '/' ? preset.substr(0, preset.size() - 1) : preset;
    RunUntil([&] { return answered || FileDialogFolder(dialog) == opened; }, 60000);
    if (!answered) gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  } else if (!RunUntil([&] { return answered; }, 60000)) {
    ADD_FAILURE() << "OK gave no answer for " << preset;
    while (GtkWidget* question = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG))
      compat::DestroyWindow(question);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  }
  g_signal_handler_disconnect(dialog, noting);
}

// <root>/Datei.txt, <root>/Grüße.txt (named in UTF-8), <root>/offen (1777),
// <root>/zu (0755).
class FileDialog : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartTickOnce();
    char name[] = "/tmp/fenster-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root = name;
    for (const char* file : {"Datei.txt", "Gr\303\274\303\237e.txt"})
      ASSERT_TRUE(g_file_set_contents((root + "/" + file).c_str(), "x", 1, nullptr));
    ASSERT_EQ(mkdir((root + "/offen").c_str(), 0700), 0);
    ASSERT_EQ(chmod((root + "/offen").c_str(), 01777), 0);
    ASSERT_EQ(mkdir((root + "/zu").c_str(), 0700), 0);
    ASSERT_EQ(chmod((root + "/zu").c_str(), 0755), 0);
  }
  static void TearDownTestSuite() { ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0); }
  void TearDown() override {
    DrainEvents();
    EXPECT_EQ(OpenFileDialog(), nullptr) << "a dialog was left open";
  }
  const int window = SharedWindow("Hauptfenster", 300, 200);
  static std::string root;
};
std::string FileDialog::root;

TEST_F(FileDialog, ReturnsTheConfirmedPathOrNothing) {
  const std::string latin9Name = "Gr\374\337e.txt";
  enum Answer { Ok, Cancel, Close, TypedOk };
  const struct {
    const char* what;
    std::string preset;  // UTF-8, empty to leave the pattern in the field
    Answer answer;
    std::string expected;
  } cases[] = {
      {"a regular file", root + "/Datei.txt", Ok, root + "/Datei.txt"},
      {"umlauts come back in ISO-8859-15", root + "/Gr\303\274\303\237e.txt", Ok,
       root + "/" + latin9Name},
      {"the pattern still in the field", "", Ok, ""},
      {"a directory writable for all", root + "/offen", Ok, ""},
      {"the same typed with a trailing slash", root + "/offen/", TypedOk,
       FileDialogReturnsDirectories ? root + "/offen/" : ""},
      {"a directory of mode 0755", root + "/zu", Ok,
       FileDialogReturnsDirectories ? root + "/zu" : ""},
      {"the same typed", root + "/zu", TypedOk, FileDialogReturnsDirectories ? root + "/zu" : ""},
      {"cancelled", root + "/Datei.txt", Cancel, ""},
      {"closed by the window manager", root + "/Datei.txt", Close, ""},
  };
  for (const auto& c : cases) {
    std::string before = WorkingDirectory();
    AnswerWhenOpen([&](GtkWidget* dialog) {
      if (c.answer == TypedOk) {
        TypeIntoFileDialog(dialog, c.preset);
      } else if (!c.preset.empty()) {
        ChooseInFileDialog(dialog, c.preset);
      }
      if (c.answer == Ok || c.answer == TypedOk) ConfirmWithOk(dialog, c.preset);
      if (c.answer == Cancel) gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      if (c.answer == Close) SendDeleteEvent(dialog);
    });
    EXPECT_EQ(ChooseFile(window, root, "Datei lesen", "*.txt"), c.expected) << c.what;
    EXPECT_EQ(WorkingDirectory(), before) << c.what;
    EXPECT_EQ(OpenFileDialog(), nullptr) << c.what;
  }
}

// The dialog opens in the start directory, and everything that runs while it
// is open (here the tick) sees that directory.
// In ISO8859 the chosen path comes back with the eight characters in
// ISO-8859-15, so a name that is UTF-8 on disk comes back as one that does
// not exist; in UTF8 the path comes back as it is on disk.
TEST_F(FileDialog, AUtf8NameOnDiskNeedsUtf8Mode) {
  const std::string utf8Path = root + "/Gr\303\274\303\237e.txt";
  for (const char* encoding : {EncodingIso8859, EncodingUtf8}) {
    ASSERT_EQ(SetTextEncoding(encoding), -1);
    RunLater(50, [&] { ASSERT_TRUE(ConfirmFileDialog(utf8Path)); });
    std::string chosen = ChooseFile(window, "", "Datei", "*");
    EXPECT_EQ(FileExists(chosen), encoding == EncodingUtf8 ? -1 : 0) << encoding << ": " << chosen;
  }
  SetTextEncoding(EncodingIso8859);
}

TEST_F(FileDialog, OpensInTheStartDirectory) {
  const std::string here = WorkingDirectory();
  const struct {
    std::string start, expected;
  } cases[] = {{root, root},
               {root + "/zu", root + "/zu"},
               {"", here},
               {"   ", here},
               {root + "/missing", here},
               {" " + root, here},
               {root + std::string(1, '\0') + "/zu", here}};  // not cut to root
  for (const auto& c : cases) {
    std::string seenByTick, seenByDialog, title;
    OnTickHook = [&] { seenByTick = WorkingDirectory(); };
    AnswerWhenOpen(
        [&](GtkWidget* dialog) {
          seenByDialog = FileDialogPath(dialog);
          title = gtk_window_get_title(GTK_WINDOW(dialog));
          gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        },
        250);
    EXPECT_EQ(ChooseFile(window, c.start, "Datei w\xE4hlen", "*.t\xFCt"), "");
    OnTickHook = nullptr;
    EXPECT_EQ(seenByTick, c.expected) << "start '" << c.start << "'";
    EXPECT_EQ(seenByDialog, c.expected + "/*.t\xC3\xBCt") << "start '" << c.start << "'";
    EXPECT_EQ(title, "Datei w\xC3\xA4hlen");
    EXPECT_EQ(WorkingDirectory(), here);
  }
}

// Once a fixed buffer was used, a long working directory was not restored.
TEST_F(FileDialog, RestoresAWorkingDirectoryOfAnyLength) {
  const std::string here = WorkingDirectory();
  ASSERT_EQ(chdir(root.c_str()), 0);
  for (int level = 0; level < 8; ++level) {
    std::string component(200, char('a' + level));
    ASSERT_EQ(mkdir(component.c_str(), 0755), 0);
    ASSERT_EQ(chdir(component.c_str()), 0);
  }
  const std::string deep = WorkingDirectory();
  ASSERT_GT(deep.size(), 1600u);
  AnswerWhenOpen(
      [](GtkWidget* dialog) { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL); });
  ChooseFile(window, root, "Datei lesen", "*.txt");
  EXPECT_EQ(WorkingDirectory(), deep);
  ASSERT_EQ(chdir(here.c_str()), 0);
}

// The dialog's OK button and its destruction raise CLICK events that name no
// window; they leave the variables of the event that opened it cleared.
TEST_F(FileDialog, OwnEventsNameNothingAndClearTheOuterEvent) {
  int outer = AddRawButton(window);
  const struct {
    bool ok;
    size_t nestedClicks;  // OK pressed, then the destruction
    std::string result;
  } cases[] = {{true, 2, root + "/Datei.txt"}, {false, 1, ""}};
  for (const auto& c : cases) {
    RecordedEvents.clear();
    RecordedEvent afterDialog;
    std::string result, nestedDirectory;
    OnEventHook = [&] {
      if (EventWidget != outer) {
        nestedDirectory = WorkingDirectory();
        return;
      }
      AnswerWhenOpen([&](GtkWidget* dialog) {
        ChooseInFileDialog(dialog, root + "/Datei.txt");
        int response = c.ok ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL;
        compat::PressButton(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response));
      });
      result = ChooseFile(EventWindow, root + "/zu", "Datei lesen", "*.txt");
      afterDialog = CurrentEvent();
    };
    compat::PressButton(WidgetHandle[window][outer]);
    EXPECT_EQ(result, c.result);
    ASSERT_EQ(RecordedEvents.size(), 1 + c.nestedClicks);
    EXPECT_EQ(RecordedEvents[0].widget, outer);
    for (size_t i = 1; i < RecordedEvents.size(); ++i) {
      EXPECT_EQ(RecordedEvents[i].name, "CLICK");
      EXPECT_EQ(RecordedEvents[i].window, 0);
      EXPECT_EQ(RecordedEvents[i].widget, 0);
      EXPECT_EQ(RecordedEvents[i].menuItem, 0);
    }
    EXPECT_EQ(nestedDirectory, root + "/zu");
    EXPECT_EQ(afterDialog.name, "");
    EXPECT_EQ(afterDialog.window, 0);
    EXPECT_EQ(afterDialog.widget, 0);
    EXPECT_EQ(afterDialog.active, 0);
  }
}

// Before any window is open the dialog starts GTK itself.
TEST(FirstCall, AFileDialogBeforeAnyWindowStartsGtk) {
  InFreshRun([] {
    RunLater(50, [] {
      GtkWidget* dialog = ShownToplevelOfType(GTK_TYPE_DIALOG);
      ASSERT_NE(dialog, nullptr);
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    });
    // Without a parent, and nothing on stderr (GTK 4 would ask for one).
    std::string chosen = "-";
    EXPECT_EQ(StderrLinesOf([&] { chosen = ChooseFile(0, "", "Zuerst", "*.txt"); }),
              std::vector<std::string>{});
    EXPECT_EQ(chosen, "");
    EXPECT_TRUE(GtkStarted);
  });
}

}  // namespace

namespace {

// The dialog destroyed while it runs, by another X client or through GTK:
// ChooseFile returns as for Cancel, with the working directory restored.
TEST_F(FileDialog, DestroyedUnderItReturnsAsCancelled) {
  const struct {
    const char* what;
    void (*destroy)(GtkWidget* toplevel);
    bool needsX;
  } cases[] = {
      {"by another X client", DestroyFromOutside, true},
      {"through GTK", compat::DestroyWindow, false},
  };
  const std::string here = WorkingDirectory();
  for (const auto& c : cases) {
    if (c.needsX && OnWayland()) continue;
    AnswerWhenOpen([&](GtkWidget* dialog) { c.destroy(dialog); });
    EXPECT_EQ(ChooseFile(window, root, "Datei", "*.txt"), "") << c.what;
    EXPECT_EQ(WorkingDirectory(), here) << c.what;
    DrainEvents();
    EXPECT_EQ(OpenFileDialog(), nullptr) << c.what;
  }
}

}  // namespace

namespace {

// GTK 3's chooser adds the chosen file to the user's recent files, in
// recently-used.xbel of the user's data directory ($XDG_DATA_HOME, else
// ~/.local/share); GTK 2's dialog records nothing, and GTK 4's chooser
// nothing that the layer's own OK button chose.  Where that list cannot
// be written (a read-only home; here the directory would be below a regular
// file), GTK 3 keeps it in a directory of the run's own in the temporary
// directory, removed as the program ends, and nothing complains.  Each case
// runs afresh, where GLib reads the directories' names as GTK starts.
TEST(RecentFiles, GoWhereTheListCanBeWrittenAndNothingComplains) {
  // Made here and found again by the fresh runs, which run this test from
  // its start, in the environment they inherit.
  constexpr char Folder[] = "FENSTER_TEST_RECENT_FOLDER";
  if (!std::getenv(Folder)) {
    char made[] = "/tmp/fenster-recent-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    setenv(Folder, made, 1);
  }
  const std::string folder = std::getenv(Folder);
  for (bool writable : {true, false}) {
    const std::string root = folder + (writable ? "/ja" : "/nein");
    const std::string chosen = root + "/Datei.txt", temporary = root + "/tmp";
    ASSERT_EQ(g_mkdir_with_parents(temporary.c_str(), 0700), 0);
    ASSERT_TRUE(g_file_set_contents(chosen.c_str(), "x", 1, nullptr));
    const std::string dataHome = writable ? root + "/daten" : chosen + "/daten";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("TMPDIR", temporary.c_str(), 1);
    InFreshRun([&] {
      AnswerWhenOpen([&](GtkWidget* dialog) {  // OK pressed, as a user does
        ChooseInFileDialog(dialog, chosen);
        g_signal_emit_by_name(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK),
                              "clicked");
      });
      EXPECT_EQ(ChooseFile(0, root, "Datei", "*.txt"), chosen);
      if (ToolkitMajor != 3) return;  // GTK 2's dialog and the layer's OK on GTK 4 record nothing
      const std::string where = writable ? dataHome : temporary;
      const std::string list = std::string(g_get_user_data_dir()) + "/recently-used.xbel";
      EXPECT_EQ(list.compare(0, where.size(), where), 0) << list;
      gchar* uri = g_filename_to_uri(chosen.c_str(), nullptr, nullptr);
      GtkRecentManager* recent = gtk_recent_manager_get_default();
      EXPECT_TRUE(RunUntil([&] { return gtk_recent_manager_has_item(recent, uri); }));
      g_free(uri);
      EXPECT_TRUE(RunUntil([&] { return g_file_test(list.c_str(), G_FILE_TEST_EXISTS); }));
    });
    unsetenv("XDG_DATA_HOME");
    unsetenv("TMPDIR");
    const std::string userList = dataHome + "/recently-used.xbel";
    EXPECT_EQ(g_file_test(userList.c_str(), G_FILE_TEST_EXISTS), writable && ToolkitMajor == 3);
    EXPECT_EQ(rmdir(temporary.c_str()), 0) << "the run's own directory is left in " << temporary;
  }
  unsetenv(Folder);
  ASSERT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}

}  // namespace
