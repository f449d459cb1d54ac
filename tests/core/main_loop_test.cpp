// When the layer's work reaches the outside: standard output at the end of
// each event and tick, and the first tick in the main loop's first iteration.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "gui/gui.h"
#include "tests/support/gui_harness.h"
#include "tests/support/stdout_pipe.h"
#include "tests/support/test_program.h"

namespace {

void WriteThreeLines() { std::fputs("eins\nzwei\ndrei\n", stdout); }

// No tick is installed here, so nothing but the end of the event or tick
// itself can have flushed what a reader of the pipe finds.
TEST(Output, EveryLineOfAnEventOrTickReachesAPipeAsItEnds) {
  int window = OpenWindow(-1, -1, 200, 100, "Ausgabe");
  GtkWidget* button = WidgetHandle[window][AddRawButton(window)];
  const struct {
    const char* what;
    std::function<void()> run;
  } cases[] = {
      {"an event", [&] { gtk_button_clicked(GTK_BUTTON(button)); }},
      {"a tick", [] { OnTick(nullptr); }},
  };
  OnEventHook = WriteThreeLines;
  OnTickHook = WriteThreeLines;
  for (const auto& c : cases) EXPECT_EQ(PipedOutputOf(c.run), "eins\nzwei\ndrei\n") << c.what;
}

// Lost output (a full disk here): the first failure is one line on stderr,
// whoever flushed, the program goes on, and an exit with status 0 becomes
// status 1.  Each case runs afresh, where GTK starts with standard output on
// /dev/full.
TEST(Output, TheFirstWriteErrorIsReportedOnceAndAnExitWithZeroEndsWithOne) {
  const struct {
    const char* what;
    std::function<void()> write;
    int status, endsWith;
    const char* stderrPattern;
  } cases[] = {
      {"flushed after a tick and an event",
       [] {
         WriteThreeLines();
         OnTick(nullptr);
         WriteThreeLines();
         OnClick(nullptr, nullptr);
       },
       0, 1, "^fenster-gui: standard output: No space left on device\n$"},
      {"flushed as the program ends", WriteThreeLines, 0, 1,
       "^fenster-gui: standard output: No space left on device\n$"},
      {"flushed by the program itself, its cause unknown",
       [] {
         WriteThreeLines();
         std::fflush(stdout);
         OnTick(nullptr);
       },
       0, 1, "^fenster-gui: standard output: write error\n$"},
      {"another status stays", WriteThreeLines, 3, 3, "standard output"},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& c : cases)
    EXPECT_EXIT(
        {
          setenv("LC_ALL", "C", 1);  // GTK takes the locale: English messages
          dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
          OpenWindow(-1, -1, 10, 10, "");
          c.write();
          std::exit(c.status);
        },
        testing::ExitedWithCode(c.endsWith), c.stderrPattern)
        << c.what;
}

// GLib prepares every source once per iteration of the loop; this one counts
// them, and its zero timeout keeps the loop from waiting in between, so a
// tick that waited for a timeout would come thousands of iterations late.
int Iterations;
gboolean CountIteration(GSource*, gint* timeout) {
  ++Iterations;
  *timeout = 0;
  return FALSE;
}
gboolean NeverReady(GSource*) { return FALSE; }
gboolean NeverDispatched(GSource*, GSourceFunc, gpointer) { return FALSE; }
GSourceFuncs IterationCounter = {CountIteration, NeverReady, NeverDispatched,
                                 nullptr,        nullptr,    nullptr};

TEST(MainLoop, FirstTickRunsInTheFirstIterationBeforeAnyTimeout) {
  GSource* counter = g_source_new(&IterationCounter, sizeof(GSource));
  g_source_attach(counter, nullptr);
  Iterations = 0;
  int firstTickIn = 0;
  OnTickHook = [&] {
    if (firstTickIn == 0) firstTickIn = Iterations;
    gtk_main_quit();
  };
  RunMainLoop();
  g_source_destroy(counter);
  g_source_unref(counter);
  EXPECT_EQ(firstTickIn, 1);
}

// The first tick comes at once, every later one at least 100 ms after the
// one before: counted in a fresh run, whose RunMainLoop installs the only tick.
TEST(MainLoop, TicksEveryHundredMilliseconds) {
  InFreshRun([] {
    OpenWindow(-1, -1, 10, 10, "");
    TickCount = 0;
    OnTickHook = [] {
      if (TickCount == 4) gtk_main_quit();
    };
    RunLater(5000, [] { gtk_main_quit(); });  // bound: a loop that stops ticking
    gint64 start = g_get_monotonic_time();
    RunMainLoop();
    double seconds = (g_get_monotonic_time() - start) / 1e6;
    EXPECT_EQ(TickCount, 4);
    EXPECT_GE(seconds, 0.3);
  });
}

}  // namespace
