// Mein 1.Fenster: a sunken strip with the clock label "Zeit", a menu bar with
// the menus "Haupteintrag" and "Info", an option menu, the label "etwas Text",
// the picture button "F_enster2" (with a tooltip), a text field and a text
// block, and in the frame "mein Text" the buttons "der Text" and a
// picture-only button that runs the counter.
#include <cstdlib>

#include "app/demo.h"
#include "gui/gui.h"

int MainWindow;
int ClockLabel, MainMenu, MainOptionMenu;
int WindowButton, TextButton, CounterButton;
int MainTextBlock, MainTextField;
int ItemFileBox, ItemLine2, ItemLine3, ItemInfo;

namespace {

// The menu bar's entries; an item's number is its position counted from 1,
// which is the number the window's first menu bar gives it.
std::vector<std::string> MenuEntries() {
  std::vector<std::string> entries;
  auto add = [&entries](const char* text) {
    entries.push_back(text);
    return static_cast<int>(entries.size());
  };
  add("Haupteintrag");
  ItemFileBox = add(" Dateibox");
  ItemLine2 = add(" Zeile2");
  ItemLine3 = add(" Zeile3");
  add("Info");
  ItemInfo = add(" Info");
  return entries;
}

}  // namespace

void BuildMainWindow() {
  AddBorderBox(MainWindow, 0, 0, 485, 35, StyleSunken);
  AddBorderBox(MainWindow, 50, 380, 485, 50, "mein Text");
  AddLabel(MainWindow, 12, 136, 178, 30, "etwas Text");
  ClockLabel = AddLabel(MainWindow, 10, 5, 80, 20, "Zeit");
  MainMenu = AddMenuBar(MainWindow, 80, 80, 480, 30, MenuEntries());
  MainOptionMenu = AddOptionMenu(MainWindow, 435, 52, 180, 30, {"text1", "text2", "text3"});
  WindowButton = AddButton(MainWindow, 16, 168, 150, 35, "F_enster2", "", IconLines);
  SetTooltip(MainWindow, WindowButton, "Dr\xFC" "ck mich!");
  TextButton = AddButton(MainWindow, 200, 388, 150, 35, "der Text", "", NoPicture);
  CounterButton = AddButton(MainWindow, 380, 388, 35, 35, "", "", IconLines);
  MainTextBlock = AddTextBlock(MainWindow, 200, 232, 592, 104, "ggjhgjhg\nblahblah");
  MainTextField = AddTextField(MainWindow, 200, 200, 594, 25, 80, "gfgfghfhgfhg");
}

// The rules run in this order and each is tested even when one before it
// fired; menu events name no widget and widget events no menu item, so at
// most one fires.
void MainWindowRules() {
  if (EventWidget == 0 && EventName == CloseEvent) std::exit(0);

  if (EventMenuItem == ItemInfo && EventName == ClickEvent)
    ShowMessageBox(MainWindow, MessageQuestion, ButtonsOkCancel, "Men\xFC",
                   "Info im Men\xFC gedr\xFC" "ckt");

  if (EventMenuItem == ItemFileBox && EventName == ClickEvent) {
    // After Cancel the path is empty, and so becomes the text field.
    std::string path = ChooseFile(MainWindow, "", "Datei lesen", "*.txt");
    SetWidgetValue(MainWindow, MainTextField, path);
  }

  if (EventWidget == TextButton && EventName == ClickEvent)
    ShowMessageBox(MainWindow, MessageWarning, ButtonsOk, "Nachricht",
                   "Der Text aus dem Textfeld: " + GetWidgetValue(MainWindow, MainTextField));

  if (EventWidget == WindowButton && EventName == ClickEvent) ShowWindow(SecondWindow);

  if (EventWidget == CounterButton && EventName == ClickEvent) RunCounter();
}
