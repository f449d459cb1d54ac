// fenster-drive [--record SCRIPT] [--accessible] PROGRAM [ARGS...]: the test kit for shell
// scripts and other languages (fenster-drive(1)).  Starts the program (on a
// private Xvfb when DISPLAY is not set), then reads one request a line on
// standard input and writes one reply a line on standard output, as
// Program::Request in gui/drive.h describes:
//
//   printf 'type 1 4 Anna\nclick 1 5\nwait-line 2000 Hallo, Anna!\n' | fenster-drive ./hallo
//
// An empty line and one that begins with "#" get no reply, so that a script
// may hold comments.  The program's standard error goes to ours as it comes;
// its standard output is what wait-line reads.  At the end of the input the
// program is ended if it still runs; with --record, once the input has
// ended, the driver waits for the program to end (a person uses it on the
// display) and then writes the script that replays what was done.  Exit
// status 0, 1 when the program could not be started, 2 for a wrong call.
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "gui/drive.h"
#include "gui/gui.h"  // FENSTER_GUI_VERSION

namespace {

const char Usage[] =
    "usage: %s [--record SCRIPT] [--accessible] PROGRAM [ARGS...]\n"
    "       %s --help | --version\n";

const char Help[] =
    "Starts PROGRAM, a program on fenster-gui, and drives it as a user would: one\n"
    "request a line on standard input, one reply a line on standard output\n"
    "(\"ok\", \"ok TEXT\" or \"error REASON\").  Without DISPLAY it runs on a private Xvfb;\n"
    "with FENSTER_DRIVE_DISPLAY=wayland on a private headless sway (GTK 3 and 4 builds).\n"
    "\n"
    "  --record SCRIPT  also write what is done to the program, by the requests or by\n"
    "                   a person at its display, as the requests that replay it; after\n"
    "                   the input ends, wait for the program to end, then write SCRIPT\n"
    "  --accessible     the program's accessible tree is to be read (GTK 4: it joins a\n"
    "                   private AT-SPI session, where \"accessible\" reads it)\n"
    "  --help           this text\n"
    "  --version        the kit's version\n"
    "\n"
    "Requests (W a window's number, I a widget's number or its name in quotes):\n"
    "  click W I            type W I TEXT        key W I KEYS        menu W ENTRY\n"
    "  option W I INDEX     row W I ROW          check W I           close W\n"
    "  answer-box RESULT    answer-file [PATH]   box-title           box-text\n"
    "  value W I            caption W I          shown W I           accessible W\n"
    "  wait-line MS TEXT    wait-exit MS         wait-caption W I MS TEXT\n"
    "  wait-value W I MS TEXT                    wait-shown W I MS 1|0\n"
    "  screenshot W FILE    expect-picture W FILE [TOLERANCE]\n"
    "An empty line and a line beginning with # get no reply.  More in fenster-drive(1).\n";

// A request line, or one that gets no reply.
bool IsRequest(const std::string& line) { return !line.empty() && line != "\r" && line[0] != '#'; }

void Reply(fenster::drive::Program& program, const std::string& line) {
  if (!IsRequest(line)) return;
  std::string reply = program.Request(line);
  std::fwrite(reply.data(), 1, reply.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Ctrl-C ends a recording as the program's end does: the script is written.
volatile sig_atomic_t Interrupted = 0;
void OnInterrupt(int) { Interrupted = 1; }

// Until the program ends: a person uses it on its display.
void WaitForTheEnd(fenster::drive::Program& program) {
  int process = int(syscall(SYS_pidfd_open, program.Pid(), 0));
  pollfd ended{process, POLLIN, 0};
  while (process >= 0 && !Interrupted && poll(&ended, 1, -1) < 0 && errno == EINTR) {
  }
  if (process >= 0) close(process);
}

}  // namespace

int main(int argc, char** argv) {
  fenster::drive::Options options;
  int first = 1;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::printf(Usage, argv[0], argv[0]);
    std::printf("\n%s", Help);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("fenster-drive %s\n", FENSTER_GUI_VERSION);
    return 0;
  }
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--accessible") == 0) {
      options.accessible = true;
    } else if (std::strcmp(argv[first], "--record") == 0 && first + 2 < argc) {
      options.recordScript = argv[++first];
    } else {
      break;
    }
  }
  if (argc <= first || argv[first][0] == '-') {
    std::fprintf(stderr, Usage, argv[0], argv[0]);
    return 2;
  }
  options.arguments.assign(argv + first + 1, argv + argc);
  options.echoErrors = true;
  try {
    fenster::drive::Program program(argv[first], options);
    if (!options.recordScript.empty()) {
      struct sigaction interrupt = {};
      interrupt.sa_handler = OnInterrupt;  // no SA_RESTART: the wait ends
      sigaction(SIGINT, &interrupt, nullptr);
      sigaction(SIGTERM, &interrupt, nullptr);
    }
    for (std::string line; !Interrupted && std::getline(std::cin, line);) Reply(program, line);
    if (!options.recordScript.empty() && !Interrupted) WaitForTheEnd(program);
  } catch (const fenster::drive::Failure& failure) {
    std::fprintf(stderr, "fenster-drive: %s\n", failure.what());
    return 1;
  }
  return 0;
}
