// The main loop and its tick: TickProcedure at the loop's start and every
// 100 ms after, and standard output flushed when a tick or an event ends.
#include "gui/core/internal.h"

#include <stdio_ext.h>

#include <cstdio>

// Only when bytes wait: most ticks and events write nothing.
void FlushOutput() {
  if (__fpending(stdout) > 0) std::fflush(stdout);
}

// Standard output is flushed after every tick, so a pipe sees the clock's
// lines at once.
gint OnTick(gpointer) {
  TickProcedure();
  FlushOutput();
  return -1;
}

namespace {

gboolean FirstTick(gpointer) {
  OnTick(nullptr);
  return FALSE;  // once
}

}  // namespace

// The first tick is an idle of the timeout's priority: it runs in the loop's
// first iteration, before the first frame is drawn, so the clock shows from
// the start; the 100 ms tick follows.
int RunMainLoop() {
  g_idle_add_full(G_PRIORITY_DEFAULT, FirstTick, nullptr, nullptr);
  compat::AddTimeout(100, OnTick, nullptr);
  gtk_main();
  return 0;
}
