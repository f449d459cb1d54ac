#include "tests/support/gui_harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "gui/core/internal.h"
#include "tools/display/private_display.h"

std::vector<RecordedEvent> RecordedEvents;
std::function<void()> OnEventHook;
int TickCount;
std::function<void()> OnTickHook;

void EventProcedure() {
  RecordedEvents.push_back(
      {EventName, EventWindow, EventWidget, EventMenuItem, EventValue, EventActive});
  if (OnEventHook) OnEventHook();
}

void TickProcedure() {
  ++TickCount;
  if (OnTickHook) OnTickHook();
}

bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

void DrainEvents() {
  while (gtk_events_pending()) gtk_main_iteration();
}

void RunLater(int delayMs, std::function<void()> action) {
  auto* heap = new std::function<void()>(std::move(action));
  g_timeout_add(
      delayMs,
      [](gpointer data) -> gboolean {
        auto* f = static_cast<std::function<void()>*>(data);
        (*f)();
        delete f;
        return FALSE;
      },
      heap);
}

void SendDeleteEvent(GtkWidget* toplevel) {
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(toplevel->window));
  gtk_main_do_event(event);
  gdk_event_free(event);
}

GtkWidget* ShownToplevelOfType(GType type) {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(w->data, type) && GTK_WIDGET_VISIBLE(w->data))
      found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}

int AddRawButton(int window) {
  int n = ClaimWidgetId(window, "test");
  GtkWidget* button = gtk_button_new_with_label("x");
  WidgetHandle[window][n] = button;
  gtk_fixed_put(GTK_FIXED(WindowFixed[window]), button, 0, 0);
  ConnectSignal(button, "clicked", G_CALLBACK(OnClick));
  WidgetKind[window][n] = "BUTTON";
  return n;
}

std::vector<GtkWidget*> ChildrenOf(GtkWidget* container) {
  std::vector<GtkWidget*> children;
  GList* list = gtk_container_get_children(GTK_CONTAINER(container));
  for (GList* l = list; l; l = l->next) children.push_back(GTK_WIDGET(l->data));
  g_list_free(list);
  return children;
}

std::pair<int, int> PositionOnFixed(int window, GtkWidget* child) {
  int x = -1, y = -1;
  gtk_container_child_get(GTK_CONTAINER(WindowFixed[window]), child, "x", &x, "y", &y, nullptr);
  return {x, y};
}

std::pair<int, int> SizeRequestOf(GtkWidget* widget) {
  int width = 0, height = 0;
  gtk_widget_get_size_request(widget, &width, &height);
  return {width, height};
}

std::vector<RecordedEvent> EventsNamed(const std::string& name) {
  std::vector<RecordedEvent> found;
  for (const RecordedEvent& e : RecordedEvents)
    if (e.name == name) found.push_back(e);
  return found;
}

namespace {

// A GTK or GLib warning is a test failure, wherever it comes from.
void FailOnWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  g_log_default_handler(domain, level, message, nullptr);
  ADD_FAILURE() << (domain ? domain : "") << " warning: " << message;
}

// Fresh recording state for every test case.
class ResetRecording : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    RecordedEvents.clear();
    OnEventHook = nullptr;
    OnTickHook = nullptr;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  PrivateDisplay display;
  if (!display.StartForThisProcess()) return 1;
  for (const char* domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "GdkPixbuf", "Pango", "GLib-GIO"})
    g_log_set_handler(domain,
                      GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL |
                                     G_LOG_FLAG_RECURSION),
                      FailOnWarning, nullptr);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetRecording);
  int result = RUN_ALL_TESTS();
  display.Stop();
  return result;
}
