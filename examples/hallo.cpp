// hallo: greets whoever is named in the field, with the greeting chosen in
// the list, in a label, on standard output and in a question.  Its texts are
// ordinary UTF-8 literals, as this file is UTF-8.
#include <cstdio>
#include <string>

#include "gui/gui.h"

int HelloWindow, Greeting, NameField, GreetButton, Answer;
const int QuitItem = 2;  // " Schließen": entries count from 1, headers too

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void EventProcedure() {
  if (EventWindow != HelloWindow) return;
  if (EventName == CloseEvent || (EventName == ClickEvent && EventMenuItem == QuitItem))
    EndMainLoop(0);  // RunMainLoop returns 0 when this event is done
  if (EventName == ClickEvent && EventWidget == GreetButton) {
    std::string text =
        GetWidgetValue(HelloWindow, Greeting) + ", " + GetWidgetValue(HelloWindow, NameField) + "!";
    SetWidgetValue(HelloWindow, Answer, text);
    Say(text);
    // The dialog's own events clear the event variables: read them first.
    int answer = ShowMessageBox(HelloWindow, MessageQuestion, ButtonsYesNo, "Grüße – Frage",
                                text + " Noch einmal?");
    const char* said = answer == ResultYes ? "ja" : answer == ResultNo ? "nein" : "keine";
    Say(std::string("Antwort: ") + said);
  }
}

// No TickProcedure: nothing to do every 100 ms, and the layer's own does nothing.

int main() {
  SetTextEncoding(EncodingUtf8);  // first: every text below is UTF-8
  HelloWindow = OpenWindow(100, 100, 360, 150, "Grüße – Hallo");
  AddMenuBar(HelloWindow, 0, 0, 360, 25, {"Datei", " Schließen"});
  AddBorderBox(HelloWindow, 5, 30, 350, 110, StyleSunken);
  Greeting = AddComboBox(HelloWindow, 15, 40, 150, 25, {"Hallo", "Grüß dich", "Servus"});
  NameField = AddTextField(HelloWindow, 175, 40, 170, 25, 40, "Jürgen");
  GreetButton = AddButton(HelloWindow, 15, 75, 150, 30, "_Grüßen", "", NoPicture);
  Answer = AddLabel(HelloWindow, 15, 110, 330, 25, "");
  SetLabelAlignment(HelloWindow, Answer, AlignLeft, AlignMiddle);
  // No label names these: their names, for a screen reader and for a test.
  SetAccessibleName(HelloWindow, Greeting, "Gruß");
  SetAccessibleName(HelloWindow, NameField, "Name");
  SetAccessibleName(HelloWindow, Answer, "Antwort");
  ShowWindow(HelloWindow);
  return RunMainLoop();
}
