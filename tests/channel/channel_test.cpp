// The driver channel in a program on real GTK, with the test as the kit at
// the other end of the socket pair: how the layer takes the descriptor,
// what it refuses, and what its requests read and answer.  Input through
// the display server is the kit's, tested with the examples.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <glib/gstdio.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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
  StartDriverChannel(
      {AccessibleTreeReadable, AccessibilityHint, AccessibleTreeText, LayerNamesOf});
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
    return NextReply(timeoutMs, bytes);
  }
  std::string Request(const std::string& line, int timeoutMs = 5000) {
    return Ask(line + "\n", timeoutMs);
  }
  std::string NextReply(int timeoutMs = 5000, const std::string& to = "") {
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
    EXPECT_TRUE(got) << "no reply to " << to.substr(0, 80);
    return line;
  }
  // Reads until count reply lines have come (bounded); the last of them.
  std::string ReadReplies(size_t count) {
    std::string last, line;
    size_t lines = 0;
    char block[65536];
    bool got = RunUntil(
        [&] {
          for (ssize_t n; lines < count && (n = recv(ends_[0], block, sizeof block, 0)) > 0;)
            for (const char* c = block; c < block + n; ++c) {
              if (*c != '\n') {
                line += *c;
                continue;
              }
              ++lines;
              last.swap(line);
              line.clear();
            }
          return lines >= count;
        },
        30000);
    EXPECT_TRUE(got) << lines << " of " << count << " replies";
    return last;
  }

  // Sends the line count times, as the socket takes it, while GTK's loop
  // runs; stops early once the layer has read nothing for 50 turns of the
  // loop.  The number of lines sent whole.
  size_t Push(const std::string& line, size_t count) {
    std::string chunk;  // whole lines, some 64 KiB of them
    while (chunk.size() < 65536) chunk += line + "\n";
    const size_t total = count * (line.size() + 1);
    size_t sent = 0;
    for (int stalled = 0; sent < total && stalled < 50;) {
      size_t at = sent % chunk.size(), size = std::min(chunk.size() - at, total - sent);
      ssize_t n = send(ends_[0], chunk.data() + at, size, MSG_NOSIGNAL);
      if (n > 0) {
        sent += size_t(n);
        stalled = 0;
        continue;
      }
      int unread = 0, after = 0;
      ioctl(ends_[0], SIOCOUTQ, &unread);
      g_main_context_iteration(nullptr, FALSE);
      ioctl(ends_[0], SIOCOUTQ, &after);
      stalled = after < unread ? 0 : stalled + 1;
    }
    return sent / (line.size() + 1);
  }

  int ends_[2] = {-1, -1};
};

TEST_F(Channel, TakesItsDescriptorCloseOnExecAndRemovesTheVariable) {
  EXPECT_EQ(std::getenv(Variable), nullptr);
  EXPECT_TRUE(fcntl(ends_[1], F_GETFD) & FD_CLOEXEC);
  EXPECT_EQ(Request("settle"), "ok");
}

// Sockets of the program's that are no end of a socket pair: a listening
// one bound to a path, an unbound one, and both ends of a connection to it.
struct OtherSockets {
  OtherSockets() {
    sockaddr_un address = Address();
    listening = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listening, 1), 0);
    unbound = socket(AF_UNIX, SOCK_STREAM, 0);
    client = Connect();
    accepted = accept(listening, nullptr, nullptr);
  }
  ~OtherSockets() {
    for (int end : {listening, unbound, client, accepted}) close(end);
    unlink(path.c_str());
  }
  // A new connection to the listening one; -1 where it takes none.
  int Connect() const {
    sockaddr_un address = Address();
    int connected = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(connected, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
      return connected;
    close(connected);
    return -1;
  }
  sockaddr_un Address() const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
  }
  const std::string path =
      std::string(g_get_tmp_dir()) + "/fenster-channel-" + std::to_string(getpid());
  int listening, unbound, client, accepted;
};

// Only one end of a socket pair above the standard three is taken: anything
// else is refused with the variable's value quoted, left open as it was (the
// display server's connection goes on working), and the variable goes all
// the same.
TEST(ChannelRefused, AnythingButOneEndOfASocketPair) {
  int window = SharedWindow("Kanal");  // GTK's connection to the display server
  int pipeEnds[2], datagrams[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, datagrams), 0);
  int internet = socket(AF_INET, SOCK_STREAM, 0);
  OtherSockets others;
  int closed = dup(pipeEnds[0]);  // the last one opened: nothing takes its number again
  close(closed);
  const std::string noSocket = " names no Unix stream socket: no driver channel";
  const std::string noPair =
      " names a socket with an address or without a peer, not one end of a socket pair: no "
      "driver channel";
  struct Case {
    std::string value, reason, quoted;  // quoted: the value as the line quotes it
  };
  auto plain = [](const std::string& value, const std::string& reason) {
    return Case{value, reason, "\"" + value + "\""};
  };
  auto fd = [&](int n, const std::string& reason) { return plain(std::to_string(n), reason); };
  const Case cases[] = {
      plain("", noSocket),
      plain("abc", noSocket),
      plain("1", noSocket),
      plain("2", noSocket),
      plain("-4", noSocket),
      plain("4x", noSocket),
      plain("99999999999", noSocket),
      {std::string(100000, '7'), noSocket, "\"" + std::string(40, '7') + "\"..."},
      {"7\nfenster-gui: SetWidgetValue: forged line\x1b[31m", noSocket,
       "\"7\\x0Afenster-gui: SetWidgetValue: forged li\"..."},
      fd(pipeEnds[0], noSocket),
      fd(datagrams[0], noSocket),
      fd(internet, noSocket),
      fd(closed, noSocket),
      fd(DisplayConnectionDescriptor(), noPair),
      fd(others.listening, noPair),
      fd(others.unbound, noPair),
      fd(others.client, noPair),
      fd(others.accepted, noPair),
  };
  for (const auto& c : cases) {
    setenv(Variable, c.value.c_str(), 1);
    std::vector<std::string> lines = StderrLinesOf(StartChannel);
    EXPECT_EQ(lines, std::vector<std::string>{RefusalLine(
                         "RunMainLoop", std::string(Variable) + "=" + c.quoted + c.reason)});
    EXPECT_FALSE(DriverChannelOpen()) << c.quoted;
    EXPECT_EQ(std::getenv(Variable), nullptr) << c.quoted;
  }
  for (int untouched : {pipeEnds[0], others.listening, others.client, others.accepted})
    EXPECT_EQ(fcntl(untouched, F_GETFD), 0) << untouched;
  // The listening socket still takes a connection, and the display answers.
  int again = others.Connect();
  EXPECT_GE(again, 0);
  close(again);
  EXPECT_TRUE(ShowOnScreen(window));
  HideAndSettle(window);
  for (int end : {pipeEnds[0], pipeEnds[1], datagrams[0], datagrams[1], internet}) close(end);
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

// A kit that shuts its end for writing gets a reply to every request it
// sent before (a waiting one among them), then the end of the channel; bytes
// after the last line feed end no request.
TEST_F(Channel, AnswersWhatWasAskedBeforeTheKitShutItsEnd) {
  int window = SharedWindow("Kanal");
  int field = AddTextField(window, 0, 0, 80, 25, 0, "eins");
  std::string w = std::to_string(window), i = w + " " + std::to_string(field);
  std::string asked = "value " + i + "\nsettle\nvalue " + i + "\ncaption " + w + " 0\nshown " + w;
  ASSERT_EQ(send(ends_[0], asked.data(), asked.size(), MSG_NOSIGNAL), ssize_t(asked.size()));
  ASSERT_EQ(shutdown(ends_[0], SHUT_WR), 0);
  std::string replies;
  EXPECT_TRUE(RunUntil([&] {
    char block[4096];
    ssize_t n;
    while ((n = recv(ends_[0], block, sizeof block, 0)) > 0) replies.append(block, size_t(n));
    return n == 0;  // the layer's end of the channel
  }));
  EXPECT_EQ(replies,
            "ok eins\nok\nok eins\nok Kanal\nerror the request ends without a line feed\n");
  EXPECT_FALSE(DriverChannelOpen());
}

// The program's peak resident memory from now on (the kernel's high-water
// mark, reset), in KiB.
class PeakMemory {
 public:
  PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    start_ = Peak();
  }
  long GrowthKib() const { return Peak() - start_; }

 private:
  static long Peak() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
      if (word == "VmHWM:") {
        long kib = 0;
        status >> kib;
        return kib;
      }
    return 0;
  }
  long start_ = 0;
};

// What the channel's buffers may take, with room for GTK's own and the
// sanitizers' (which hold freed blocks for a while).
constexpr long BoundKib = 16 * 1024;

// A kit that sends requests and takes none of their replies: the layer
// stops reading once the replies it holds reach their bound, and goes on
// when the kit takes them; none is lost.  (Unbounded, a thousand 64 KiB
// values took 64 MiB and more.)
TEST_F(Channel, RepliesTheKitDoesNotTakeStopTheReading) {
  int window = SharedWindow("Kanal");
  const std::string text(65536, 'x');
  int block = AddTextBlock(window, 0, 0, 80, 60, text);
  const size_t count = 1000;
  EXPECT_EQ(Request("value " + std::to_string(window) + " " + std::to_string(block)), "ok " + text);
  RunUntil([] { return !g_main_context_pending(nullptr); });  // GTK's own work on the text
  PeakMemory peak;
  ASSERT_EQ(Push("value " + std::to_string(window) + " " + std::to_string(block), count), count);
  RunUntil([] { return !g_main_context_pending(nullptr); });  // all the layer does without the kit
  EXPECT_LT(peak.GrowthKib(), BoundKib);
  EXPECT_EQ(ReadReplies(count), "ok " + text);
}

// Makes the program busy for as long as it lives: a timer due every 1 ms,
// whose handler works for 5 ms and posts an event that takes 5 ms more (a
// worker reporting its progress), or posted events without end.
class BusyProgram {
 public:
  enum Kind { BusyTimer, PostedWithoutEnd };
  explicit BusyProgram(Kind kind) {
    if (kind == BusyTimer) timer_ = AddTimer(1);
    OnEventHook = [this, kind] {
      RecordedEvents.clear();  // which would hold every one of them
      if (!busy_) return;
      ++events_;
      if (kind == BusyTimer && EventName == UserEvent) Work(5);
      if (kind == BusyTimer && EventName == TimerEvent && EventWidget == timer_) {
        Work(5);
        PostEvent(0, 0, "Fortschritt");
      }
      if (kind == PostedWithoutEnd && EventName == UserEvent) PostEvent(0, 0, "");
    };
    if (kind == PostedWithoutEnd) PostEvent(0, 0, "");
    EXPECT_TRUE(RunUntil([this] { return events_ > 2; }));  // busy from now on
  }
  ~BusyProgram() {
    busy_ = false;
    if (timer_) RemoveTimer(timer_);
    RunUntil([] { return !g_main_context_pending(nullptr); });
    OnEventHook = nullptr;
  }

 private:
  static void Work(int ms) {
    for (gint64 until = g_get_monotonic_time() + ms * 1000; g_get_monotonic_time() < until;) {
    }
  }
  int timer_ = 0;
  bool busy_ = true;
  int events_ = 0;
};

// However busy the program's loop, a request that waits gets its reply by
// its deadline (5 s): an error that says the program is busy; the requests
// behind it follow, and one that needs no wait is answered at once.
TEST_F(Channel, AWaitingRequestIsAnsweredInTimeHoweverBusyTheProgramIs) {
  int window = SharedWindow("Kanal");
  std::string w = std::to_string(window);
  const std::string busy =
      "error the program is busy: its main loop did not come round to the request within 5000 ms";
  for (BusyProgram::Kind kind : {BusyProgram::BusyTimer, BusyProgram::PostedWithoutEnd}) {
    BusyProgram program(kind);
    EXPECT_EQ(Request("caption " + w + " 0", 1000), "ok Kanal") << kind;
    EXPECT_EQ(Ask("settle\ncaption " + w + " 0\n", 8000), busy) << kind;
    EXPECT_EQ(NextReply(1000), "ok Kanal") << kind;
  }
}

// Requests sent behind a waiting one are held up to their bound, then the
// layer reads no more until it has served them; none is lost.  (Unbounded,
// 20 MB of them took 20 MB and more.)
TEST_F(Channel, RequestsBehindAWaitingOneAreHeldToTheirBound) {
  int window = SharedWindow("Kanal");
  std::string caption = "caption " + std::to_string(window) + " 0";
  size_t sent = 0;
  {
    BusyProgram program(BusyProgram::BusyTimer);  // settle waits
    PeakMemory peak;
    ASSERT_EQ(Push("settle", 1), 1u);
    sent = Push(caption, 20 * 1024 * 1024 / (caption.size() + 1));
    EXPECT_LT(peak.GrowthKib(), BoundKib);
  }
  EXPECT_EQ(ReadReplies(1 + sent), "ok Kanal");
}

// A request that waits for a window reads it as it is now: destroyed while
// the request waited, it is refused as a window that was destroyed.
TEST_F(Channel, AWindowDestroyedWhileARequestWaitsIsRefused) {
  bool trees = TreesLent().loaded();  // GTK 2 has none without GAIL
  for (const char* request : {"focus", "accessible"}) {
    if (std::string(request) == "accessible" && !trees) continue;
    int window = OpenWindow(-1, -1, 100, 60, "Geht");
    ASSERT_TRUE(ShowOnScreen(window));
    // Between the request's read and its first poll, which waits below it.
    guint destroyer = g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<std::pair<int, int>*>(data);
          int unread = 1;
          ioctl(self->first, SIOCOUTQ, &unread);
          if (unread > 0) return TRUE;
          compat::DestroyWindow(WindowHandle[self->second]);
          return FALSE;
        },
        new std::pair<int, int>(ends_[0], window),
        [](gpointer data) { delete static_cast<std::pair<int, int>*>(data); });
    std::string w = std::to_string(window);
    EXPECT_EQ(Request(std::string(request) + " " + w + (request[0] == 'f' ? " 0" : "")),
              "error window " + w + " was destroyed")
        << request;
    if (WindowHandle[window]) g_source_remove(destroyer);
  }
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
  // program runs without; GTK 3's is its own; GTK 4's is read over AT-SPI
  // alone.
  std::string tree = Request("accessible " + w.substr(0, w.size() - 1));
  const std::string refused = "error no accessibility implementation is loaded: ";
  if (GTK_MAJOR_VERSION == 2)
    EXPECT_EQ(tree, refused + "start the program with GTK_MODULES=gail");
  else if (GTK_MAJOR_VERSION == 4)
    EXPECT_EQ(tree, refused + "GTK 4's accessible objects are read over AT-SPI");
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
    int result = 0;
    std::vector<std::string> lines = StderrLinesOf([&] {
      result = ShowMessageBox(window, MessageQuestion, c.buttons, "Fr\xE4ge", "100 % sicher?\nJa.");
    });
    EXPECT_EQ(result, c.result) << c.buttons << " " << c.answer;
    EXPECT_EQ(lines, std::vector<std::string>()) << c.buttons << " " << c.answer;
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
