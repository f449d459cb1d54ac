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

struct Queue {
  std::mutex lock;
  std::deque<PostedEvent> events;  // guarded by lock
  bool deliveryScheduled = false;  // an idle source is attached; guarded by lock
};

// Never destroyed: a worker may still post while the program ends.
Queue& ThePosted() {
  static Queue* const queue = new Queue;
  return *queue;
}

// At the idle priority, below input and drawing: a worker that posts faster
// than the program handles its events delays only its own events.
gboolean DeliverOne(gpointer) {
  Queue& posted = ThePosted();
  PostedEvent event;
  {
    std::lock_guard<std::mutex> lock(posted.lock);
    event = std::move(posted.events.front());
    posted.events.pop_front();
  }
  DispatchLayerEvent(UserEvent, event.window, event.widget, event.value);
  std::lock_guard<std::mutex> lock(posted.lock);
  posted.deliveryScheduled = !posted.events.empty();
  return posted.deliveryScheduled;
}

}  // namespace

// g_idle_add may be called from any thread; it wakes the context's loop.
int PostEvent(int window, int widget, const std::string& value) {
  Queue& posted = ThePosted();
  bool schedule;
  {
    std::lock_guard<std::mutex> lock(posted.lock);
    posted.events.push_back({window, widget, value});
    schedule = !posted.deliveryScheduled;
    posted.deliveryScheduled = true;
  }
  if (schedule) g_idle_add(DeliverOne, nullptr);
  return 0;
}
