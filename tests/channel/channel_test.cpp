// The driver channel in a program on real GTK, with the test as the kit at
// the other end of the socket pair: how the layer takes the descriptor,
// what it refuses, and what its requests read and answer.  Input through
// the display server is the kit's, tested with the examples.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <glib/gstdio.h>

#include <cstdlib>
#include <set>

#include "gui/accessible/accessible.h"
#include "gui/channel/channel.h"
#include "tests/support/gui_harness.h"
#include "tests/support/refusals.h"
#include "tests/support/test_program.h"

namespace {

constexpr char Variable[] = "FENSTER_DRIVE_FD";

// The channel reads the accessible names' trees, as the top of the layer
// lends them as the main loop starts.
void StartChannel() {
  StartDriverChannel({AccessibilityLoaded, AccessibilityHint, AccessibleTreeText, LayerNamesOf});
}

// The layer's channel with the test at the kit's end, for one test.
class Channel : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends_), 0);
    fcntl(ends_[0], F_SETFL, O_NONBLOCK);
    setenv(Variable, std::to_string(ends_[1]).c_str(), 1);
    StartChannel();
    ASSERT_TRUE(DriverChannelOpen());
  }
  void TearDown() override {
    close(ends_[0]);  // the kit goes: the layer closes its end and goes on
    EXPECT_TRUE(RunUntil([] { return !DriverChannelOpen(); }));
  }

  // Sends the bytes; the next reply line, waited for while GTK's loop runs.
  std::string Ask(const std::string& bytes, int timeoutMs = 5000) {
    EXPECT_EQ(send(ends_[0], bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    std::string line;
    bool got = RunUntil(
        [&] {
          char c;
          while (recv(ends_[0], &c, 1, 0) == 1) {
            if (c == '\n') return true;
            line += c;
          }
          return false;
        },
        timeoutMs);
    EXPECT_TRUE(got) << "no reply to " << bytes;
    return line;
  }
  std::string Request(const std::string& line, int timeoutMs = 5000) {
    return Ask(line + "\n", timeoutMs);
  }

  int ends_[2] = {-1, -1};
};

TEST_F(Channel, TakesItsDescriptorCloseOnExecAndRemovesTheVariable) {
  EXPECT_EQ(std::getenv(Variable), nullptr);
  EXPECT_TRUE(fcntl(ends_[1], F_GETFD) & FD_CLOEXEC);
  EXPECT_EQ(Request("settle"), "ok");
}

// Anything but a Unix stream socket above the standard three is refused,
// left open as it was, and the variable goes all the same.
TEST(ChannelRefused, ForADescriptorThatIsNoUnixStreamSocket) {
  int pipeEnds[2], datagrams[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, datagrams), 0);
  int internet = socket(AF_INET, SOCK_STREAM, 0);
  int closed = dup(pipeEnds[0]);
  close(closed);
  for (std::string value :
       {std::string(""), std::string("abc"), std::string("1"), std::string("2"), std::string("-4"),
        std::string("4x"), std::string("99999999999"), std::to_string(pipeEnds[0]),
        std::to_string(datagrams[0]), std::to_string(internet), std::to_string(closed)}) {
    setenv(Variable, value.c_str(), 1);
    std::vector<std::string> lines = StderrLinesOf(StartChannel);
    EXPECT_EQ(lines, std::vector<std::string>{RefusalLine(
                         "RunMainLoop", std::string(Variable) + "=" + value +
                                            " names no Unix stream socket: no driver channel")});
    EXPECT_FALSE(DriverChannelOpen()) << value;
    EXPECT_EQ(std::getenv(Variable), nullptr) << value;
  }
  EXPECT_EQ(fcntl(pipeEnds[0], F_GETFD), 0);  // still open, untouched
  for (int fd : {pipeEnds[0], pipeEnds[1], datagrams[0], datagrams[1], internet}) close(fd);
}

TEST(ChannelRefused, WithoutTheVariableThereIsNone) {
  unsetenv(Variable);
  StartChannel();
  EXPECT_FALSE(DriverChannelOpen());
}

// Malformed, unknown and out-of-range requests each get one error reply and
// change nothing; the channel goes on serving.
TEST_F(Channel, RefusesHostileRequestsAndChangesNothing) {
  int window = SharedWindow("Kanal");
  int label = AddLabel(window, 0, 0, 80, 20, "Zeit");
  ASSERT_TRUE(ShowOnScreen(window));
  std::string w = std::to_string(window);
  LayerSnapshot before;
  const std::string lines[] = {
      "",
      "bogus",
      "click " + w + " 1",  // the kit's own request
      "value",
      "value " + w,
      "value " + w + " x",
      "value -1 1",
      "value " + w + " 0",
      "value " + w + " " + std::to_string(label + 1),
      "value " + w + " 201",
      "value 51 1",
      "value 999999999 999999999",
      "value 99999999999 1",
      "caption 0 0",
      std::string("value 1\0 1", 10),
      "type 1 1 \\x",
      "answer-box 0",
      "answer-box 5",
      "screenshot " + w + " relative.png",
      "point " + w + " 0",
      "point-row " + w + " " + std::to_string(label) + " 0",
      "point-option " + w + " " + std::to_string(label) + " 0",
      "point-entry " + w + " 1",
      "focus " + w + " " + std::to_string(label),  // a label takes no focus
      "window 0",
      "accessible 0",
      std::string(70000, 'x'),
  };
  for (const std::string& line : lines) {
    std::string reply = Request(line);
    EXPECT_EQ(reply.compare(0, 6, "error "), 0)
        << line.substr(0, 40) << " -> " << reply.substr(0, 80);
    EXPECT_EQ(reply.find('\n'), std::string::npos);
  }
  // An overlong line in pieces is refused once, then the next one is served.
  std::string piece(40000, 'y');
  ASSERT_EQ(send(ends_[0], piece.data(), piece.size(), MSG_NOSIGNAL), ssize_t(piece.size()));
  EXPECT_EQ(Ask(piece + piece + "\ncaption " + w + " 0\n"),
            "error request longer than 65536 bytes");
  EXPECT_EQ(Ask(""), "ok Kanal");
  EXPECT_TRUE(before.Unchanged());
  EXPECT_EQ(Request("shown " + w + " " + std::to_string(label)), "ok 1");
  HideAndSettle(window);
}

// A test's request that the kit performs itself reaches the program only as
// the requests the kit sends for it.
TEST_F(Channel, RefusesTheKitsOwnRequests) {
  int window = SharedWindow("Kanal");
  int label = AddLabel(window, 0, 0, 80, 20, "Zeit");
  ASSERT_TRUE(ShowOnScreen(window));
  std::string w = std::to_string(window), i = w + " " + std::to_string(label);
  LayerSnapshot before;
  const std::string kitsOwn[] = {"click " + i,       "type " + i + " Anna", "key " + i + " Return",
                                 "menu " + w + " 1", "option " + i + " 0",  "row " + i + " 0",
                                 "check " + i,       "close " + w,          "wait-line 1 x",
                                 "wait-exit 1"};
  for (const std::string& line : kitsOwn)
    EXPECT_EQ(Request(line), "error " + line.substr(0, line.find(' ')) +
                                 " is the kit's own request, not the program's");
  EXPECT_TRUE(before.Unchanged());
  EXPECT_TRUE(gtk_widget_get_visible(WindowHandle[window]));  // close did not reach it
  HideAndSettle(window);
}

TEST_F(Channel, ReadsValuesCaptionsAndWhatIsShown) {
  int window = SharedWindow("Kanal");
  int label = AddLabel(window, 0, 0, 80, 20,
                       "Dr\xFC"
                       "ck");
  int button = AddButton(window, 0, 30, 80, 30, "_M\xFCller", "", NoPicture);
  int box = AddCheckBox(window, 0, 70, 80, 20, "1", "H\xE4kchen");
  int frame = AddBorderBox(window, 0, 100, 80, 40, "Rahmen \xA4");
  int field = AddTextField(window, 0, 150, 80, 25, 0, "zwei");
  int block = AddTextBlock(window, 100, 0, 80, 60, "eins\nzwei\\drei");
  std::string w = std::to_string(window) + " ";
  EXPECT_EQ(Request("shown " + w + std::to_string(label)), "ok 0");  // not shown yet
  ASSERT_TRUE(ShowOnScreen(window));
  const struct {
    std::string request, reply;
  } cases[] = {
      {"caption " + w + std::to_string(label),
       "ok Dr\xFC"
       "ck"},
      {"caption " + w + std::to_string(button), "ok M\xFCller"},  // as shown: no underscore
      {"caption " + w + std::to_string(box), "ok H\xE4kchen"},
      {"caption " + w + std::to_string(frame), "ok Rahmen \xA4"},
      {"caption " + w + "0", "ok Kanal"},
      {"caption " + w + std::to_string(field),
       "error widget " + std::to_string(field) + " shows no caption"},
      {"value " + w + std::to_string(field), "ok zwei"},
      {"value " + w + std::to_string(box), "ok 1"},
      {"value " + w + std::to_string(block), "ok eins\\nzwei\\\\drei"},
      {"value " + w + std::to_string(label), "ok"},
      {"shown " + w + std::to_string(label), "ok 1"},
      {"shown " + w + "0", "ok 1"},
      {"utf8 M\xFCller", "ok M\xC3\xBCller"},
      {"input-path", OnWayland() ? "ok wayland" : "ok x11"},
  };
  for (const auto& c : cases) EXPECT_EQ(Request(c.request), c.reply) << c.request;
  // GTK 2 has an accessibility implementation only with GAIL, which this
  // program runs without; GTK 3's is its own.
  std::string tree = Request("accessible " + w.substr(0, w.size() - 1));
  if (GTK_MAJOR_VERSION == 2)
    EXPECT_EQ(tree,
              "error no accessibility implementation is loaded: start the program with "
              "GTK_MODULES=gail");
  else
    EXPECT_EQ(tree.substr(0, tree.find(" [")), "ok frame \"Kanal\" \"\"") << tree;
  HideAndSettle(window);
  EXPECT_EQ(Request("shown " + w + "0"), "ok 0");
}

// A dialog that does not close while the watchdog lives fails the test
// instead of holding it.  The bound is generous (GTK 3's file chooser,
// built with the sanitizers, takes seconds to open), and ends with the case:
// a watchdog left running would close the next case's dialog.
class DialogWatchdog {
 public:
  DialogWatchdog() : source_(g_timeout_add(30000, CloseDialog, nullptr)) {}
  ~DialogWatchdog() { g_source_remove(source_); }
  DialogWatchdog(const DialogWatchdog&) = delete;
  DialogWatchdog& operator=(const DialogWatchdog&) = delete;

 private:
  static gboolean CloseDialog(gpointer) {
    if (GtkWidget* dialog = ShownToplevelOfType(GTK_TYPE_DIALOG)) {
      ADD_FAILURE() << "the dialog was not answered";
      SendDeleteEvent(dialog);
    }
    return TRUE;  // until the case ends
  }
  guint source_;
};

TEST_F(Channel, AnswersTheNextMessageBoxAndKeepsWhatItShowed) {
  int window = SharedWindow("Kanal");
  EXPECT_EQ(Request("box-title"), "error no message box was shown");
  const struct {
    int buttons, answer, result;
  } cases[] = {
      {ButtonsYesNo, ResultYes, ResultYes},       {ButtonsYesNo, ResultNo, ResultNo},
      {ButtonsOkCancel, ResultOk, ResultOk},      {ButtonsOkCancel, ResultCancel, ResultCancel},
      {ButtonsClose, ResultCancel, ResultCancel}, {ButtonsNone, ResultCancel, ResultCancel},
      {ButtonsOk, ResultYes, ResultCancel},  // no such button: closed, and the settle says so
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Request("answer-box " + std::to_string(c.answer)), "ok");
    DialogWatchdog watchdog;
    EXPECT_EQ(ShowMessageBox(window, MessageQuestion, c.buttons, "Fr\xE4ge", "100 % sicher?\nJa."),
              c.result)
        << c.buttons << " " << c.answer;
  }
  // The kit's settle after the input that opened the box tells it, once.
  EXPECT_EQ(Request("settle"),
            "error the message box \"Fr\xE4ge\" shows no button for 4 (Yes); it takes 1 (OK) or 3 "
            "(Cancel): closed instead");
  EXPECT_EQ(Request("settle"), "ok");
  EXPECT_EQ(Request("box-title"), "ok Fr\xE4ge");
  EXPECT_EQ(Request("box-text"), "ok 100 % sicher?\\nJa.");
}

// In a folder of its own: GTK 3's chooser lists and sorts the folder it
// opens in, which in /tmp may hold thousands of names.
TEST_F(Channel, AnswersTheNextFileDialogWithAPathOrCancel) {
  gchar* made = g_dir_make_tmp("fenster-channel-XXXXXX", nullptr);
  ASSERT_NE(made, nullptr);
  const std::string folder = made;
  g_free(made);
  const std::string path = folder +
                           "/Gr\xFC\xDF"
                           "e.txt";
  EXPECT_EQ(Request("answer-file " + path), "ok");
  {
    DialogWatchdog watchdog;
    EXPECT_EQ(ChooseFile(0, folder, "Datei", "*.txt"), path);
  }
  EXPECT_EQ(Request("answer-file"), "ok");
  {
    DialogWatchdog watchdog;
    EXPECT_EQ(ChooseFile(0, folder, "Datei", "*.txt"), "");
  }
  g_rmdir(folder.c_str());
}

// ---- Widgets by name ------------------------------------------------------------------

// A widget by its caption (a mnemonic's mark or not), by the name the
// program gave it, by the label that names it (the label gives way to the
// widget it names, with or without its ":"); a menu-bar item by its text.
// An unknown or ambiguous name lists the candidates, and a request with a
// name acts on the widget it finds.
TEST_F(Channel, FindsWidgetsAndEntriesByName) {
  int window = OpenWindow(0, 0, 400, 200, "Namen");
  int label = AddLabel(window, 0, 30, 60, 25, "Betrag:");
  int field = AddTextField(window, 70, 30, 100, 25, 0, "12,50");
  int button = AddButton(window, 0, 60, 100, 30, "_Umrechnen", "", NoPicture);
  int ok1 = AddButton(window, 110, 60, 60, 30, "OK", "", NoPicture);
  int ok2 = AddButton(window, 180, 60, 60, 30, "OK", "", NoPicture);
  int other = AddTextField(window, 70, 100, 100, 25, 0, "x");
  SetAccessibleName(window, other, "W\xE4hrung");  // in the program's encoding
  AddMenuBar(window, 0, 0, 400, 25,
             {"Datei",
              " \xD6"
              "ffnen",
              " Schlie\xDF"
              "en"});
  ASSERT_TRUE(ShowOnScreen(window));
  std::string w = std::to_string(window);
  auto number = [](int n) { return "ok " + std::to_string(n); };
  const struct {
    std::string request, reply;
  } cases[] = {
      {"find " + w + " Umrechnen", number(button)},
      {"find " + w + " _Umrechnen", number(button)},
      {"find " + w + " Betrag:", number(field)},  // not the label that names it
      {"find " + w + " Betrag", number(field)},
      {"find " + w + " W\xE4hrung", number(other)},
      {"find " + w + " OK", "error \"OK\" names 2 widgets of window " + w + ": " +
                                std::to_string(ok1) + " (BUTTON \"OK\"), " + std::to_string(ok2) +
                                " (BUTTON \"OK\"); give its number"},
      {"find " + w + " Nichts",
       "error window " + w + " has no widget named \"Nichts\"; its widgets: " +
           std::to_string(label) + " (LABEL \"Betrag:\"), " + std::to_string(field) +
           " (TEXT \"Betrag:\"), " + std::to_string(button) + " (BUTTON \"Umrechnen\"), " +
           std::to_string(ok1) + " (BUTTON \"OK\"), " + std::to_string(ok2) + " (BUTTON \"OK\"), " +
           std::to_string(other) + " (TEXT \"W\xE4hrung\")"},
      {"find-entry " + w +
           " Schlie\xDF"
           "en",
       "ok 3"},
      {"find-entry " + w + " Datei", "ok 1"},  // a header, which menu refuses
      {"find-entry " + w + " Hilfe",
       "error window " + w +
           " has no menu-bar entry named \"Hilfe\"; its menu-bar entries: "
           "1 (\"Datei\"), 2 (\"\xD6"
           "ffnen\"), 3 (\"Schlie\xDF"
           "en\")"},
      {"value " + w + " \"Betrag\"", "ok 12,50"},
      {"caption " + w + " \"Umrechnen\"", "ok Umrechnen"},
      {"value " + w + " \"OK\"", "error \"OK\" names 2 widgets of window " + w + ": " +
                                     std::to_string(ok1) + " (BUTTON \"OK\"), " +
                                     std::to_string(ok2) + " (BUTTON \"OK\"); give its number"},
      {"point-entry " + w + " \"Datei\"", "error point-entry takes no name in place of number 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Request(c.request), c.reply) << c.request;
  HideAndSettle(window);
}

// ---- Replies that tell the cause ---------------------------------------------------------

// A window that a modal window blocks takes no input: GTK would not give it
// any, so every request for input to it is refused with the cause.  Once
// the modal window is gone it takes input again.
TEST_F(Channel, RefusesInputThatAModalWindowBlocks) {
  int window = SharedWindow("Hinten");
  int field = AddTextField(window, 0, 0, 100, 25, 0, "eins");
  int modal = SharedWindow("Vorne", 200, 100);
  SetWindowModal(modal);
  ASSERT_TRUE(ShowOnScreen(window));
  ASSERT_TRUE(ShowOnScreen(modal));
  std::string w = std::to_string(window), i = w + " " + std::to_string(field);
  std::string blocked = "error window " + w + " is blocked by window " + std::to_string(modal) +
                        " \"Vorne\", which is modal";
  for (const std::string& line :
       {"point " + i, "point-row " + i + " 0", "point-header " + w + " 1", "focus " + i,
        "focus-text " + i, "focus " + w + " 0", "window " + w, "surface " + w})
    EXPECT_EQ(Request(line), blocked) << line;
  EXPECT_EQ(Request("value " + i), "ok eins");  // reading is no input
  EXPECT_EQ(Request("focus " + std::to_string(modal) + " 0"), "ok");
  HideAndSettle(modal);
  EXPECT_EQ(Request("point " + i).compare(0, 3, "ok "), 0);
  HideAndSettle(window);
}

// Typed text reaches only a widget that takes it: a text field, a text
// block, a combo box's field; a button or a read-only field refuses it, a
// label takes no focus at all, a disabled widget none either.
TEST_F(Channel, TypesOnlyIntoWhatTakesText) {
  int window = SharedWindow("Tippen");
  int field = AddTextField(window, 0, 0, 100, 25, 0, "eins");
  int block = AddTextBlock(window, 0, 30, 100, 60, "zwei");
  int combo = AddComboBox(window, 0, 100, 100, 25, {"drei"});
  int button = AddButton(window, 110, 0, 80, 30, "Knopf", "", NoPicture);
  int fixed = AddTextField(window, 110, 40, 80, 25, 0, "fest");
  WidgetProps[window][fixed].Editable = 0;
  ApplyWidgetProps(window, fixed);
  int label = AddLabel(window, 110, 80, 80, 25, "Etikett");
  int off = AddTextField(window, 110, 110, 80, 25, 0, "aus");
  DisableWidget(window, off);
  ASSERT_TRUE(ShowOnScreen(window));
  std::string w = std::to_string(window) + " ";
  auto n = [](int widget) { return std::to_string(widget); };
  const struct {
    int widget;
    std::string reply;
  } cases[] = {
      {field, "ok"},
      {block, "ok"},
      {combo, "ok"},
      {button, "error widget " + n(button) + " of window " + n(window) +
                   " is a BUTTON, which takes no text"},
      {fixed,
       "error widget " + n(fixed) + " of window " + n(window) + " is a TEXT and is read-only"},
      {label, "error widget " + n(label) + " takes no keyboard focus"},
      {off, "error widget " + n(off) + " is disabled"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Request("focus-text " + w + n(c.widget)), c.reply) << c.widget;
  EXPECT_EQ(Request("focus " + w + n(button)), "ok");  // keys go to a button all the same
  EXPECT_EQ(Request("focus-text " + w + "0"),
            "error the widget with the focus, which takes no text");
  HideAndSettle(window);
}

// A request that waits for the program and runs out of time replies with
// the cause.  GTK 3 waits for the pointer, which no device moves here into
// the window (GTK 2 on X never waits: XTest's pointer is where it was sent).
TEST_F(Channel, AWaitThatRunsOutRepliesWithItsCause) {
  if (GTK_MAJOR_VERSION == 2) GTEST_SKIP() << "GTK 2 never waits for the pointer";
  int window = SharedWindow("Zeiger", 100, 60);
  int label = AddLabel(window, 0, 0, 100, 25, "Ziel");
  ASSERT_TRUE(ShowOnScreen(window));
  std::string i = std::to_string(window) + " " + std::to_string(label);
  ASSERT_EQ(Request("point " + i).compare(0, 3, "ok "), 0);
  EXPECT_EQ(Request("hover", 10000), "error the pointer did not reach the window within 5000 ms");
  HideAndSettle(window);
}

// ---- Waiting for a condition ------------------------------------------------------------

gboolean SetCaptionLater(gpointer label) {
  SetWidgetValue(SharedWindow("Warten"), GPOINTER_TO_INT(label), "nachher");
  return FALSE;
}

gboolean ShowLater(gpointer label) {
  ShowWidget(SharedWindow("Warten"), GPOINTER_TO_INT(label));
  return FALSE;
}

// A wait replies as soon as its condition holds, and when its time runs out
// with what there was instead.
TEST_F(Channel, WaitsForACaptionAValueAndWhatIsShown) {
  int window = SharedWindow("Warten");
  int label = AddLabel(window, 0, 0, 100, 25, "vorher");
  int field = AddTextField(window, 0, 30, 100, 25, 0, "zwei");
  int hidden = AddLabel(window, 0, 60, 100, 25, "versteckt");
  HideWidget(window, hidden);
  ASSERT_TRUE(ShowOnScreen(window));
  std::string w = std::to_string(window) + " ", l = w + std::to_string(label) + " ";
  std::string f = w + std::to_string(field) + " ", h = w + std::to_string(hidden) + " ";
  g_timeout_add(30, SetCaptionLater, GINT_TO_POINTER(label));
  EXPECT_EQ(Request("wait-caption " + l + "5000 nachher"), "ok");
  g_timeout_add(30, ShowLater, GINT_TO_POINTER(hidden));
  EXPECT_EQ(Request("wait-shown " + h + "5000 1"), "ok");
  const struct {
    std::string request, reply;
  } cases[] = {
      {"wait-caption " + l + "50 anders",
       "error after 50 ms widget " + std::to_string(label) + " shows \"nachher\", not \"anders\""},
      {"wait-caption " + f + "50 x",
       "error after 50 ms widget " + std::to_string(field) + " shows no caption"},
      {"wait-value " + f + "50 drei",
       "error after 50 ms widget " + std::to_string(field) + " holds \"zwei\", not \"drei\""},
      {"wait-value " + f + "50 zwei", "ok"},
      {"wait-shown " + h + "50 0",
       "error after 50 ms widget " + std::to_string(hidden) + " is still shown"},
      {"wait-shown " + w + "0 50 0",
       "error after 50 ms window " + std::to_string(window) + " is still shown"},
      {"wait-shown " + w + "0 50 2", "error wait-shown takes 1 (shown) or 0 (not shown)"},
      {"wait-caption 0 1 50 x", "error after 50 ms window 0 is not open"},
      {"wait-caption " + w + "201 50 x",
       "error after 50 ms window " + std::to_string(window) + " has no widget 201"},
  };
  for (const auto& c : cases) EXPECT_EQ(Request(c.request), c.reply) << c.request;
  HideAndSettle(window);
  EXPECT_EQ(Request("wait-shown " + w + "0 5000 0"), "ok");
}

TEST_F(Channel, SavesAWindowAsPng) {
  int window = SharedWindow("Kanal");
  ASSERT_TRUE(ShowOnScreen(window));
  std::string file =
      std::string(g_get_tmp_dir()) + "/fenster-channel-" + std::to_string(getpid()) + ".png";
  EXPECT_EQ(Request("screenshot " + std::to_string(window) + " " + file), "ok");
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
  ASSERT_NE(picture, nullptr);
  GtkAllocation frame;
  gtk_widget_get_allocation(WindowHandle[window], &frame);
  EXPECT_EQ(gdk_pixbuf_get_width(picture), frame.width);
  g_object_unref(picture);
  unlink(file.c_str());
  EXPECT_EQ(Request("screenshot " + std::to_string(window) + " /nonexistent/x.png")
                .compare(0, 6, "error "),
            0);
  HideAndSettle(window);
}

// The number of colours of a PNG file.
size_t ColoursOf(const std::string& file) {
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
  if (!picture) return 0;
  std::set<uint32_t> colours;
  int channels = gdk_pixbuf_get_n_channels(picture), stride = gdk_pixbuf_get_rowstride(picture);
  const guchar* pixels = gdk_pixbuf_get_pixels(picture);
  for (int y = 0; y < gdk_pixbuf_get_height(picture); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(picture); ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      colours.insert(uint32_t(p[0]) << 16 | p[1] << 8 | p[2]);
    }
  g_object_unref(picture);
  return colours.size();
}

// Right after a change that lays the window out anew (a label's longer
// text), the picture shows it: GTK 3 draws it in its next frame, which the
// screenshot waits for, and a window drawn before would be blank.
TEST_F(Channel, SavesWhatTheWindowShowsRightAfterAChange) {
  int window = SharedWindow("Bild");
  int label = AddLabel(window, 0, 0, 300, 25, "kurz");
  ASSERT_TRUE(ShowOnScreen(window));
  std::string file =
      std::string(g_get_tmp_dir()) + "/fenster-channel-" + std::to_string(getpid()) + "-after.png";
  SetWidgetValue(window, label, "ein viel l\xE4ngerer Text, der neu gesetzt wird");
  EXPECT_EQ(Request("screenshot " + std::to_string(window) + " " + file), "ok");
  EXPECT_GT(ColoursOf(file), 10u);  // text is drawn in many shades
  unlink(file.c_str());
  HideAndSettle(window);
}

// A window against its picture made before: the same, or the share that
// differs and a picture of where (red where it differs), also for a
// tolerance; another size, another file, a tolerance past 100 are refused.
TEST_F(Channel, ComparesAWindowWithAPictureMadeBefore) {
  int window = SharedWindow("Vergleich", 300, 100);
  int label = AddLabel(window, 10, 10, 200, 25, "vorher");
  ASSERT_TRUE(ShowOnScreen(window));
  std::string w = std::to_string(window);
  std::string base = std::string(g_get_tmp_dir()) + "/fenster-channel-" + std::to_string(getpid());
  std::string file = base + ".png", difference = base + ".diff.png";
  ASSERT_EQ(Request("screenshot " + w + " " + file), "ok");
  EXPECT_EQ(Request("expect-picture " + w + " " + file), "ok");
  SetWidgetValue(window, label, "nachher");
  std::string reply = Request("expect-picture " + w + " " + file);
  std::string share = "error window " + w + ": ";
  ASSERT_EQ(reply.compare(0, share.size(), share), 0) << reply;
  EXPECT_GT(std::atof(reply.c_str() + share.size()), 0) << reply;
  EXPECT_NE(reply.find(" % of the pixels differ from " + file + " ("), std::string::npos) << reply;
  EXPECT_NE(reply.find(", tolerance 0.00 %); where: " + difference), std::string::npos) << reply;
  GdkPixbuf* where = gdk_pixbuf_new_from_file(difference.c_str(), nullptr);
  ASSERT_NE(where, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(where), 300);
  g_object_unref(where);
  EXPECT_EQ(Request("expect-picture " + w + " " + file + " 100"), "ok");
  EXPECT_EQ(Request("expect-picture " + w + " " + file + " 101"),
            "error expect-picture takes a tolerance from 0 to 100 (per cent of the pixels)");
  std::string unread = "error window " + w + ": cannot read " + base + ".none.png: ";
  EXPECT_EQ(
      Request("expect-picture " + w + " " + base + ".none.png").compare(0, unread.size(), unread),
      0);
  GdkPixbuf* small = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 10, 10);
  ASSERT_TRUE(gdk_pixbuf_save(small, difference.c_str(), "png", nullptr, nullptr));
  g_object_unref(small);
  EXPECT_EQ(Request("expect-picture " + w + " " + difference),
            "error window " + w + ": the window is 300 x 100 pixels, " + difference + " 10 x 10");
  unlink(file.c_str());
  unlink(difference.c_str());
  HideAndSettle(window);
}

}  // namespace
