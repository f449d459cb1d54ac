// Mein 1.Fenster: a sunken strip with the clock label "Zeit", a menu bar with
// the menus "Haupteintrag" and "Info", an option menu, the label "etwas Text",
// the picture button "F_enster2" (with a tooltip), a text field and a text
// block, and in the frame "mein Text" the buttons "der Text" and a
// picture-only button that runs the counter; and the names a screen reader
// gives the widgets that nothing on the window names.
#include <cstdlib>

#include "app/demo.h"
#include "app/layout.h"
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
  const Box &strip = Layout::SunkenStrip, &frame = Layout::TextFrame;
  const Box &text = Layout::TextLabel, &clock = Layout::ClockLabel;
  const Box &menu = Layout::MenuBar, &options = Layout::OptionMenu;
  const Box &window = Layout::WindowButton, &textButton = Layout::TextButton;
  const Box& counter = Layout::CounterButton;
  const Box &block = Layout::TextBlock, &field = Layout::TextField;

  AddBorderBox(MainWindow, strip.x, strip.y, strip.width, strip.height, StyleSunken);
  AddBorderBox(MainWindow, frame.x, frame.y, frame.width, frame.height, "mein Text");
  AddLabel(MainWindow, text.x, text.y, text.width, text.height, "etwas Text");
  ClockLabel = AddLabel(MainWindow, clock.x, clock.y, clock.width, clock.height, "Zeit");
  MainMenu = AddMenuBar(MainWindow, menu.x, menu.y, menu.width, menu.height, MenuEntries());
  MainOptionMenu = AddOptionMenu(MainWindow, options.x, options.y, options.width, options.height,
                                 {"text1", "text2", "text3"});
  WindowButton = AddButton(MainWindow, window.x, window.y, window.width, window.height, "F_enster2",
                           "", IconLines);
  SetTooltip(MainWindow, WindowButton, "Dr\374ck mich!");
  TextButton = AddButton(MainWindow, textButton.x, textButton.y, textButton.width,
                         textButton.height, "der Text", "", NoPicture);
  CounterButton =
      AddButton(MainWindow, counter.x, counter.y, counter.width, counter.height, "", "", IconLines);
  MainTextBlock =
      AddTextBlock(MainWindow, block.x, block.y, block.width, block.height, "ggjhgjhg\nblahblah");
  MainTextField =
      AddTextField(MainWindow, field.x, field.y, field.width, field.height, 80, "gfgfghfhgfhg");
  NameForScreenReaders();
}

// No label or frame of the window names these four, and the counter button
// shows no caption: their names for a screen reader.
void NameForScreenReaders() {
  SetAccessibleName(MainWindow, MainOptionMenu, "Textauswahl");
  SetAccessibleName(MainWindow, CounterButton, "Z\xE4hler");
  SetAccessibleName(MainWindow, MainTextBlock, "Textblock");
  SetAccessibleName(MainWindow, MainTextField, "Textfeld");
}

// The rules run in this order and each is tested even when one before it
// fired; menu events name no widget and widget events no menu item, so at
// most one fires.
void MainWindowRules() {
  if (EventWidget == 0 && EventName == CloseEvent) std::exit(0);

  if (EventMenuItem == ItemInfo && EventName == ClickEvent)
    ShowMessageBox(MainWindow, MessageQuestion, ButtonsOkCancel, "Men\xFC",
                   "Info im Men\374 gedr\374ckt");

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
