// The program's timers: AddTimer puts a GLib timeout in the main context
// that dispatches TimerEvent with the timer's number at every expiry, until
// RemoveTimer takes it out.  Numbers are handed out from 1 and never again,
// so a number kept after its timer was removed names no other timer.
#include "gui/core/internal.h"

#include <climits>

namespace {

struct RunningTimer {
  int number;
  guint source;
};

RunningTimer Running[MaxTimers];  // the first RunningCount are in use
int RunningCount;
int LastNumber;

gboolean OnTimer(gpointer number) {
  DispatchLayerEvent(TimerEvent, 0, GPOINTER_TO_INT(number), "");
  return TRUE;  // RemoveTimer, also from this very event, takes the source out
}

}  // namespace

int AddTimer(int milliseconds) {
  const char* const operation = "AddTimer";
  if (!OnLayerThread(operation)) return 0;
  if (milliseconds < 1) {
    ReportRefusal(operation, std::to_string(milliseconds) + " ms is no interval (1 or more)");
    return 0;
  }
  if (RunningCount == MaxTimers) {
    ReportRefusal(operation, "all " + std::to_string(MaxTimers) + " timers run");
    return 0;
  }
  if (LastNumber == INT_MAX) {
    ReportRefusal(operation, "every timer number has been handed out");
    return 0;
  }
  int number = ++LastNumber;
  guint source = g_timeout_add(guint(milliseconds), OnTimer, GINT_TO_POINTER(number));
  Running[RunningCount++] = {number, source};
  return number;
}

int RemoveTimer(int timer) {
  if (!OnLayerThread("RemoveTimer")) return 0;
  for (int i = 0; i < RunningCount; ++i)
    if (Running[i].number == timer) {
      g_source_remove(Running[i].source);
      Running[i] = Running[--RunningCount];
      return 0;
    }
  ReportRefusal("RemoveTimer", "timer " + std::to_string(timer) + " is not running");
  return 0;
}
