/*
 * Finds windows on a private sway compositor and asks them to close, over sway's IPC. Toplevels
 * fetches the layout tree, which CollectWindows flattens into records. The two waits poll that
 * list through Shown, matching the exact title, and RequestClose needs the id from such a record.
 * Nothing is kept between calls, so each poll sees a fresh tree and a record may be out of date.
 */
#include "tools/display/wayland_windows.h"

#include <chrono>
#include <functional>
#include <thread>

#include "drive/json.h"

namespace {

using fenster::drive::Json;
using fenster::drive::ParseJson;

using Clock = std::chrono::steady_clock;

// sway's IPC message types.
constexpr int IpcCommand = 0;
constexpr int IpcGetTree = 4;

// Windows are the tree's nodes that a program shows; outputs and workspaces
// hold them, tiled in "nodes", floating in "floating_nodes".
void CollectWindows(const Json& node, std::vector<Toplevel>& found) {
  if (node["pid"].kind == Json::Number) {
    Toplevel w;
    w.id = node["id"].Int();
    w.title = node["name"].text;
    w.appId = node["app_id"].text;
    w.pid = node["pid"].Int();
    w.visible = node["visible"].flag;
    w.focused = node["focused"].flag;
    // window_rect is relative to rect, so the content's position is their sum: a rect at x = 100
    // with an inner x of 2 gives 102. The size is the content's alone.
    const Json &rect = node["rect"], &inner = node["window_rect"];
    w.x = rect["x"].Int() + inner["x"].Int();
    w.y = rect["y"].Int() + inner["y"].Int();
    w.width = inner["width"].Int();
    w.height = inner["height"].Int();
    found.push_back(w);
  }
  for (const char* children : {"nodes", "floating_nodes"})
    for (const Json& child : node[children].items) CollectWindows(child, found);
}

bool Shown(const fenster::drive::PrivateCompositor& compositor, const std::string& title,
           Toplevel* found) {
  for (const Toplevel& w : Toplevels(compositor))
    if (w.visible && w.title == title) {
      // Written only on a match; otherwise the caller's record stays as it was.
      if (found) *found = w;
      return true;
    }
  return false;
}

// The condition is tested before the clock, so even a timeout of 0 checks once.
bool PollUntil(bool wanted, const std::function<bool()>& holds, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    if (holds() == wanted) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (Clock::now() < deadline);
  return false;
}

}  // namespace

std::vector<Toplevel> Toplevels(const fenster::drive::PrivateCompositor& compositor) {
  std::vector<Toplevel> found;
  CollectWindows(ParseJson(compositor.Ask(IpcGetTree)), found);
  return found;
}

bool WaitForToplevel(const fenster::drive::PrivateCompositor& compositor, const std::string& title,
                     int timeoutMs, Toplevel* found) {
  return PollUntil(
      true, [&] { return Shown(compositor, title, found); }, timeoutMs);
}

bool WaitForToplevelGone(const fenster::drive::PrivateCompositor& compositor,
                         const std::string& title, int timeoutMs) {
  return PollUntil(
      false, [&] { return Shown(compositor, title, nullptr); }, timeoutMs);
}

bool RequestClose(const fenster::drive::PrivateCompositor& compositor, const Toplevel& window) {
  Json results =
      ParseJson(compositor.Ask(IpcCommand, "[con_id=" + std::to_string(window.id) + "] kill"));
  // Success means that sway carried out the command; the window may take longer to go, which
  // WaitForToplevelGone can await.
  return !results.items.empty() && results.items[0]["success"].flag;
}
