// Mein 2.Fenster: a grid list of names and places.  Selecting a row shows its
// number; closing the window only hides it, rows and selection stay.
#include "app/demo.h"
#include "app/layout.h"
#include "gui/gui.h"

int SecondWindow;
int NameList;

void BuildSecondWindow() {
  const Box &window = Layout::SecondWindow, &list = Layout::NameList;
  SecondWindow = OpenWindow(window.x, window.y, window.width, window.height, "Mein 2.Fenster");
  // The trailing spaces widen the titles; the empty third title makes the
  // list two columns wide.
  NameList = AddGridList(SecondWindow, list.x, list.y, list.width, list.height, "",
                         {"Name          ", "Ort          ", ""});
  AddGridRow(SecondWindow, NameList, {"M\374ller", "Hupfhausen", ""});
  AddGridRow(SecondWindow, NameList, {"Meier", "Entenhausen", ""});
  SetAccessibleName(SecondWindow, NameList, "Namen und Orte");  // for a screen reader
}

void SecondWindowRules() {
  if (EventWidget == 0 && EventName == CloseEvent) HideWindow(SecondWindow);

  // The selected row is only known while its CLICK is dispatched.
  if (EventWidget == NameList && EventName == ClickEvent)
    ShowMessageBox(SecondWindow, MessageWarning, ButtonsOk, "Ausgew\344hlt",
                   "Folgende Spalte wurde gew\344hlt: " + GetWidgetValue(SecondWindow, NameList));
}
