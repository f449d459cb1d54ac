// hallo: a text field and a button that greets whoever is named in it.
#include <cstdlib>

#include "gui/gui.h"

int HelloWindow, NameField, GreetButton;

void EventProcedure() {
  if (EventWindow != HelloWindow) return;
  if (EventWidget == 0 && EventName == "CLOSEBUTT") std::exit(0);
  if (EventWidget == GreetButton && EventName == "CLICK")
    ShowMessageBox(HelloWindow, 0, 1, "Gru\xDF", "Hallo " + GetWidgetValue(HelloWindow, NameField));
}

void TickProcedure() {}  // every 100 ms; nothing to do here

int main() {
  HelloWindow = OpenWindow(100, 100, 300, 100, "Hallo");
  NameField = AddTextField(HelloWindow, 10, 10, 280, 25, 40, "Welt");
  GreetButton = AddButton(HelloWindow, 10, 50, 120, 35, "Gr\xFC\xDF" "en", "", NoPicture);
  ShowWindow(HelloWindow);
  RunMainLoop();
}
