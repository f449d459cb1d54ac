// Events that any thread posts for the main loop: PostEvent queues them under
// a lock and wakes GLib's main context with an idle source, which dispatches
// them on the layer's thread as UserEvent, one per iteration of the loop, in
// the order they were posted.
#include "gui/core/internal.h"

#include <deque>
#include <mutex>

namespace {

struct PostedEvent {
  int window;
  int widget;
  std::string value;
};

std::mutex QueueLock;
std::deque<PostedEvent> Queue;  // guarded by QueueLock
bool DeliveryScheduled;         // an idle source is attached; guarded by QueueLock

// At the idle priority, below input and drawing: a worker that posts faster
// than the program handles its events delays only its own events.
gboolean DeliverOne(gpointer) {
  PostedEvent event;
  {
    std::lock_guard<std::mutex> lock(QueueLock);
    event = std::move(Queue.front());
    Queue.pop_front();
  }
  DispatchLayerEvent(UserEvent, event.window, event.widget, event.value);
  std::lock_guard<std::mutex> lock(QueueLock);
  DeliveryScheduled = !Queue.empty();
  return DeliveryScheduled;
}

}  // namespace

// g_idle_add may be called from any thread; it wakes the context's loop.
int PostEvent(int window, int widget, const std::string& value) {
  bool schedule;
  {
    std::lock_guard<std::mutex> lock(QueueLock);
    Queue.push_back({window, widget, value});
    schedule = !DeliveryScheduled;
    DeliveryScheduled = true;
  }
  if (schedule) g_idle_add(DeliverOne, nullptr);
  return 0;
}
