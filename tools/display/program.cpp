#include "tools/display/program.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "drive/environment.h"
#include "drive/process.h"

namespace drive = fenster::drive;

namespace {

// Windows come and go while a caller looks at them (dialogs, menus): an X
// error about a vanished window is expected and must not end the caller.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Starts argv with its standard input from /dev/null, its standard output
// and error on the write ends of pipes, and this process's environment
// changed; it dies with the thread that started it.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            int outFd, int errFd) {
  // Everything is prepared before the fork: the child only calls what is
  // safe between fork and exec in a program with threads.
  std::vector<std::string> env = drive::ChangedEnvironment(environment);
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid != 0) return pid;
  drive::DieWithParent(parent, SIGKILL);
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  dup2(outFd, 1);
  dup2(errFd, 2);
  execvpe(args[0], args.data(), envp.data());
  _exit(127);
}

}  // namespace

// ---- Program --------------------------------------------------------------------

bool Program::StartProgram(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment) {
  // The collectors come first, so that Out() and Err() are there whatever fails.
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return false;
  out_ = std::make_unique<drive::LineCollector>(out[0]);
  err_ = std::make_unique<drive::LineCollector>(err[0]);
  if (!argv.empty()) pid_ = Spawn(argv, environment, out[1], err[1]);
  close(out[1]);
  close(err[1]);
  return pid_ > 0;
}

void Program::StopProgram() {
  drive::EndChild(pid_, SIGKILL);
  out_.reset();
  err_.reset();
}

bool Program::WaitForExit(int timeoutMs, int* status) {
  if (pid_ <= 0 || !drive::WaitForChild(pid_, timeoutMs, status)) return false;
  pid_ = -1;
  return true;
}

// ---- ProgramOnDisplay ---------------------------------------------------------

bool ProgramOnDisplay::Start(const std::string& path) {
  return Start(std::vector<std::string>{path});
}

bool ProgramOnDisplay::Start(const std::vector<std::string>& argv) {
  XSetErrorHandler(IgnoreXError);
  // The empty command line creates the collectors yet returns false, so a caller can still use
  // Out() and Err().
  if (!display_.Start() || !(x_ = XOpenDisplay(display_.Name().c_str())))
    return StartProgram({}, {});
  return StartProgram(argv, display_.ClientEnvironment());
}

void ProgramOnDisplay::Stop() {
  StopProgram();
  // The connection closes while Xvfb still runs, since Xlib by default ends the whole process when
  // it loses its server.
  if (x_) XCloseDisplay(x_);
  x_ = nullptr;
  display_.Stop();
}

// ---- ProgramOnCompositor --------------------------------------------------------

bool ProgramOnCompositor::Start(const std::string& path,
                                const std::vector<std::string>& environment) {
  if (!compositor_.Start()) return StartProgram({}, {});
  std::vector<std::string> env = compositor_.ClientEnvironment();
  env.insert(env.end(), environment.begin(), environment.end());
  return StartProgram({path}, env);
}

void ProgramOnCompositor::Stop() {
  StopProgram();
  compositor_.Stop();
}
