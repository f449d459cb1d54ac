// Posted events on real GTK: from any thread into the main loop, dispatched
// on the layer's thread as UserEvent with the variables they were posted
// with, in order, later and never inside PostEvent itself.
#include <gtest/gtest.h>

#include <thread>

#include "gui/core/internal.h"
#include "tests/support/gui_harness.h"

namespace {

class PostedEvents : public testing::Test {
 protected:
  void SetUp() override {
    std::thread::id layer = std::this_thread::get_id();
    OnEventHook = [this, layer] {
      onLayerThread = onLayerThread && std::this_thread::get_id() == layer;
    };
  }
  bool WaitForUserEvents(size_t count) {
    return RunUntil([count] { return EventsNamed(UserEvent).size() >= count; });
  }
  bool onLayerThread = true;
};

// Each worker's events arrive in its own order; every one is dispatched on
// the layer's thread, with the variables as posted and cleared after.
TEST_F(PostedEvents, FromWorkerThreadsInOrderOnTheLayersThread) {
  const int perWorker = 200;
  std::vector<std::thread> workers;
  for (int worker = 1; worker <= 3; ++worker)
    workers.emplace_back([worker] {
      for (int i = 0; i < perWorker; ++i) PostEvent(worker, i, "Schritt " + std::to_string(i));
    });
  for (std::thread& worker : workers) worker.join();
  ASSERT_TRUE(WaitForUserEvents(3 * perWorker));
  EXPECT_TRUE(onLayerThread);
  std::vector<int> next(4, 0);
  for (const RecordedEvent& e : RecordedEvents) {
    ASSERT_EQ(e.name, "USER");
    ASSERT_GE(e.window, 1);
    ASSERT_LE(e.window, 3);
    EXPECT_EQ(e.widget, next[e.window]) << "worker " << e.window;
    EXPECT_EQ(e.value, "Schritt " + std::to_string(e.widget));
    EXPECT_EQ(e.menuItem, 0);
    EXPECT_EQ(e.active, 1);
    next[e.window] = e.widget + 1;
  }
  EXPECT_EQ(RecordedEvents.size(), size_t(3 * perWorker));
  EXPECT_EQ(EventName, "");
  EXPECT_EQ(EventValue, "");
}

// The numbers are the program's: none need name a window or a widget, and
// a widget's own refresh (a combo box's "0") does not touch the value, which
// passes as it is.
TEST_F(PostedEvents, CarryAnyNumbersAndTheValueUnchanged) {
  int w = SharedWindow("Post");
  int combo = AddComboBox(w, 0, 0, 100, 25, {"rot"});
  const struct {
    int window, widget;
    std::string value;
  } posted[] = {{0, 0, ""}, {w, combo, "gr\xFCn"}, {-5, 1000000, std::string("a\0b", 3)}};
  std::vector<std::string> lines = StderrLinesOf([&] {
    for (const auto& p : posted) PostEvent(p.window, p.widget, p.value);
    ASSERT_TRUE(WaitForUserEvents(3));
  });
  EXPECT_EQ(lines, std::vector<std::string>{});
  ASSERT_EQ(RecordedEvents.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(RecordedEvents[k].window, posted[k].window);
    EXPECT_EQ(RecordedEvents[k].widget, posted[k].widget);
    EXPECT_EQ(RecordedEvents[k].value, posted[k].value);
  }
}

// Posted from the layer's own thread, from inside an event too, an event
// waits for the loop: it never runs inside PostEvent.
TEST_F(PostedEvents, WaitForTheLoopEvenFromTheLayersThread) {
  int w = SharedWindow("Post");
  GtkWidget* button = WidgetHandle[w][AddRawButton(w)];
  OnEventHook = [] {
    if (EventName == ClickEvent) PostEvent(EventWindow, EventWidget, "danach");
  };
  PostEvent(1, 2, "vorher");
  EXPECT_TRUE(RecordedEvents.empty());
  compat::PressButton(button);
  ASSERT_EQ(RecordedEvents.size(), 1u);
  EXPECT_EQ(RecordedEvents[0].name, "CLICK");
  ASSERT_TRUE(WaitForUserEvents(2));
  EXPECT_EQ(RecordedEvents[1].value, "vorher");
  EXPECT_EQ(RecordedEvents[2].value, "danach");
}

// A posted event whose procedure waits in a dialog holds the next ones back
// until it returns; the dialog's loop dispatches the tick meanwhile.
TEST_F(PostedEvents, TheNextWaitWhileOneWaitsInADialog) {
  int w = SharedWindow("Post");
  StartTickOnce();
  std::vector<std::string> order;
  OnEventHook = [&, w] {
    if (EventName != UserEvent) return;
    std::string value = EventValue;
    order.push_back(value);
    if (value != "Frage") return;
    PostEvent(0, 0, "zweite");
    int ticks = TickCount;
    RunWhenReady(10, [&order, ticks](bool timedOut) {
      GtkWidget* dialog = ShownToplevelOfType(GTK_TYPE_MESSAGE_DIALOG);
      if (!dialog || (TickCount <= ticks && !timedOut)) return false;
      order.push_back(TickCount > ticks ? "Antwort nach Ticks" : "Antwort ohne Tick");
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
      return true;
    });
    ShowMessageBox(w, MessageQuestion, ButtonsOk, "Frage", "Weiter?");
    order.push_back(
        "zur\xFC"
        "ck");
  };
  PostEvent(0, 0, "Frage");
  ASSERT_TRUE(WaitForUserEvents(2));
  EXPECT_EQ(order, (std::vector<std::string>{"Frage", "Antwort nach Ticks",
                                             "zur\xFC"
                                             "ck",
                                             "zweite"}));
}

}  // namespace
