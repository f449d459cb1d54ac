// address: a form for one postal address that saves what was typed to a
// text file chosen with the file dialog, asking before it replaces a file.
// Enter in a field moves on to the next one.  The program's texts are UTF-8,
// as this file is, and so is the saved file: the layer hands typed texts back
// in UTF-8, and the captions are written as they stand here.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gui/gui.h"

namespace {

int Form, Salutation, SaveButton, ClearButton, Status;

// The form's fields from top to bottom, with the caption of each.
struct Field {
  const char* caption;
  int id = 0;
};
Field Fields[] = {{"Name"}, {"Straße"}, {"PLZ und Ort"}, {"Telefon"}};
constexpr int FieldCount = sizeof Fields / sizeof Fields[0];

const std::vector<std::string> Salutations{"Frau", "Herr", "Divers"};

void BuildForm() {
  Form = OpenWindow(100, 100, 420, 290, "Adresse");
  AddLabel(Form, 10, 14, 100, 26, "Anrede:");  // labels are right-aligned
  Salutation = AddOptionMenu(Form, 120, 10, 120, 30, Salutations);
  int y = 50;
  for (Field& field : Fields) {
    AddLabel(Form, 10, y + 4, 100, 26, std::string(field.caption) + ":");
    field.id = AddTextField(Form, 120, y, 285, 26, 80, "");
    y += 36;
  }
  SaveButton = AddButton(Form, 120, y + 6, 140, 34, "Speichern ...", "", NoPicture);
  ClearButton = AddButton(Form, 270, y + 6, 135, 34, "Leeren", "", NoPicture);
  Status = AddLabel(Form, 10, y + 50, 395, 22, "");
  SetLabelAlignment(Form, Status, AlignLeft, AlignTop);
  ShowWindow(Form);
  FocusWidget(Form, Fields[0].id);
}

// ---- The file -------------------------------------------------------------------

std::string AddressText() {
  int chosen = int(TextToNumber(GetWidgetValue(Form, Salutation)));
  std::string text = "Anrede: " + Salutations[size_t(chosen)] + "\n";
  for (const Field& field : Fields)
    text += std::string(field.caption) + ": " + GetWidgetValue(Form, field.id) + "\n";
  return text;
}

bool MayWrite(const std::string& path) {
  if (!FileExists(path)) return true;
  return ShowMessageBox(Form, MessageQuestion, ButtonsYesNo, "Datei ersetzen?",
                        "Die Datei " + path + " gibt es schon. Ersetzen?") == ResultYes;
}

void Save() {
  std::string path = ChooseFile(Form, "", "Adresse speichern", "adresse.txt");
  if (path.empty() || !MayWrite(path)) return;  // cancelled
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << AddressText();
  if (!file.flush()) {
    ShowMessageBox(Form, MessageError, ButtonsOk, "Fehler",
                   "Die Datei " + path + " lässt sich nicht schreiben.");
    return;
  }
  SetWidgetValue(Form, Status, "Gespeichert in " + path);
}

void ClearForm() {
  for (const Field& field : Fields) SetWidgetValue(Form, field.id, "");
  SetWidgetValue(Form, Status, "");
  FocusWidget(Form, Fields[0].id);
}

// Enter in a field: on to the next field, from the last one to the button.
void MoveOn(int widget) {
  for (int i = 0; i < FieldCount; ++i)
    if (Fields[i].id == widget)
      FocusWidget(Form, i + 1 < FieldCount ? Fields[i + 1].id : SaveButton);
}

}  // namespace

void EventProcedure() {
  if (EventWindow != Form) return;
  if (EventWidget == 0 && EventName == CloseEvent) std::exit(0);
  if (EventName == KeyEnterEvent) MoveOn(EventWidget);
  if (EventName != ClickEvent) return;
  if (EventWidget == SaveButton) Save();
  if (EventWidget == ClearButton) ClearForm();
}

void TickProcedure() {}

int main() {
  SetTextEncoding(EncodingUtf8);  // first: every text below is UTF-8
  BuildForm();
  RunMainLoop();
}
