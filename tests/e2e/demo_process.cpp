#include "tests/e2e/demo_process.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(int timeoutMs) {
  return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Windows come and go while the tests look at them (dialogs, menus): an X
// error about a vanished window is expected and must not end the test.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Waits for a child with a bound; kills it when the bound passes.
bool WaitForChild(pid_t pid, int timeoutMs, int* status) {
  auto deadline = Deadline(timeoutMs);
  while (Clock::now() < deadline) {
    pid_t done = waitpid(pid, status, WNOHANG);
    if (done == pid) return true;
    if (done < 0) return false;
    Pause(5);
  }
  return false;
}

// Starts a program with DISPLAY set, its standard input from /dev/null and
// (when given) its standard output and error on the write ends of pipes.
pid_t Spawn(const std::string& display, const std::vector<std::string>& argv, int outFd = -1,
            int errFd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  if (outFd >= 0) dup2(outFd, 1);
  if (errFd >= 0) dup2(errFd, 2);
  setenv("DISPLAY", display.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

std::string TextProperty(Display* x, Window w, Atom property, Atom type) {
  Atom actualType;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(x, w, property, 0, 1024, False, type, &actualType, &format, &count,
                         &remaining, &data) == Success &&
      data) {
    if (actualType == type && format == 8) text.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return text;
}

std::string TitleOf(Display* x, Window w) {
  std::string title = TextProperty(x, w, XInternAtom(x, "_NET_WM_NAME", False),
                                   XInternAtom(x, "UTF8_STRING", False));
  if (title.empty()) title = TextProperty(x, w, XA_WM_NAME, XA_STRING);
  return title;
}

}  // namespace

// ---- LineCollector ------------------------------------------------------------

LineCollector::LineCollector(int fd) : fd_(fd), thread_([this] { Run(); }) {}

LineCollector::~LineCollector() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  thread_.join();
  close(fd_);
}

void LineCollector::Run() {
  char buffer[65536];
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (closed_) return;
    }
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    ssize_t n = read(fd_, buffer, sizeof buffer);
    std::lock_guard<std::mutex> lock(mutex_);
    if (n <= 0) {
      closed_ = true;
      changed_.notify_all();
      return;
    }
    text_.append(buffer, n);
    // A partial last line waits in pending_ for its newline.
    pending_.append(buffer, n);
    size_t lineStart = 0;
    for (size_t nl; (nl = pending_.find('\n', lineStart)) != std::string::npos; lineStart = nl + 1)
      lines_.push_back(pending_.substr(lineStart, nl - lineStart));
    pending_.erase(0, lineStart);
    changed_.notify_all();
  }
}

std::vector<std::string> LineCollector::Lines() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::string LineCollector::Text() {
  std::lock_guard<std::mutex> lock(mutex_);
  return text_;
}

bool LineCollector::WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
                            int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_until(lock, Deadline(timeoutMs), [&] { return done(lines_); });
}

bool LineCollector::WaitForLineCount(size_t count, int timeoutMs) {
  return WaitFor([count](const std::vector<std::string>& l) { return l.size() >= count; },
                 timeoutMs);
}

// ---- DemoProcess --------------------------------------------------------------

bool DemoProcess::Start() { return Start(FENSTER_DEMO_PATH, "Mein 1.Fenster"); }

bool DemoProcess::Start(const std::string& program, const std::string& windowTitle) {
  XSetErrorHandler(IgnoreXError);
  if (!xvfb_.Start()) return false;
  x_ = XOpenDisplay(xvfb_.Name().c_str());
  if (!x_) return false;
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return false;
  pid_ = Spawn(xvfb_.Name(), {program}, out[1], err[1]);
  close(out[1]);
  close(err[1]);
  out_ = std::make_unique<LineCollector>(out[0]);
  err_ = std::make_unique<LineCollector>(err[0]);
  return pid_ > 0 && WaitForWindow(x_, windowTitle, 10000) != 0;
}

void DemoProcess::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  out_.reset();
  err_.reset();
  if (x_) XCloseDisplay(x_);
  x_ = nullptr;
  xvfb_.Stop();
}

bool DemoProcess::WaitForExit(int timeoutMs, int* status) {
  if (pid_ <= 0) return false;
  if (!WaitForChild(pid_, timeoutMs, status)) return false;
  pid_ = -1;
  return true;
}

bool DemoProcess::Running() {
  return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

// ---- Windows ------------------------------------------------------------------

WindowInfo Describe(Display* x, Window w) {
  WindowInfo info;
  info.id = w;
  info.title = TitleOf(x, w);
  XWindowAttributes a;
  if (XGetWindowAttributes(x, w, &a)) {
    info.viewable = a.map_state == IsViewable;
    Window child;
    XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &info.x, &info.y, &child);
    info.width = a.width;
    info.height = a.height;
  }
  return info;
}

std::vector<WindowInfo> TitledWindows(Display* x) {
  std::vector<WindowInfo> found;
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  XSync(x, False);
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    WindowInfo info = Describe(x, children[i]);
    if (!info.title.empty()) found.push_back(info);
  }
  if (children) XFree(children);
  return found;
}

Window WaitForWindow(Display* x, const std::string& title, int timeoutMs) {
  auto deadline = Deadline(timeoutMs);
  do {
    for (const WindowInfo& w : TitledWindows(x))
      if (w.viewable && w.title == title) return w.id;
    Pause(10);
  } while (Clock::now() < deadline);
  return 0;
}

bool WaitForWindowGone(Display* x, const std::string& title, int timeoutMs) {
  auto deadline = Deadline(timeoutMs);
  do {
    bool seen = false;
    for (const WindowInfo& w : TitledWindows(x)) seen |= w.viewable && w.title == title;
    if (!seen) return true;
    Pause(10);
  } while (Clock::now() < deadline);
  return false;
}

std::vector<unsigned long> IconProperty(Display* x, Window w) {
  Atom actualType;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_ICON", False), 0, 1 << 20, False,
                         XA_CARDINAL, &actualType, &format, &count, &remaining,
                         &data) == Success &&
      data) {
    // Xlib hands 32-bit items to the client as (sign-extended) longs.
    if (format == 32) {
      auto* items = reinterpret_cast<long*>(data);
      for (unsigned long i = 0; i < count; ++i) values.push_back(items[i] & 0xFFFFFFFFul);
    }
    XFree(data);
  }
  return values;
}

Window TransientFor(Display* x, Window w) {
  Window owner = 0;
  return XGetTransientForHint(x, w, &owner) ? owner : 0;
}

void SendCloseRequest(Display* x, Window w) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, w, False, NoEventMask, &event);
  XFlush(x);
}

// ---- Input --------------------------------------------------------------------

std::vector<std::string> ClickArgs(Window w, Point at) {
  // No --sync: it would wait for ever when the pointer is already there.  The
  // server delivers the motion before the click all the same.
  return {"mousemove", "--window", std::to_string(w), std::to_string(at.x), std::to_string(at.y),
          "click", "1"};
}

std::vector<std::string> FocusArgs(Window w) { return {"windowfocus", "--sync", std::to_string(w)}; }

std::vector<std::string> TypeArgs(const std::string& utf8) { return {"type", "--delay", "30", utf8}; }

std::vector<std::string> KeyArgs(const std::vector<std::string>& keys) {
  std::vector<std::string> args{"key", "--delay", "60"};
  args.insert(args.end(), keys.begin(), keys.end());
  return args;
}

// xdotool reads the text to type through the C library's multibyte
// functions, so it runs under a UTF-8 locale whatever the caller's is.
pid_t StartXdotool(const std::string& display, const std::vector<std::string>& args) {
  std::vector<std::string> argv{"env", "LC_ALL=C.UTF-8", "xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return Spawn(display, argv);
}

bool XdotoolEnded(pid_t pid, bool* ok) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return true;
}

bool Xdotool(const std::string& display, const std::vector<std::string>& args) {
  pid_t pid = StartXdotool(display, args);
  if (pid < 0) return false;
  int status = 0;
  if (!WaitForChild(pid, 10000, &status)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- Pixels -------------------------------------------------------------------

Picture Grab(Display* x, Window w, int left, int top, int width, int height) {
  Picture picture;
  XImage* image = XGetImage(x, w, left, top, width, height, AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = width;
  picture.height = height;
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px)
      picture.rgb.push_back(static_cast<unsigned>(XGetPixel(image, px, py) & 0xFFFFFF));
  XDestroyImage(image);
  return picture;
}

// ---- Texts --------------------------------------------------------------------

std::string TimeOfDayNow() {
  std::time_t now = std::time(nullptr);
  std::tm local = *std::localtime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

bool LooksLikeTimeOfDay(const std::string& line) {
  static const std::regex time("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]");
  return std::regex_match(line, time);
}

int SecondsApart(const std::string& a, const std::string& b) {
  auto seconds = [](const std::string& t) {
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 +
           std::stoi(t.substr(6, 2));
  };
  int apart = std::abs(seconds(a) - seconds(b));
  return std::min(apart, 24 * 3600 - apart);
}

bool HasGtkWarning(const std::string& text) {
  static const std::regex warning(
      "(Gtk|Gdk|GLib|GLib-GObject|GLib-GIO|GdkPixbuf|Pango)-(WARNING|CRITICAL)");
  return std::regex_search(text, warning);
}
