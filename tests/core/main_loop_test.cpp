// When the layer's work reaches the outside: standard output at the end of
// each event and tick, the first tick in the main loop's first iteration; and
// the loop's end with EndMainLoop, also from inside a dialog.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <functional>

#include "gui/gui.h"
#include "tests/support/gui_harness.h"
#include "tests/support/refusals.h"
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
      {"an event", [&] { compat::PressButton(button); }},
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
    EndMainLoop(0);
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
      if (TickCount == 4) compat::EndLoop();
    };
    RunLater(5000, [] { compat::EndLoop(); });  // bound: a loop that stops ticking
    gint64 start = g_get_monotonic_time();
    RunMainLoop();
    double seconds = (g_get_monotonic_time() - start) / 1e6;
    EXPECT_EQ(TickCount, 4);
    EXPECT_GE(seconds, 0.3);
  });
}

// Ends a loop that has not ended within 5 s, so that a test that fails
// still ends; taken away with the test.
class LoopBound {
 public:
  LoopBound() : source_(g_timeout_add(5000, Quit, this)) {}
  ~LoopBound() {
    if (!fired_) g_source_remove(source_);
  }

 private:
  static gboolean Quit(gpointer self) {
    static_cast<LoopBound*>(self)->fired_ = true;
    compat::EndLoop();
    return FALSE;
  }
  guint source_;
  bool fired_ = false;
};

// RunMainLoop returns EndMainLoop's status once the tick or event that
// called it has returned; a second run starts with a tick again.
TEST(MainLoop, EndMainLoopMakesRunMainLoopReturnItsStatus) {
  OpenWindow(-1, -1, 10, 10, "");
  for (int status : {7, 255, 0}) {
    int ticks = TickCount;
    bool afterEnd = false;
    OnTickHook = [&] {
      EndMainLoop(42);  // the last status counts
      EndMainLoop(status);
      afterEnd = true;
    };
    LoopBound bound;
    EXPECT_EQ(RunMainLoop(), status);
    EXPECT_TRUE(afterEnd);
    EXPECT_EQ(TickCount, ticks + 1);
  }
}

// A status that an exit status cannot carry is refused with a line, and the
// loop ends with 1: cut to 8 bits, 256 would end the program with 0, success.
TEST(MainLoop, AStatusThatNoExitStatusCarriesEndsTheLoopWithOne) {
  OpenWindow(-1, -1, 10, 10, "");
  for (int status : {256, 1000, -1, INT_MIN, INT_MAX}) {
    std::vector<std::string> lines;
    OnTickHook = [&] { lines = StderrLinesOf([&] { EndMainLoop(status); }); };
    LoopBound bound;
    EXPECT_EQ(RunMainLoop(), 1) << status;
    EXPECT_EQ(lines,
              std::vector<std::string>{RefusalLine(
                  "EndMainLoop", std::to_string(status) + " is no exit status (0..255): 1")});
  }
}

// Called from inside a dialog's loop, EndMainLoop leaves the dialog open
// until it is answered, the tick going on; RunMainLoop returns when the
// event procedure that opened it has.
TEST(MainLoop, EndMainLoopInADialogEndsOnceItsOpenerReturns) {
  int window = OpenWindow(-1, -1, 100, 100, "Ende");
  std::vector<std::string> order;
  int timer = 0;
  int ticksAtEnd = 0;
  OnEventHook = [&] {
    if (EventName == UserEvent) {
      timer = AddTimer(20);
      ShowMessageBox(window, MessageQuestion, ButtonsOk, "Ende", "Wirklich?");
      order.push_back("Dialog beantwortet");
    } else if (EventName == TimerEvent && EventWidget == timer) {
      RemoveTimer(timer);
      EndMainLoop(4);
      ticksAtEnd = TickCount;
      order.push_back("EndMainLoop");
      RunWhenReady(10, [&](bool timedOut) {
        if (TickCount <= ticksAtEnd && !timedOut) return false;
        GtkWidget* dialog = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG);
        order.push_back(dialog ? "Dialog offen" : "Dialog zu");
        if (TickCount > ticksAtEnd) order.push_back("Ticks laufen");
        if (dialog) gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return true;
      });
    }
  };
  PostEvent(0, 0, "");
  LoopBound bound;
  EXPECT_EQ(RunMainLoop(), 4);
  EXPECT_EQ(order, (std::vector<std::string>{"EndMainLoop", "Dialog offen", "Ticks laufen",
                                             "Dialog beantwortet"}));
}

// The tick goes on while a dialog is open, also one that a tick opened (the
// first tick or one of every 100 ms): the tick procedure then runs nested in
// the one that waits in the dialog.
TEST(MainLoop, TicksGoOnWhileADialogThatATickOpenedIsOpen) {
  for (int opener : {1, 2}) {
    int window = OpenWindow(-1, -1, 100, 100, "Tick");
    int ticks = 0;
    bool opened = false;
    int ticksWhileOpen = 0;
    OnTickHook = [&] {
      if (++ticks < opener || opened) return;  // before it, or nested while the box is open
      opened = true;
      int before = TickCount;
      RunWhenReady(
          10,
          [&](bool timedOut) {
            if (TickCount - before < 4 && !timedOut) return false;
            GtkWidget* box = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG);
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
            return true;
          },
          2000);
      ShowMessageBox(window, MessageInfo, ButtonsOk, "Tick", "Zeit ist um");
      ticksWhileOpen = TickCount - before;
      EndMainLoop(0);
    };
    LoopBound bound;
    EXPECT_EQ(RunMainLoop(), 0);
    EXPECT_GE(ticksWhileOpen, 4) << "opened by tick " << opener;
  }
}

// The X connection lost under the program (another client had the server
// close it, as when the server ends) ends it at once with status 1, after a
// line that says why.
TEST(MainLoop, TheXServerLostEndsTheProgramWithOneAndSaysWhy) {
  if (OnWayland()) GTEST_SKIP() << "a program on Wayland has no X server";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int window = OpenWindow(-1, -1, 50, 50, "Weg");
        gtk_widget_realize(WindowHandle[window]);
        KillClientFromOutside(WindowHandle[window]);
        RunMainLoop();
        std::exit(0);
      },
      testing::ExitedWithCode(1),
      "fenster-gui: X server: the connection to [^ ]+ is lost( \\([A-Za-z ]+\\))?: status 1\n");
}

TEST(MainLoop, EndingOrRunningTheLoopTwiceIsRefused) {
  OpenWindow(-1, -1, 10, 10, "");
  EXPECT_EQ(StderrLinesOf([] { EXPECT_EQ(EndMainLoop(1), 0); }),
            std::vector<std::string>{
                RefusalLine("EndMainLoop", "the main loop is not running (RunMainLoop runs it)")});
  std::vector<std::string> lines;
  OnTickHook = [&] {
    lines = StderrLinesOf([] { EXPECT_EQ(RunMainLoop(), 0); });
    EndMainLoop(2);
  };
  LoopBound bound;
  EXPECT_EQ(RunMainLoop(), 2);
  EXPECT_EQ(lines,
            std::vector<std::string>{RefusalLine("RunMainLoop", "the main loop runs already")});
}

}  // namespace
