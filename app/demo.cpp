// fenster-demo: "Mein 1.Fenster" with its icon and widgets, and the hidden
// "Mein 2.Fenster"; one event procedure sends each event to the rules of its
// window.  Closing the main window ends the program.
#include "app/demo.h"
#include "app/layout.h"

#include "gui/gui.h"

std::vector<std::string> IconLines;

void StartDemo() {
  IconLines = MakeIconLines();
  const Box& main = Layout::MainWindow;
  MainWindow = OpenWindow(main.x, main.y, main.width, main.height, "Mein 1.Fenster");
  SetWindowIcon(MainWindow, "", IconLines);
  BuildMainWindow();
  BuildSecondWindow();  // stays hidden until "F_enster2"
  ShowWindow(MainWindow);
}

// Both blocks are tested for every event; a rule that opens a dialog leaves
// the event variables cleared (the dialog's own events were dispatched), so
// nothing after it matches the same event again.
void EventProcedure() {
  if (EventWindow == MainWindow) MainWindowRules();
  if (EventWindow == SecondWindow) SecondWindowRules();
}
