// gallery: one window with every kind of widget the layer offers.  Whatever
// the user changes is read back with GetWidgetValue and shown in the panel
// "Gelesene Werte", and printed on standard output as the same line.  Its
// texts are ordinary UTF-8 literals, as this file is UTF-8.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/gui.h"

namespace {

int Gallery;
int TextField, CheckBox, Combo, Options, TextBlock, Grid, AlignedLabel, Picture, PictureButton;
constexpr int MenuInfo = 2, MenuQuit = 3;  // positions in the menu bar's list, from 1

const std::vector<std::string> MenuEntries{"Galerie", " Info ...", " Beenden"};
const std::vector<std::vector<std::string>> People{
    {"Anna", "Berlin"}, {"Jürgen", "München"}, {"Zoë", "Köln"}, {"Bernd", "Hamburg"}};
// The option menu's items, each a label position: horizontal, vertical.
const char* const Alignments[][2] = {
    {AlignLeft, AlignTop}, {AlignMiddle, AlignMiddle}, {AlignRight, AlignBottom}};

// One line of the panel: a kind's name and the value last shown for it.
struct ValueLine {
  explicit ValueLine(const char* name) : kind(name) {}
  const char* kind;
  int label = 0;
  std::string shown;
  bool filled = false;
};
ValueLine TextLine{"Textfeld"}, BlockLine{"Textblock"}, CheckLine{"Kontrollkästchen"},
    ComboLine{"Kombinationsfeld"}, OptionLine{"Optionsmenü"}, GridLine{"Tabelle"}, TreeLine{"Baum"},
    ButtonLine{"Knopf"}, MenuLine{"Menü"};
ValueLine* const Panel[] = {&TextLine, &BlockLine, &CheckLine,  &ComboLine, &OptionLine,
                            &GridLine, &TreeLine,  &ButtonLine, &MenuLine};

int TreeEvents = 0;
int PictureShown = 1;

void Show(ValueLine& line, const std::string& value) {
  if (line.filled && line.shown == value) return;
  line.shown = value;
  line.filled = true;
  std::string text = std::string(line.kind) + ": " + value;
  SetWidgetValue(Gallery, line.label, text);
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

// A filled circle as XPM lines: a picture needs no file.
std::vector<std::string> Circle(const std::string& colour) {
  const int size = 32;
  std::vector<std::string> lines{"32 32 2 1", "  c None", "o c " + colour};
  for (int y = 0; y < size; ++y) {
    std::string row;
    for (int x = 0; x < size; ++x) {
      int dx = 2 * x + 1 - size, dy = 2 * y + 1 - size;
      row += dx * dx + dy * dy <= size * size ? 'o' : ' ';
    }
    lines.push_back(row);
  }
  return lines;
}

// ---- Building the window ------------------------------------------------------

void AddInputs() {
  AddBorderBox(Gallery, 10, 36, 340, 230, "Eingaben");
  TextField = AddTextField(Gallery, 25, 60, 180, 26, 40, "Hallo");
  CheckBox = AddCheckBox(Gallery, 215, 60, 125, 26, CheckBoxCleared, "Häkchen");
  Combo = AddComboBox(Gallery, 25, 100, 180, 28, {"Apfel", "Birne", "Möhre"});
  std::vector<std::string> positions;  // "LINKS OBEN", ...
  for (const auto& position : Alignments)
    positions.push_back(std::string(position[0]) + " " + position[1]);
  Options = AddOptionMenu(Gallery, 215, 100, 125, 28, positions);
  TextBlock = AddTextBlock(Gallery, 25, 142, 306, 104, "Zwei Zeilen\nText");
  // The frame's title would name all four for a screen reader: each its own.
  SetAccessibleName(Gallery, TextField, "Textfeld");
  SetAccessibleName(Gallery, Combo, "Kombinationsfeld");
  SetAccessibleName(Gallery, Options, "Ausrichtung");
  SetAccessibleName(Gallery, TextBlock, "Textblock");
}

void AddLists() {
  AddBorderBox(Gallery, 10, 274, 340, 276, "Listen");
  Grid = AddGridList(Gallery, 25, 298, 150, 230, "", {"Name", "Ort", ""});
  for (const std::vector<std::string>& person : People)
    AddGridRow(Gallery, Grid, {person[0], person[1], ""});
  AddTreeDemo(Gallery, 190, 298);
  std::printf("\n");  // ends the tree's trace, which has no line break
}

void AddDisplays() {
  AddBorderBox(Gallery, 360, 36, 350, 230, "Anzeigen");
  AddBorderBox(Gallery, 375, 60, 320, 80, StyleSunken);  // a frame, no title
  AlignedLabel = AddLabel(Gallery, 378, 63, 314, 74, "Ausrichtung");
  SetLabelAlignment(Gallery, AlignedLabel, AlignLeft, AlignTop);
  Picture = AddImage(Gallery, 375, 160, ImageOwnSize, ImageOwnSize, "", Circle("#CC2222"));
  SetAccessibleName(Gallery, Picture, "Kreis");  // a picture from XPM lines has no file to name it
  PictureButton = AddButton(Gallery, 420, 160, 140, 34, "Bild wechseln", "", NoPicture);
  SetTooltip(Gallery, PictureButton, "Wechselt zwischen dem roten und dem grünen Kreis");
}

void AddPanel() {
  AddBorderBox(Gallery, 360, 274, 350, 276, "Gelesene Werte");
  int y = 298;
  for (ValueLine* line : Panel) {
    line->label = AddLabel(Gallery, 375, y, 320, 22, "");
    SetLabelAlignment(Gallery, line->label, AlignLeft, AlignMiddle);  // labels start right-aligned
    y += 26;
  }
}

// ---- Reading values back ------------------------------------------------------

// Typing raises no event, so the tick reads what can be typed.
void ReadTypedValues() {
  Show(TextLine, GetWidgetValue(Gallery, TextField));
  Show(BlockLine, ReplaceAll(GetWidgetValue(Gallery, TextBlock), "\n", " / "));
  Show(ComboLine, GetWidgetValue(Gallery, Combo));
}

void ShowAlignment() {
  std::string chosen = GetWidgetValue(Gallery, Options);  // "0", "1" or "2"
  int index = int(TextToNumber(chosen));
  SetLabelAlignment(Gallery, AlignedLabel, Alignments[index][0], Alignments[index][1]);
  Show(OptionLine, chosen + " = " + Alignments[index][0] + " " + Alignments[index][1]);
}

// Only while the grid list's own CLICK is dispatched does it read as its row.
void ShowSelectedRow() {
  std::string row = GetWidgetValue(Gallery, Grid);
  const std::vector<std::string>& person = People[size_t(TextToNumber(row))];
  Show(GridLine, "Zeile " + row + " = " + person[0] + ", " + person[1]);
}

void SwapPicture() {
  PictureShown = 3 - PictureShown;
  SetImage(Gallery, Picture, ImageResize, "", Circle(PictureShown == 1 ? "#CC2222" : "#22AA22"));
  Show(ButtonLine, "Bild " + NumberToText(PictureShown));
}

void ShowInfo() {
  int answer = ShowMessageBox(Gallery, MessageInfo, ButtonsOkCancel, "Info",
                              "Jede Änderung erscheint unter \"Gelesene Werte\".");
  Show(MenuLine, "Info, Antwort " + NumberToText(answer));  // ResultOk 1, ResultCancel 3
}

}  // namespace

// ---- Rules ----------------------------------------------------------------------

void EventProcedure() {
  // The tree's items are not registered widgets: their events name no window.
  if (EventWindow == 0 && EventName == ClickEvent) {
    Show(TreeLine, "Auswahl Nr. " + NumberToText(++TreeEvents) + " (Fenster 0)");
    return;
  }
  if (EventWindow != Gallery) return;
  if (EventName == CloseEvent && EventWidget == 0) std::exit(0);
  if (EventName != ClickEvent) return;
  if (EventMenuItem == MenuQuit) std::exit(0);
  if (EventMenuItem == MenuInfo) ShowInfo();
  if (EventWidget == CheckBox) Show(CheckLine, GetWidgetValue(Gallery, CheckBox));
  if (EventWidget == Options) ShowAlignment();
  if (EventWidget == Grid) ShowSelectedRow();
  if (EventWidget == PictureButton) SwapPicture();
}

void TickProcedure() { ReadTypedValues(); }

int main() {
  SetTextEncoding(EncodingUtf8);  // first: every text below is UTF-8
  Gallery = OpenWindow(100, 100, 720, 560, "Galerie");
  AddMenuBar(Gallery, 0, 0, 720, 28, MenuEntries);
  AddInputs();
  AddLists();
  AddDisplays();
  AddPanel();
  ShowWindow(Gallery);

  ReadTypedValues();
  Show(CheckLine, GetWidgetValue(Gallery, CheckBox));
  ShowAlignment();
  Show(GridLine, "keine Zeile gewählt");
  Show(TreeLine, "keine Auswahl");
  Show(ButtonLine, "Bild 1");
  Show(MenuLine, "kein Eintrag gewählt");
  RunMainLoop();
}
