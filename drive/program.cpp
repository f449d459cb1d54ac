// Program: the driven program, its channel and its output, and every
// operation as the requests it sends and the input it gives.
//
// An operation on a widget asks the program where to give the input (a
// point on the screen, the keyboard focus), gives it through the display
// (Input), waits until the display server has handled it, then asks the
// program to settle: its reply comes once the program has handled every
// event the input caused.  The program may end on the way (a close request,
// a menu item that ends it): then the operation is done all the same.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "drive/input.h"
#include "drive/private_compositor.h"
#include "drive/private_display.h"
#include "drive/process.h"
#include "gui/channel/request.h"
#include "gui/drive.h"

// A request of the table without its case in Perform does not compile.
#pragma GCC diagnostic error "-Wswitch"

namespace fenster::drive {

using channel::ErrorReply;
using channel::OkReply;
using channel::Word;

namespace {

// The program has closed its end of the channel: it has ended, or is ending.
struct ChannelClosed {};

std::string Number(int n) { return std::to_string(n); }

}  // namespace

struct Program::State {
  std::string path;
  Options options;
  PrivateDisplay xvfb;
  PrivateCompositor compositor;
  std::string display;                   // its name
  std::vector<std::string> environment;  // what the program needs to reach it
  Child child;
  std::unique_ptr<Output> output;
  std::unique_ptr<Input> input;
  bool ended = false;
  int status = 0;
  size_t nextLine = 0;   // where the next WaitLine starts looking
  std::string incoming;  // channel bytes after the last reply

  // ---- The channel ----------------------------------------------------------------

  void Send(const std::string& line) {
    std::string bytes = line + "\n";
    for (size_t sent = 0; sent < bytes.size();) {
      ssize_t n = send(child.channel, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw ChannelClosed{};
      sent += size_t(n);
    }
  }

  std::string ReceiveLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      size_t end = incoming.find('\n');
      if (end != std::string::npos) {
        std::string line = incoming.substr(0, end);
        incoming.erase(0, end + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0)
        throw Refusal{"the program did not answer within " + Number(timeoutMs) + " ms"};
      pollfd p{child.channel, POLLIN, 0};
      if (poll(&p, 1, int(left.count())) <= 0) continue;
      char block[65536];
      ssize_t n = recv(child.channel, block, sizeof block, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw ChannelClosed{};
      incoming.append(block, size_t(n));
    }
  }

  // One request to the program; its reply's text, or a Refusal with its reason.
  std::string Ask(const channel::Request& request, int timeoutMs = 0) {
    if (ended || child.channel < 0) throw ChannelClosed{};
    Send(channel::FormatRequest(request));
    bool ok = false;
    std::string text;
    if (!channel::ParseReply(ReceiveLine(timeoutMs ? timeoutMs : options.timeoutMs), &ok, &text))
      throw Refusal{"the program's reply is no reply"};
    if (!ok) throw Refusal{text};
    return text;
  }

  // Ask, where a program that has gone is a reason of its own.
  std::string AskRunning(const channel::Request& request) {
    try {
      return Ask(request);
    } catch (const ChannelClosed&) {
      throw Refusal{"the program has ended"};
    }
  }

  // After input: the program has handled it, or has ended because of it.
  void Settle() {
    input->Sync();
    try {
      Ask({Word::Settle});
    } catch (const ChannelClosed&) {
    }
  }

  // ---- Input ---------------------------------------------------------------------

  void ClickAt(const channel::Request& pointRequest) {
    std::string point = AskRunning(pointRequest);
    int x = 0, y = 0;
    if (std::sscanf(point.c_str(), "%d %d", &x, &y) != 2)
      throw Refusal{"the program named no point: " + point};
    input->Click(x, y);
    Settle();
  }

  // Opens a list (a menu, an option menu's items), then clicks one of its
  // entries; a list whose entry is not there is closed again.
  void ClickInList(const channel::Request& opener, const channel::Request& entry) {
    ClickAt(opener);
    try {
      ClickAt(entry);
    } catch (const Refusal&) {
      input->Keys("Escape");
      Settle();
      throw;
    }
  }

  void Focus(int window, int widget) { AskRunning({Word::Focus, {window, widget}}); }

  void Type(int window, int widget, const std::string& text) {
    Focus(window, widget);
    std::string utf8 = AskRunning({Word::Utf8, {}, text});
    input->Type(utf8, [this] { Settle(); });
    Settle();
  }

  void Keys(int window, int widget, const std::string& keys) {
    if (keys.find_first_not_of(' ') == std::string::npos) throw Refusal{"key takes key names"};
    Focus(window, widget);
    input->Keys(keys);
    Settle();
  }

  // A check box reads "0" or "1"; the click must change it.
  void Toggle(int window, int widget) {
    channel::Request value{Word::Value, {window, widget}};
    std::string before = AskRunning(value);
    if (before != "0" && before != "1")
      throw Refusal{"widget " + Number(widget) + " is no check box"};
    ClickAt({Word::Point, {window, widget}});
    if (!ended && child.channel >= 0 && AskRunning(value) == before)
      throw Refusal{"the check box did not change"};
  }

  void CloseWindow(int window) {
    input->CloseRequest(window);
    Settle();
  }

  // ---- Output and the end ---------------------------------------------------------

  void WaitLine(const std::string& line, int timeoutMs) {
    long found = output->WaitForLine(line, nextLine, timeoutMs);
    if (found < 0)
      throw Refusal{"no line \"" + line + "\" within " + Number(timeoutMs) + " ms" +
                    (Ended(0) ? " (the program has ended)" : "")};
    nextLine = size_t(found) + 1;
  }

  // True once the program has ended, waiting up to timeoutMs.
  bool Ended(int timeoutMs) {
    if (!ended && child.pid > 0 && WaitForChild(child.pid, timeoutMs, &status)) {
      ended = true;
      child.pid = -1;
    }
    return ended;
  }

  int WaitExit(int timeoutMs) {
    if (!Ended(timeoutMs))
      throw Refusal{"the program still runs after " + Number(timeoutMs) + " ms"};
    return status;
  }

  // ---- Requests -------------------------------------------------------------------

  // The program's working directory may be another (its file dialog
  // changes it): a file is named to it by its whole path.
  static std::string Absolute(const std::string& file) {
    char here[4096];
    if (file.empty() || file[0] == '/' || !getcwd(here, sizeof here)) return file;
    return std::string(here) + "/" + file;
  }

  // Performs one request of a test, its case for every row of the table of
  // requests (gui/channel/request.h); the reply's text.
  std::string Perform(const channel::Request& r) {
    const std::vector<int>& n = r.numbers;
    // The request of that word with the first count numbers of this one.
    auto at = [&](Word word, int count) {
      return channel::Request{word, {n.begin(), n.begin() + count}};
    };
    switch (r.word) {
      case Word::Click:
        ClickAt(at(Word::Point, 2));
        return "";
      case Word::Type:
        Type(n[0], n[1], r.text);
        return "";
      case Word::Key:
        Keys(n[0], n[1], r.text);
        return "";
      case Word::Menu:
        ClickInList(at(Word::PointHeader, 2), at(Word::PointEntry, 2));
        return "";
      case Word::Option:
        ClickInList(at(Word::Point, 2), at(Word::PointOption, 3));
        return "";
      case Word::Row:
        ClickAt(at(Word::PointRow, 3));
        return "";
      case Word::Check:
        Toggle(n[0], n[1]);
        return "";
      case Word::Close:
        CloseWindow(n[0]);
        return "";
      case Word::WaitLine:
        WaitLine(r.text, n[0]);
        return "";
      case Word::WaitExit:
        return Number(WaitExit(n[0]));
      case Word::Screenshot:
        return AskRunning({r.word, n, Absolute(r.text)});
      case Word::AnswerBox:
      case Word::AnswerFile:
      case Word::Value:
      case Word::Caption:
      case Word::Shown:
      case Word::BoxTitle:
      case Word::BoxText:
      case Word::Accessible:
        return AskRunning(r);  // handed on
      case Word::Point:
      case Word::PointRow:
      case Word::PointOption:
      case Word::PointHeader:
      case Word::PointEntry:
      case Word::Focus:
      case Word::Window:
      case Word::Settle:
      case Word::Utf8:
      case Word::InputPath:
      case Word::GtkClick:
      case Word::GtkKeys:
      case Word::GtkType:
      case Word::GtkClose:
        break;  // the kit's own questions on the way
    }
    throw Refusal{channel::NameOf(r.word) + " is no request of the kit"};
  }

  // The Failure of a refused request: the request, the reason, and what the
  // program wrote to stderr.
  Failure Failed(const std::string& request, const std::string& reason) {
    std::string message = request + ": " + reason;
    std::string errors = output ? output->Errors() : "";
    if (!errors.empty()) message += "\n--- the program's stderr:\n" + errors;
    return Failure(message);
  }

  std::string Run(const channel::Request& r) {
    try {
      return Perform(r);
    } catch (const Refusal& refusal) {
      throw Failed(channel::FormatRequest(r), refusal.reason);
    }
  }

  // ---- Start and end ----------------------------------------------------------------

  // FENSTER_DRIVE_DISPLAY=wayland: a private headless compositor.  Else the
  // caller's X display, or else the caller's Wayland compositor, or else a
  // private Xvfb.  A private display has no session or accessibility bus,
  // and none is started on the way (PrivateSessionEnvironment).
  void StartDisplay() {
    const char* wanted = std::getenv("FENSTER_DRIVE_DISPLAY");
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wanted && std::string(wanted) == "wayland") {
      if (!compositor.Start())
        throw Failure(
            "cannot start a private Wayland compositor (is sway installed? Debian: "
            "apt-get install sway wtype): " +
            compositor.Failure());
      display = compositor.Socket();
      environment = compositor.ClientEnvironment();
    } else if (x && *x) {
      display = x;
    } else if (wayland && *wayland) {
      display = wayland;
    } else {
      if (!xvfb.Start(options.timeoutMs))
        throw Failure("Xvfb did not start (is it installed? Debian: apt-get install xvfb)");
      display = xvfb.Name();
      environment = xvfb.ClientEnvironment();
    }
  }

  // The X display the program uses, by the environment it got.
  std::string XDisplay() const {
    for (const std::string& e : environment)
      if (e.compare(0, 8, "DISPLAY=") == 0) return e.substr(8);
    const char* x = std::getenv("DISPLAY");
    return x ? x : "";
  }

  void Start() {
    StartDisplay();
    child = StartChild(path, options, environment);
    output = std::make_unique<Output>(child.out, child.err, options.echoErrors);
    std::string how;
    try {
      how = Ask({Word::InputPath});  // answered once the main loop runs
    } catch (const ChannelClosed&) {
      Ended(options.timeoutMs);
      throw Failed("start",
                   path + " ended before its main loop ran, with status " + Number(status));
    } catch (const Refusal& refusal) {
      throw Failed("start", path + ": " + refusal.reason);
    }
    auto ask = [this](const channel::Request& request) { return AskRunning(request); };
    if (how == "x11")
      input = X11Input(XDisplay(), ask);
    else if (how == "gtk")
      input = GtkInput(ask);
    else
      throw Failed("start", "the kit has no input path " + how);
    Settle();
  }

  void Stop() {
    if (child.pid > 0) {
      kill(child.pid, SIGKILL);
      WaitForChild(child.pid, 5000, &status);
      child.pid = -1;
    }
    if (child.channel >= 0) close(child.channel);
    child.channel = -1;
    output.reset();
    input.reset();
  }
};

// ---- Program ------------------------------------------------------------------------

Program::Program(const std::string& path, Options options) : state_(std::make_unique<State>()) {
  state_->path = path;
  state_->options = std::move(options);
  try {
    state_->Start();
  } catch (...) {
    state_->Stop();
    throw;
  }
}

Program::~Program() { state_->Stop(); }

void Program::Click(int w, int i) { state_->Run({Word::Click, {w, i}}); }
void Program::Type(int w, int i, const std::string& text) {
  state_->Run({Word::Type, {w, i}, text});
}
void Program::Key(int w, int i, const std::string& keys) { state_->Run({Word::Key, {w, i}, keys}); }
void Program::Menu(int w, int entry) { state_->Run({Word::Menu, {w, entry}}); }
void Program::Option(int w, int i, int index) { state_->Run({Word::Option, {w, i, index}}); }
void Program::Row(int w, int i, int row) { state_->Run({Word::Row, {w, i, row}}); }
void Program::Check(int w, int i) { state_->Run({Word::Check, {w, i}}); }
void Program::Close(int w) { state_->Run({Word::Close, {w}}); }
void Program::AnswerBox(int result) { state_->Run({Word::AnswerBox, {result}}); }
void Program::AnswerFile(const std::string& path) { state_->Run({Word::AnswerFile, {}, path}); }
std::string Program::BoxTitle() { return state_->Run({Word::BoxTitle}); }
std::string Program::BoxText() { return state_->Run({Word::BoxText}); }
std::string Program::Value(int w, int i) { return state_->Run({Word::Value, {w, i}}); }
std::string Program::Caption(int w, int i) { return state_->Run({Word::Caption, {w, i}}); }
bool Program::Shown(int w, int i) { return state_->Run({Word::Shown, {w, i}}) == "1"; }
std::string Program::AccessibleTree(int w) { return state_->Run({Word::Accessible, {w}}); }
void Program::WaitLine(const std::string& line, int ms) {
  state_->Run({Word::WaitLine, {ms}, line});
}
int Program::WaitExit(int ms) { return std::atoi(state_->Run({Word::WaitExit, {ms}}).c_str()); }
void Program::Screenshot(int w, const std::string& file) {
  state_->Run({Word::Screenshot, {w}, file});
}
std::vector<std::string> Program::Lines() const { return state_->output->Lines(); }
std::string Program::Errors() const { return state_->output->Errors(); }
int Program::Pid() const { return state_->child.pid; }
const std::string& Program::DisplayName() const { return state_->display; }

std::string Program::Request(const std::string& line) {
  channel::ParsedRequest parsed = channel::ParseRequest(line);
  if (!parsed.ok) return ErrorReply(parsed.error);
  try {
    return OkReply(state_->Perform(parsed.request));
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal.reason);
  } catch (const Failure& failure) {
    return ErrorReply(failure.what());
  }
}

// ---- Tests of their own -----------------------------------------------------------

int RunTest(const std::function<void()>& test) {
  try {
    test();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "FAIL: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "FAIL: an exception that is no std::exception\n");
  }
  return 1;
}

void Expect(bool holds, const std::string& what) {
  if (!holds) throw Failure("expected " + what);
}

void ExpectEqual(const std::string& actual, const std::string& expected, const std::string& what) {
  if (actual != expected)
    throw Failure(what + ": \"" + actual + "\", expected \"" + expected + "\"");
}

}  // namespace fenster::drive
