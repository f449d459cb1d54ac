// Input on Wayland through the compositor, as a person gives it: the kit's
// own keyboard and pointer in its seat (virtual_devices.h), so that the
// program gets their events from the compositor, with the grabs of its
// menus and lists, its mnemonics and its focus, whatever toolkit it is
// built on.  No client knows where its windows are on Wayland: sway's IPC
// tells where the program's window is, by the program's process, its title
// and size, and gives it the focus and the close request as sway's own
// window management does.
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "drive/input.h"
#include "drive/json.h"
#include "drive/keys.h"
#include "drive/process.h"
#include "drive/sway_ipc.h"
#include "drive/virtual_devices.h"

namespace fenster::drive {

namespace {

// How long a window that the program shows may take to appear in sway's tree.
constexpr int FindMs = 5000;

Keysym XkbKeysymNamed(const char* name) { return xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS); }

// A window of the program as sway shows it.
struct Shown {
  int id = 0;        // sway's container, for commands
  int x = 0, y = 0;  // the origin of its surface in the layout
  int width = 0, height = 0;
};

// Whether the process is the program or one it started: a program run
// through another (env, strace) is that one's child.
bool OfProgram(int process, int program) {
  for (int depth = 0; process > 1 && depth < 16; ++depth) {
    if (process == program) return true;
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t end = line.rfind(')');  // the command's name may hold anything
    int parent = 0;
    if (end == std::string::npos || std::sscanf(line.c_str() + end + 1, " %*c %d", &parent) != 1)
      return false;
    process = parent;
  }
  return false;
}

// sway's tree: windows are the nodes a program shows, tiled in "nodes",
// floating in "floating_nodes".  A window's surface lies its geometry's
// offset before the content's place.
void CollectWindows(const Json& node, int pid, const std::string& title,
                    std::vector<Shown>& found) {
  if (node["name"].text == title && OfProgram(node["pid"].Int(), pid)) {
    const Json &rect = node["rect"], &content = node["window_rect"], &geometry = node["geometry"];
    found.push_back({node["id"].Int(), rect["x"].Int() + content["x"].Int() - geometry["x"].Int(),
                     rect["y"].Int() + content["y"].Int() - geometry["y"].Int(),
                     content["width"].Int(), content["height"].Int()});
  }
  for (const char* children : {"nodes", "floating_nodes"})
    for (const Json& child : node[children].items) CollectWindows(child, pid, title, found);
}

class CompositorInput : public Input {
 public:
  CompositorInput(std::unique_ptr<VirtualDevices> devices, std::string ipc, int pid, Ask ask)
      : devices_(std::move(devices)), ipc_(std::move(ipc)), pid_(pid), ask_(std::move(ask)) {}

  // The pointer goes into the window beside the point, and once GTK knows
  // it is there, moves onto the point: a menu that has just opened selects
  // an item only as the pointer moves over it, as a person's does.
  void Click(const Place& place) override {
    Shown window = Find(place.window);
    if (!place.inOpenList) Command(window, "focus");
    LayoutBox layout = Layout();
    int x = window.x + place.x, y = window.y + place.y;
    devices_->MoveTo(x - 1, y, layout);
    devices_->Sync();
    ask_({channel::Word::Hover});  // the compositor has moved the pointer into it
    devices_->MoveTo(x, y, layout);
    devices_->LeftButton(true);
    devices_->LeftButton(false);
  }

  void Keys(const std::string& keys) override { devices_->Press(ReadChords(keys, XkbKeysymNamed)); }

  void Type(const std::string& utf8, const std::function<void()>&) override {
    std::vector<Keysym> keysyms;
    for (unsigned point : CodePoints(utf8)) keysyms.push_back(KeysymOfCharacter(point));
    devices_->Type(keysyms);
  }

  void Activate(int window) override { Command(Find(window), "focus"); }
  void CloseRequest(int window) override { Command(Find(window), "kill"); }
  void Sync() override { devices_->Sync(); }

 private:
  // The program's window by its title and size, as the program tells them;
  // one that the program has just shown may take sway a moment.
  Shown Find(int window) {
    std::string surface = ask_({channel::Word::Surface, {window}});
    int width = 0, height = 0, skipped = 0;
    std::sscanf(surface.c_str(), "%d %d %n", &width, &height, &skipped);
    std::string title = surface.substr(size_t(skipped));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FindMs);
    for (;;) {
      std::vector<Shown> found, sized;
      CollectWindows(ParseJson(AskSway(ipc_, SwayMessage::GetTree)), pid_, title, found);
      for (const Shown& w : found)
        if (w.width == width && w.height == height) sized.push_back(w);
      if (sized.size() == 1) return sized[0];
      if (found.size() == 1) return found[0];
      if (found.size() > 1)
        throw Refusal{"the compositor shows " + std::to_string(found.size()) + " windows \"" +
                      title + "\" of the program, which the kit cannot tell apart"};
      if (std::chrono::steady_clock::now() >= deadline)
        throw Refusal{"the compositor shows no window \"" + title + "\" of the program"};
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void Seat(const std::string& command) {
    AskSway(ipc_, SwayMessage::Command, "seat - " + command);
  }

  void Command(const Shown& window, const std::string& command) {
    Json results = ParseJson(AskSway(ipc_, SwayMessage::Command,
                                     "[con_id=" + std::to_string(window.id) + "] " + command));
    if (results.items.empty())
      throw Refusal{"sway did not answer \"" + command + "\" on its IPC socket " + ipc_};
    if (!results.items[0]["success"].flag)
      throw Refusal{"sway refused \"" + command + "\": " + results.items[0]["error"].text};
  }

  // What the outputs cover together, where an absolute motion moves.
  LayoutBox Layout() {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const Json& output : ParseJson(AskSway(ipc_, SwayMessage::GetOutputs)).items) {
      if (!output["active"].flag) continue;
      const Json& rect = output["rect"];
      int x = rect["x"].Int(), y = rect["y"].Int();
      int r = x + rect["width"].Int(), b = y + rect["height"].Int();
      left = any ? std::min(left, x) : x;
      top = any ? std::min(top, y) : y;
      right = any ? std::max(right, r) : r;
      bottom = any ? std::max(bottom, b) : b;
      any = true;
    }
    if (!any) throw Refusal{"the compositor has no active output"};
    return {left, top, right - left, bottom - top};
  }

  std::unique_ptr<VirtualDevices> devices_;
  std::string ipc_;
  int pid_;
  Ask ask_;
};

}  // namespace

std::unique_ptr<Input> WaylandInput(const Compositor& compositor, int pid, Ask ask) {
  if (compositor.ipcSocket.empty())
    return NoInput(
        "on Wayland the kit gives input through sway (its IPC tells where the program's windows "
        "are), and no SWAYSOCK names one here");
  std::string why;
  std::unique_ptr<VirtualDevices> devices =
      VirtualDevices::Connect(compositor.runtimeDir, compositor.socket, &why);
  if (!devices) return NoInput(why);
  return std::make_unique<CompositorInput>(std::move(devices), compositor.ipcSocket, pid,
                                           std::move(ask));
}

}  // namespace fenster::drive
