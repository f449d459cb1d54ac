// progress: "Start" hands a task to a worker thread, whose progress reaches
// the label step by step.  The worker touches nothing of the layer but
// PostEvent, which any thread may call; the main loop dispatches each step as
// a UserEvent, and the event procedure writes it into the label.  Closing
// the window ends the loop, and main() returns once the worker is done.  The
// program needs no TickProcedure: the layer's own does nothing.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "gui/gui.h"

int ProgressWindow, StartButton, Progress;
std::thread Worker;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Ten steps of work, each reported as the percentage done.
void Work() {
  for (int percent = 10; percent <= 100; percent += 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PostEvent(ProgressWindow, Progress, std::to_string(percent));
  }
}

void EventProcedure() {
  if (EventWindow != ProgressWindow) return;
  if (EventName == UserEvent) {
    std::string done = EventValue;
    SetWidgetValue(ProgressWindow, Progress, done + " %");
    Say("Fortschritt: " + done + " %");
    if (done == "100") {
      Worker.join();  // its last step: it ends now
      EnableWidget(ProgressWindow, StartButton);
      Say("Fertig");
    }
  } else if (EventName == ClickEvent && EventWidget == StartButton) {
    DisableWidget(ProgressWindow, StartButton);  // one task at a time
    SetWidgetValue(ProgressWindow, Progress, "0 %");
    Worker = std::thread(Work);
  } else if (EventName == CloseEvent) {
    EndMainLoop(0);
  }
}

int main() {
  SetTextEncoding(EncodingUtf8);
  ProgressWindow = OpenWindow(100, 100, 300, 100, "Fortschritt");
  StartButton = AddButton(ProgressWindow, 20, 20, 120, 30, "_Start", "", NoPicture);
  Progress = AddLabel(ProgressWindow, 160, 20, 120, 30, "0 %");
  SetLabelAlignment(ProgressWindow, Progress, AlignLeft, AlignMiddle);
  ShowWindow(ProgressWindow);
  int status = RunMainLoop();
  if (Worker.joinable()) Worker.join();  // closed while working: its last steps go unshown
  Say("Ende");
  return status;
}
