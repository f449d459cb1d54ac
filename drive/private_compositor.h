// A private headless Wayland compositor (sway), for as long as this lives:
// the kit runs a program there with FENSTER_DRIVE_DISPLAY=wayland, and the
// GTK 3 and 4 builds' tests run there on Wayland, with no X server, never
// disturbing each other.  wlroots compositors refuse to run as root: started by root,
// it runs as the user "nobody", in a runtime directory of its own that root
// still reaches.  Its seat has a keyboard (wtype's virtual one), so that
// windows get the keyboard focus.  Its clients find it through
// ClientEnvironment().
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace fenster::drive {

class PrivateCompositor {
 public:
  PrivateCompositor() = default;
  PrivateCompositor(const PrivateCompositor&) = delete;
  PrivateCompositor& operator=(const PrivateCompositor&) = delete;
  ~PrivateCompositor() { Stop(); }

  // Starts sway on one headless output of width x height logical pixels at
  // the given scale, with a keyboard, and waits (bounded) until it accepts
  // clients and answers on its IPC socket; false, with the reason in
  // Failure(), if not.
  bool Start(int width = 1280, int height = 1024, int scale = 1);
  // Start(), then make it this process's display (its ClientEnvironment());
  // on failure says so on stderr.
  bool StartForThisProcess();
  void Stop();  // ends sway and removes its runtime directory

  // What a client needs to reach it, as changes to its environment
  // (environment.h): XDG_RUNTIME_DIR, WAYLAND_DISPLAY, GDK_BACKEND=wayland,
  // no DISPLAY, and PrivateSessionEnvironment().
  std::vector<std::string> ClientEnvironment() const;
  const std::string& RuntimeDir() const { return runtimeDir_; }
  const std::string& Socket() const { return socket_; }  // "wayland-1"
  const std::string& IpcSocket() const { return ipcSocket_; }
  const std::string& Failure() const { return failure_; }

  // One message of sway's IPC (type 0: a command, 4: the tree of windows);
  // its JSON answer, "" when sway did not answer.
  std::string Ask(int type, const std::string& payload = "") const;

 private:
  bool WriteConfig(int width, int height, int scale);
  bool WaitUntilReady(uid_t owner);
  bool StartKeyboard();
  bool Fail(const std::string& reason);

  pid_t pid_ = -1, keyboard_ = -1;
  std::string runtimeDir_, socket_, ipcSocket_, failure_;
};

}  // namespace fenster::drive
