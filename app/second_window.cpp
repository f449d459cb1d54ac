// Mein 2.Fenster: a grid list of names and places.  Selecting a row shows its
// number; closing the window only hides it, rows and selection stay.
#include "app/demo.h"
#include "gui/gui.h"

int SecondWindow;
int NameList;

void BuildSecondWindow() {
  SecondWindow = OpenWindow(80, 80, 600, 260, "Mein 2.Fenster");
  // The trailing spaces widen the titles; the empty third title makes the
  // list two columns wide.
  NameList = AddGridList(SecondWindow, 10, 196, 584, 136, "",
                         {"Name          ", "Ort          ", ""});
  AddGridRow(SecondWindow, NameList, {"M\xFC" "ller", "Hupfhausen", ""});
  AddGridRow(SecondWindow, NameList, {"Meier", "Entenhausen", ""});
}

void SecondWindowRules() {
  if (EventWidget == 0 && EventName == CloseEvent) HideWindow(SecondWindow);

  // The selected row is only known while its CLICK is dispatched.
  if (EventWidget == NameList && EventName == ClickEvent)
    ShowMessageBox(SecondWindow, MessageWarning, ButtonsOk, "Ausgew\xE4" "hlt",
                   "Folgende Spalte wurde gew\xE4" "hlt: " + GetWidgetValue(SecondWindow, NameList));
}
