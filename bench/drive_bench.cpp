// The test kit's two figures (a program to run by hand, not a test):
//
// 1. The README's kit test of hallo (start; by names: type, click, answer
//    the question, wait for the greeting, type a greeting, its mnemonic,
//    the menu item that ends it, exit status) as a whole process, wall
//    time: with a private Xvfb of its own (DISPLAY unset), and on an Xvfb
//    already running.
// 2. A click on hallo's "_Grüßen" until its event procedure has written its
//    line to standard output: driven with Program::Click (the kit asks where,
//    sends XTest, waits for the X server), against an XTest click that this
//    program sends from outside at the button's place, alternating A B A B
//    on the same program.  Both are timed from the first request or event
//    sent to the line's arrival in the kit's pipe.
//
//   build/bench/bench-drive_bench build/examples/hallo
//       build/tests/examples/drive_test_examples_hallo_readme [ROUNDS]   (one line)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/measure.h"
#include "drive/private_display.h"
#include "gui/drive.h"
#include "gui/gui.h"  // ResultNo
#include "tools/display/x_windows.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One run of the test program, start to exit, in ms; -1 when it failed.
double RunTestProgram(const char* test, const char* hallo) {
  auto start = Clock::now();
  pid_t pid;
  char* argv[] = {const_cast<char*>(test), const_cast<char*>(hallo), nullptr};
  if (posix_spawn(&pid, test, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? MsSince(start) : -1;
}

// The click's centre on the screen: hallo's window found by its title, and
// the button at 15, 75 (150 x 30) in it.
bool ButtonCentre(Display* x, int* rootX, int* rootY) {
  for (const WindowInfo& w : TitledWindows(x))
    if (w.viewable && w.title ==
                          "Gr\xC3\xBC\xC3\x9F"
                          "e \xE2\x80\x93 Hallo") {
      *rootX = w.x + 15 + 75;
      *rootY = w.y + 75 + 15;
      return true;
    }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s HALLO README-TEST [ROUNDS]\n", argv[0]);
    return 2;
  }
  int rounds = argc > 3 ? std::atoi(argv[3]) : 15;

  // ---- 1. The whole test ----------------------------------------------------------
  std::vector<double> privateRuns, sharedRuns;
  fenster::drive::PrivateDisplay shared;
  if (!shared.Start()) return 1;
  for (int i = 0; i < rounds; ++i) {
    unsetenv("DISPLAY");
    privateRuns.push_back(RunTestProgram(argv[2], argv[1]));
    setenv("DISPLAY", shared.Name().c_str(), 1);
    sharedRuns.push_back(RunTestProgram(argv[2], argv[1]));
  }
  if (std::count(privateRuns.begin(), privateRuns.end(), -1.0) ||
      std::count(sharedRuns.begin(), sharedRuns.end(), -1.0)) {
    std::fprintf(stderr, "a run of the test failed\n");
    return 1;
  }
  std::printf("the README's kit test of hallo, wall time, median of %d\n", rounds);
  std::printf("  with a private Xvfb of its own  %8.1f ms\n", Median(privateRuns));
  std::printf("  on a running Xvfb              %8.1f ms\n", Median(sharedRuns));

  // ---- 2. One click ---------------------------------------------------------------
  fenster::drive::Program hallo(argv[1]);
  Display* x = XOpenDisplay(hallo.DisplayName().c_str());
  int at[2] = {0, 0};
  if (!x || !ButtonCentre(x, &at[0], &at[1])) {
    std::fprintf(stderr, "hallo's window is not on screen\n");
    return 1;
  }
  // One observer for both: a thread in WaitLine, woken by the kit's reader
  // as the line arrives.
  std::vector<double> driven, outside;
  for (int i = 0; i < rounds * 4; ++i) {
    hallo.AnswerBox(ResultNo);
    Clock::time_point start;
    double arrived = -1;
    std::thread watcher([&] {
      hallo.WaitLine("Hallo, J\xC3\xBCrgen!");
      arrived = MsSince(start);
    });
    // The watcher waits in WaitLine before the clock starts: its start is
    // no part of the figure.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    start = Clock::now();
    if (i % 2 == 0) {
      hallo.Click(1, 5);
    } else {
      XTestFakeMotionEvent(x, -1, at[0], at[1], CurrentTime);
      XTestFakeButtonEvent(x, 1, True, CurrentTime);
      XTestFakeButtonEvent(x, 1, False, CurrentTime);
      XFlush(x);
    }
    watcher.join();
    (i % 2 == 0 ? driven : outside).push_back(arrived);
    hallo.WaitLine("Antwort: nein");  // the box was answered: hallo waits again
  }
  XCloseDisplay(x);
  double a = Median(driven), b = Median(outside);
  std::printf("a click until the event procedure's line, median of %d each, alternating\n",
              rounds * 2);
  std::printf("  driven (Program::Click)         %8.3f ms\n", a);
  std::printf("  XTest from outside              %8.3f ms\n", b);
  std::printf("  driven / outside                %8.2f\n", a / b);
  return 0;
}
