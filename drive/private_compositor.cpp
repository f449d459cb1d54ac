#include "drive/private_compositor.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/environment.h"
#include "drive/json.h"
#include "drive/process.h"
#include "drive/sway_ipc.h"

namespace fenster::drive {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int IpcGetOutputs = int(SwayMessage::GetOutputs);
constexpr int IpcGetInputs = int(SwayMessage::GetInputs);

// Who runs the compositor: the caller, or "nobody" when the caller is root.
struct Owner {
  uid_t uid;
  gid_t gid;
};

bool CompositorOwner(Owner* owner) {
  if (geteuid() != 0) {
    *owner = {geteuid(), getegid()};
    return true;
  }
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return false;
  *owner = {nobody->pw_uid, nobody->pw_gid};
  return true;
}

// The caller's environment with the compositor's own settings; nothing of a
// display the caller may have.
std::vector<std::string> CompositorEnvironment(const std::string& runtimeDir) {
  return ChangedEnvironment({"DISPLAY", "WAYLAND_DISPLAY", "WLR_BACKENDS=headless",
                             "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
                             "XDG_RUNTIME_DIR=" + runtimeDir, "HOME=" + runtimeDir});
}

// Starts argv with exactly the environment env, its output appended to the
// file log, as owner unless that is null; the child ends with this process,
// however that ends.
pid_t StartAs(std::vector<std::string> argv, std::vector<std::string> env, const std::string& log,
              const Owner* owner) {
  std::vector<char*> args, envp;
  for (std::string& a : argv) args.push_back(&a[0]);
  for (std::string& e : env) envp.push_back(&e[0]);
  args.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid != 0) return pid;
  int devNull = open("/dev/null", O_RDONLY);
  int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  dup2(devNull, 0);
  dup2(logFd, 1);
  dup2(logFd, 2);
  if (owner && geteuid() == 0 &&
      (setgroups(0, nullptr) != 0 || setgid(owner->gid) != 0 || setuid(owner->uid) != 0))
    _exit(126);
  DieWithParent(parent, SIGTERM);  // after setuid, which clears it
  execvpe(args[0], args.data(), envp.data());
  _exit(127);
}

int RemoveEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

// The name of the Wayland socket in the runtime directory, "" before sway made it.
std::string WaylandSocketIn(const std::string& dir) {
  std::string found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name.compare(0, 8, "wayland-") == 0 && name.find('.') == std::string::npos) found = name;
    }
    closedir(d);
  }
  return found;
}

}  // namespace

bool PrivateCompositor::Start(int width, int height, int scale) {
  Owner owner;
  if (!CompositorOwner(&owner)) return Fail("no user \"nobody\" to run sway as");
  char dir[] = "/tmp/fenster-wayland-XXXXXX";
  if (!mkdtemp(dir)) return Fail("cannot make a runtime directory");
  runtimeDir_ = dir;
  if (chown(dir, owner.uid, owner.gid) != 0 || chmod(dir, 0700) != 0)
    return Fail("cannot hand the runtime directory to sway's user");
  if (!WriteConfig(width, height, scale)) return Fail("cannot write sway's config");

  pid_ = StartAs({"sway", "-c", runtimeDir_ + "/config"}, CompositorEnvironment(runtimeDir_),
                 runtimeDir_ + "/sway.log", &owner);
  if (pid_ < 0) return Fail("cannot fork");
  return WaitUntilReady(owner.uid) && StartKeyboard();
}

// A headless compositor has no input devices, and without a keyboard its
// seat gives no window the keyboard focus.  wtype's virtual keyboard is one,
// for as long as wtype runs (it only waits here).
bool PrivateCompositor::StartKeyboard() {
  keyboard_ = StartAs({"wtype", "-s", "2000000000"}, ChangedEnvironment(ClientEnvironment()),
                      "/dev/null", nullptr);
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    if (waitpid(keyboard_, nullptr, WNOHANG) == keyboard_) {
      keyboard_ = -1;
      return Fail("wtype ended at its start (is the wtype package installed?)");
    }
    for (const Json& input : ParseJson(Ask(IpcGetInputs)).items)
      if (input["type"].text == "keyboard") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return Fail("the virtual keyboard did not appear in 10 s");
}

// One headless output; windows keep the size they ask for (floating, no
// border), as they do under Xvfb without a window manager.
bool PrivateCompositor::WriteConfig(int width, int height, int scale) {
  std::ofstream config(runtimeDir_ + "/config");
  config << "xwayland disable\n"
         << "output * resolution " << width * scale << "x" << height * scale << " scale " << scale
         << "\n"
         << "default_border none\n"
         << "default_floating_border none\n"
         << "for_window [shell=\".*\"] floating enable\n";
  return bool(config.flush());
}

// The Wayland socket, then the IPC socket, then one active output: only
// then does a client find everything it asks about.
bool PrivateCompositor::WaitUntilReady(uid_t owner) {
  ipcSocket_ =
      runtimeDir_ + "/sway-ipc." + std::to_string(owner) + "." + std::to_string(pid_) + ".sock";
  auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < deadline) {
    int status;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      std::ifstream log(runtimeDir_ + "/sway.log");
      std::stringstream text;
      text << log.rdbuf();
      return Fail("sway ended at its start:\n" + text.str());
    }
    socket_ = WaylandSocketIn(runtimeDir_);
    if (!socket_.empty() && access(ipcSocket_.c_str(), F_OK) == 0) {
      Json outputs = ParseJson(Ask(IpcGetOutputs));
      if (!outputs.items.empty() && outputs.items[0]["active"].flag) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return Fail("sway did not get ready in 20 s");
}

bool PrivateCompositor::StartForThisProcess() {
  if (!Start()) {
    std::fprintf(stderr, "cannot start the compositor (is the sway package installed?): %s\n",
                 failure_.c_str());
    return false;
  }
  ChangeThisEnvironment(ClientEnvironment());
  return true;
}

// No DISPLAY: there is no X server to fall back on.
std::vector<std::string> PrivateCompositor::ClientEnvironment() const {
  std::vector<std::string> changes = {"XDG_RUNTIME_DIR=" + runtimeDir_,
                                      "WAYLAND_DISPLAY=" + socket_, "GDK_BACKEND=wayland",
                                      "DISPLAY"};
  for (const std::string& change : PrivateSessionEnvironment()) changes.push_back(change);
  return changes;
}

std::string PrivateCompositor::Ask(int type, const std::string& payload) const {
  return AskSway(ipcSocket_, SwayMessage(type), payload);
}

void PrivateCompositor::Stop() {
  EndChild(keyboard_, SIGKILL);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status;
    if (!WaitForChild(pid_, 5000, &status)) EndChild(pid_, SIGKILL);
    pid_ = -1;
  }
  // The clients' own files too (dconf's, say).
  if (!runtimeDir_.empty()) nftw(runtimeDir_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  runtimeDir_.clear();
  socket_.clear();
}

bool PrivateCompositor::Fail(const std::string& reason) {
  failure_ = reason;
  Stop();
  return false;
}

}  // namespace fenster::drive
