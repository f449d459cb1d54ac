// The main loop and its tick: TickProcedure at the loop's start and every
// 100 ms after, standard output flushed when a tick or an event ends, with
// its first failure reported, and the loop's end with a status for
// RunMainLoop to return.  RunMainLoop itself is defined at the top of the
// layer (gui/top/wiring.cpp), which starts the driver channel with the loop.
#include "gui/core/held_texts.h"
#include "gui/core/internal.h"

#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool outputFailed = false;

// Once: a program whose output is lost (a full disk, a reader gone) goes on
// working, and every later write fails the same way.  GTK ignores SIGPIPE,
// so a reader that went away is an error like any other.  Where the program
// flushed by itself, the cause is gone by the time the layer looks.
void ReportOutputError(int error) {
  if (outputFailed) return;
  outputFailed = true;
  std::fprintf(stderr, "fenster-gui: standard output: %s\n",
               error ? std::strerror(error) : "write error");
}

// A program that ends with status 0 after its output was lost ends with 1.
// glibc runs the rest of the exit handlers for an exit() called from one of
// them, and ends with the status of the last call.
void CheckOutputAtExit(int status, void*) {
  FlushOutput();
  if (status == 0 && outputFailed) std::exit(1);
}

}  // namespace

// Only when bytes wait: most ticks and events write nothing.  A failure of
// the program's own flush is seen by the error flag it leaves.
void FlushOutput() {
  if (__fpending(stdout) > 0 && std::fflush(stdout) != 0)
    ReportOutputError(errno);
  else if (std::ferror(stdout))
    ReportOutputError(0);
}

void WatchOutput() { on_exit(CheckOutputAtExit, nullptr); }

// Standard output is flushed after every tick, so a pipe sees the clock's
// lines at once.
gint OnTick(gpointer) {
  if (!OnLayerThread("OnTick")) return -1;
  {
    Dispatching dispatching;
    TickProcedure();
  }
  FlushOutput();
  return -1;
}

namespace {

bool LoopRuns;  // RunMainLoop runs GTK's loop
int EndStatus;  // what it returns

gboolean FirstTick(gpointer ran) {
  *static_cast<bool*>(ran) = true;
  OnTick(nullptr);
  return FALSE;  // once
}

}  // namespace

// The first tick is an idle of the timeout's priority: it runs in the loop's
// first iteration, before the first frame is drawn, so the clock shows from
// the start; the 100 ms tick follows.  Both belong to this run of the loop:
// a later run starts with a tick of its own.  GLib holds back a source while
// its callback runs; the tick may recurse, so that it goes on while a dialog
// that a tick opened is open.
int RunMainLoopWith(void (*started)()) {
  if (!OnLayerThread("RunMainLoop")) return 0;
  if (LoopRuns) {
    ReportRefusal("RunMainLoop", "the main loop runs already");
    return 0;
  }
  started();
  bool firstTickRan = false;
  guint first = g_idle_add_full(G_PRIORITY_DEFAULT, FirstTick, &firstTickRan, nullptr);
  guint tick = compat::AddTimeout(100, OnTick, nullptr);
  g_source_set_can_recurse(g_main_context_find_source_by_id(nullptr, tick), TRUE);
  LoopRuns = true;
  EndStatus = 0;
  compat::RunLoop();
  LoopRuns = false;
  g_source_remove(tick);
  if (!firstTickRan) g_source_remove(first);
  return EndStatus;
}

// The loop's end is RunMainLoop's: the layer runs no other, and a dialog's
// loop is not one.  Inside a dialog the loop ends once the event procedure
// that opened it has returned.
// A status beyond 0..255 would reach the parent cut to its last 8 bits: 256
// as 0, success.
int EndMainLoop(int status) {
  if (!OnLayerThread("EndMainLoop")) return 0;
  if (!LoopRuns) {
    ReportRefusal("EndMainLoop", "the main loop is not running (RunMainLoop runs it)");
    return 0;
  }
  if (status < 0 || status > 255) {
    ReportRefusal("EndMainLoop", std::to_string(status) + " is no exit status (0..255): 1");
    status = 1;
  }
  EndStatus = status;
  compat::EndLoop();
  return 0;
}
