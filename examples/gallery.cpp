// gallery: one window with every kind of widget the layer offers.  Whatever
// the user changes is read back with GetWidgetValue and shown in the panel
// "Gelesene Werte", and printed on standard output as the same line.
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
    {"Anna", "Berlin"}, {"J\xFCrgen", "M\xFCnchen"}, {"Zo\xEB", "K\xF6ln"}, {"Bernd", "Hamburg"}};
const char* const Alignments[][2] = {{"LINKS", "OBEN"}, {"MITTE", "MITTE"}, {"RECHTS", "UNTEN"}};

// One line of the panel: a kind's name and the value last shown for it.
struct ValueLine {
  explicit ValueLine(const char* name) : kind(name) {}
  const char* kind;
  int label = 0;
  std::string shown;
  bool filled = false;
};
ValueLine TextLine{"Textfeld"}, BlockLine{"Textblock"}, CheckLine{"Kontrollk\xE4stchen"},
    ComboLine{"Kombinationsfeld"}, OptionLine{"Optionsmen\xFC"}, GridLine{"Tabelle"},
    TreeLine{"Baum"}, ButtonLine{"Knopf"}, MenuLine{"Men\xFC"};
ValueLine* const Panel[] = {&TextLine,   &BlockLine, &CheckLine,  &ComboLine, &OptionLine,
                            &GridLine,   &TreeLine,  &ButtonLine, &MenuLine};

int TreeEvents = 0;
int PictureShown = 1;

void Show(ValueLine& line, const std::string& value) {
  if (line.filled && line.shown == value) return;
  line.shown = value;
  line.filled = true;
  std::string text = std::string(line.kind) + ": " + value;
  SetWidgetValue(Gallery, line.label, text);
  std::printf("%s\n", ConvertText(text, "ISO8859", "UTF8").c_str());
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
  CheckBox = AddCheckBox(Gallery, 215, 60, 125, 26, "0", "H\xE4kchen");
  std::vector<std::string> fruit{"Apfel", "Birne", "M\xF6hre"};  // becomes UTF-8
  Combo = AddComboBox(Gallery, 25, 100, 180, 28, fruit);
  Options = AddOptionMenu(Gallery, 215, 100, 125, 28,
                          {"LINKS OBEN", "MITTE MITTE", "RECHTS UNTEN"});
  TextBlock = AddTextBlock(Gallery, 25, 142, 306, 104, "Zwei Zeilen\nText");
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
  AddBorderBox(Gallery, 375, 60, 320, 80, "$STYLE:DOWN");  // a sunken frame, no title
  AlignedLabel = AddLabel(Gallery, 378, 63, 314, 74, "Ausrichtung");
  SetLabelAlignment(Gallery, AlignedLabel, "LINKS", "OBEN");
  Picture = AddImage(Gallery, 375, 160, -1, -1, "", Circle("#CC2222"));
  PictureButton = AddButton(Gallery, 420, 160, 140, 34, "Bild wechseln", "", NoPicture);
  SetTooltip(Gallery, PictureButton, "Wechselt zwischen dem roten und dem gr\xFCnen Kreis");
}

void AddPanel() {
  AddBorderBox(Gallery, 360, 274, 350, 276, "Gelesene Werte");
  int y = 298;
  for (ValueLine* line : Panel) {
    line->label = AddLabel(Gallery, 375, y, 320, 22, "");
    SetLabelAlignment(Gallery, line->label, "LINKS", "MITTE");  // labels start right-aligned
    y += 26;
  }
}

// ---- Reading values back ------------------------------------------------------

// Typing raises no event, so the tick reads what can be typed.
void ReadTypedValues() {
  Show(TextLine, GetWidgetValue(Gallery, TextField));
  Show(BlockLine, ReplaceAll(GetWidgetValue(Gallery, TextBlock), "\n", " / "));
  // A combo box's text comes in GTK's UTF-8, unlike every other value.
  Show(ComboLine, ConvertText(GetWidgetValue(Gallery, Combo), "UTF8", "ISO8859"));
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
  SetImage(Gallery, Picture, 0, "", Circle(PictureShown == 1 ? "#CC2222" : "#22AA22"));
  Show(ButtonLine, "Bild " + NumberToText(PictureShown));
}

void ShowInfo() {
  int answer = ShowMessageBox(Gallery, 0, 5, "Info",
                              "Jede \xC4nderung erscheint unter \"Gelesene Werte\".");
  Show(MenuLine, "Info, Antwort " + NumberToText(answer));  // 1 OK, 3 Abbrechen
}

}  // namespace

// ---- Rules ----------------------------------------------------------------------

void EventProcedure() {
  // The tree's items are not registered widgets: their events name no window.
  if (EventWindow == 0 && EventName == "CLICK") {
    Show(TreeLine, "Auswahl Nr. " + NumberToText(++TreeEvents) + " (Fenster 0)");
    return;
  }
  if (EventWindow != Gallery) return;
  if (EventName == "CLOSEBUTT" && EventWidget == 0) std::exit(0);
  if (EventName != "CLICK") return;
  if (EventMenuItem == MenuQuit) std::exit(0);
  if (EventMenuItem == MenuInfo) ShowInfo();
  if (EventWidget == CheckBox) Show(CheckLine, GetWidgetValue(Gallery, CheckBox));
  if (EventWidget == Options) ShowAlignment();
  if (EventWidget == Grid) ShowSelectedRow();
  if (EventWidget == PictureButton) SwapPicture();
}

void TickProcedure() { ReadTypedValues(); }

int main() {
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
  Show(GridLine, "keine Zeile gew\xE4hlt");
  Show(TreeLine, "keine Auswahl");
  Show(ButtonLine, "Bild 1");
  Show(MenuLine, "kein Eintrag gew\xE4hlt");
  RunMainLoop();
}
