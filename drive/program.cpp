// Program: the driven program, its channel and its output, and every
// operation as the requests it sends and the input it gives.
//
// An operation on a widget finds it first where a name stands for it, asks
// the program where to give the input (a point, the keyboard focus), gives
// it through the display (Input), waits until the display server has
// handled it, then asks the program to settle: its reply comes once the
// program has handled every event the input caused.  The program may end
// on the way (a close request, a menu item that ends it): then the
// operation is done all the same.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fstream>
#include <random>

#include "drive/input.h"
#include "drive/private_compositor.h"
#include "drive/private_display.h"
#include "drive/process.h"
#include "drive/script.h"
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

// How many of the last lines a failed wait-line shows.
constexpr size_t LinesShown = 5;

// '"a", "b"': the last lines, as a failed wait shows them.
std::string LastLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return "it wrote no line";
  std::string shown;
  for (size_t i = lines.size() > LinesShown ? lines.size() - LinesShown : 0; i < lines.size(); ++i)
    shown += (shown.empty() ? "" : ", ") + std::string("\"") + lines[i] + "\"";
  return "its last lines: " + shown;
}

// A token that no program writes by chance, for the recording's marks.
std::string RandomToken() {
  std::random_device random;
  return std::to_string(random()) + std::to_string(random());
}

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
    std::string text, line = ReceiveLine(timeoutMs ? timeoutMs : options.timeoutMs);
    if (!channel::ParseReply(line, &ok, &text))
      throw Refusal{"the program's reply is no reply: " + line};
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

  // A click where the program points, on window `window` itself or in a
  // list of it that is open.
  void ClickAt(const channel::Request& pointRequest, bool inOpenList = false) {
    std::string point = AskRunning(pointRequest);
    Place place;
    if (std::sscanf(point.c_str(), "%d %d", &place.x, &place.y) != 2)
      throw Refusal{"the program named no point: " + point};
    place.window = pointRequest.numbers[0];
    place.inOpenList = inOpenList;
    input->Click(place);
    Settle();
  }

  // Opens a list (a menu, an option menu's items), then clicks one of its
  // entries; a list whose entry is not there is closed again.
  void ClickInList(const channel::Request& opener, const channel::Request& entry) {
    ClickAt(opener);
    try {
      ClickAt(entry, true);
    } catch (const Refusal&) {
      input->Keys("Escape");
      Settle();
      throw;
    }
  }

  // The window gets the focus as the display gives it, then the widget.
  void Focus(Word focus, int window, int widget) {
    input->Activate(window);
    AskRunning({focus, {window, widget}});
  }

  void Type(int window, int widget, const std::string& text) {
    Focus(Word::FocusText, window, widget);
    std::string utf8 = AskRunning({Word::Utf8, {}, text});
    input->Type(utf8, [this] { Settle(); });
    Settle();
  }

  void Keys(int window, int widget, const std::string& keys) {
    if (keys.find_first_not_of(' ') == std::string::npos) throw Refusal{"key takes key names"};
    Focus(Word::Focus, window, widget);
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
                    (Ended(0) ? " (the program has ended)" : "") + "; " +
                    LastLines(output->Lines())};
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

  // The request with the number of the widget or entry its name stands for.
  channel::Request Found(channel::Request r) {
    if (r.name.empty()) return r;
    bool entry = channel::RowOf(r.word).named == channel::Named::Entry;
    std::string number = AskRunning({entry ? Word::FindEntry : Word::Find, {r.numbers[0]}, r.name});
    r.numbers[1] = std::atoi(number.c_str());
    r.name.clear();
    return r;
  }

  // A wait in the program, which replies once it is over: waited for as
  // long, and the kit's own bound beside it.
  std::string AskWaiting(const channel::Request& r, int waitMs) {
    try {
      return Ask(r, waitMs + options.timeoutMs);
    } catch (const ChannelClosed&) {
      throw Refusal{"the program has ended"};
    }
  }

  // Performs one request of a test, its case for every row of the table of
  // requests (gui/channel/request.h); the reply's text.
  std::string Perform(const channel::Request& given) {
    channel::Request r = Found(given);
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
      case Word::WaitCaption:
      case Word::WaitValue:
      case Word::WaitShown:
        return AskWaiting(r, n[2]);
      case Word::Screenshot:
      case Word::ExpectPicture:
        return AskRunning({r.word, n, Absolute(r.text)});
      case Word::AnswerBox:
      case Word::AnswerFile: {
        // An answer for the dialog open now is given once the dialog is on
        // screen: the next request finds it answered, not in the way.
        std::string reply = AskRunning(r);
        Settle();
        return reply;
      }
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
      case Word::Hover:
      case Word::Focus:
      case Word::FocusText:
      case Word::Window:
      case Word::Surface:
      case Word::Settle:
      case Word::Utf8:
      case Word::InputPath:
      case Word::Steady:
      case Word::Find:
      case Word::FindEntry:
      case Word::Record:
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

  // A variable as the program got it: the display's change, or the caller's.
  std::string ProgramVariable(const std::string& name) const {
    for (const std::string& e : environment)
      if (e.compare(0, name.size() + 1, name + "=") == 0) return e.substr(name.size() + 1);
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
  }

  // The compositor the program runs on: the private one, or the caller's.
  Compositor ProgramCompositor() const {
    if (!compositor.Socket().empty())
      return {compositor.RuntimeDir(), compositor.Socket(), compositor.IpcSocket()};
    return {ProgramVariable("XDG_RUNTIME_DIR"), ProgramVariable("WAYLAND_DISPLAY"),
            ProgramVariable("SWAYSOCK")};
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
      input = X11Input(ProgramVariable("DISPLAY"), ask);
    else if (how == "wayland")
      input = WaylandInput(ProgramCompositor(), child.pid, ask);
    else
      throw Failed("start", "the kit gives no input on the display " + how);
    AskRunning({Word::Steady});
    if (!options.recordScript.empty()) StartRecording();
    Settle();
    // On Wayland the seat tells the program of the kit's new keyboard and
    // pointer, and the program asks for them: the second round trip comes
    // after its asking, so that the compositor sends them the first input.
    if (how == "wayland") Settle();
  }

  // ---- Recording ---------------------------------------------------------------

  void StartRecording() {
    std::string token = RandomToken();
    output->TakeMarks(token);
    AskRunning({Word::Record, {}, token});
  }

  // The script of what was done, once the program has gone (or is ended).
  void WriteScript() {
    std::vector<std::string> heading = {"fenster-drive --record " + options.recordScript + " " +
                                        path};
    for (const std::string& argument : options.arguments) heading[0] += " " + argument;
    std::ofstream script(options.recordScript);
    script << RecordedScript(output->Lines(), output->Marks(), heading, ended);
    if (!script.flush())
      std::fprintf(stderr, "fenster-drive: cannot write %s\n", options.recordScript.c_str());
  }

  // Ends the program, unless it has ended, and writes what was recorded.
  void Stop() {
    Ended(0);
    if (child.pid > 0) {
      kill(child.pid, SIGKILL);
      WaitForChild(child.pid, 5000, &status);
      child.pid = -1;
    }
    if (child.channel >= 0) close(child.channel);
    child.channel = -1;
    if (output && !options.recordScript.empty()) {
      output->WaitForEnd(options.timeoutMs);  // every line the program wrote
      WriteScript();
    }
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

namespace {

// The request on window w and widget (or entry) i, by number or by name.
channel::Request On(Word word, int w, const Locator& i, std::vector<int> more = {},
                    const std::string& text = "") {
  channel::Request request{word, {w, i.Number()}, text};
  request.numbers.insert(request.numbers.end(), more.begin(), more.end());
  request.name = i.Name();
  return request;
}

}  // namespace

void Program::Click(int w, const Locator& i) { state_->Run(On(Word::Click, w, i)); }
void Program::Type(int w, const Locator& i, const std::string& text) {
  state_->Run(On(Word::Type, w, i, {}, text));
}
void Program::Key(int w, const Locator& i, const std::string& keys) {
  state_->Run(On(Word::Key, w, i, {}, keys));
}
void Program::Menu(int w, const Locator& entry) { state_->Run(On(Word::Menu, w, entry)); }
void Program::Option(int w, const Locator& i, int index) {
  state_->Run(On(Word::Option, w, i, {index}));
}
void Program::Row(int w, const Locator& i, int row) { state_->Run(On(Word::Row, w, i, {row})); }
void Program::Check(int w, const Locator& i) { state_->Run(On(Word::Check, w, i)); }
void Program::Close(int w) { state_->Run({Word::Close, {w}}); }
void Program::AnswerBox(int result) { state_->Run({Word::AnswerBox, {result}}); }
void Program::AnswerFile(const std::string& path) { state_->Run({Word::AnswerFile, {}, path}); }
std::string Program::BoxTitle() { return state_->Run({Word::BoxTitle}); }
std::string Program::BoxText() { return state_->Run({Word::BoxText}); }
std::string Program::Value(int w, const Locator& i) { return state_->Run(On(Word::Value, w, i)); }
std::string Program::Caption(int w, const Locator& i) {
  return state_->Run(On(Word::Caption, w, i));
}
bool Program::Shown(int w, const Locator& i) { return state_->Run(On(Word::Shown, w, i)) == "1"; }
std::string Program::AccessibleTree(int w) { return state_->Run({Word::Accessible, {w}}); }
void Program::WaitCaption(int w, const Locator& i, const std::string& caption, int ms) {
  state_->Run(On(Word::WaitCaption, w, i, {ms}, caption));
}
void Program::WaitValue(int w, const Locator& i, const std::string& value, int ms) {
  state_->Run(On(Word::WaitValue, w, i, {ms}, value));
}
void Program::WaitShown(int w, const Locator& i, bool shown, int ms) {
  state_->Run(On(Word::WaitShown, w, i, {ms, shown ? 1 : 0}));
}
void Program::WaitLine(const std::string& line, int ms) {
  state_->Run({Word::WaitLine, {ms}, line});
}
int Program::WaitExit(int ms) { return std::atoi(state_->Run({Word::WaitExit, {ms}}).c_str()); }
void Program::Screenshot(int w, const std::string& file) {
  state_->Run({Word::Screenshot, {w}, file});
}
void Program::ExpectPicture(int w, const std::string& file, double tolerance) {
  char percent[32];
  std::snprintf(percent, sizeof percent, " %g", tolerance);
  state_->Run({Word::ExpectPicture, {w}, file + (tolerance > 0 ? percent : "")});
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
