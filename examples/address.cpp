// address: a form for one postal address that saves what was typed to a
// text file chosen with the file dialog, asking before it replaces a file,
// and replacing it only by a complete new one.
// Enter in a field moves on to the next one.  The program's texts are UTF-8,
// as this file is, and so is the saved file: the layer hands typed texts back
// in UTF-8, and the captions are written as they stand here.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

mode_t CurrentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

std::string AddressText() {
  int chosen = int(TextToNumber(GetWidgetValue(Form, Salutation)));
  std::string text = "Anrede: " + Salutations[size_t(chosen)] + "\n";
  for (const Field& field : Fields)
    text += std::string(field.caption) + ": " + GetWidgetValue(Form, field.id) + "\n";
  return text;
}

// Shown in the form and written to standard output.
void Confirm(const std::string& text) {
  SetWidgetValue(Form, Status, text);
  std::printf("%s\n", text.c_str());
}

// Shown in a box and written to standard error.
void Complain(const std::string& text) {
  std::fprintf(stderr, "address: %s\n", text.c_str());
  ShowMessageBox(Form, MessageError, ButtonsOk, "Fehler", text);
}

// The file a save writes: the chosen path as a full one, through symbolic
// links to the file they name; "" when its directory cannot be found.
std::string TargetOf(const std::string& path) {
  if (char* real = realpath(path.c_str(), nullptr)) {
    std::string target = real;
    std::free(real);
    return target;
  }
  size_t slash = path.rfind('/');
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  char* real = realpath(directory.c_str(), nullptr);
  if (!real) return "";
  std::string target = std::string(real) + "/" + path.substr(slash + 1);
  std::free(real);
  return target;
}

// Every byte of text, or false with errno telling why not.
bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n == 0 || errno != EINTR) {
      if (n == 0) errno = EIO;
      return false;
    }
  }
  return true;
}

// Writes text to a new hidden file beside target, syncs it and renames it
// over target, so that a failed save leaves the old file as it was and
// nothing half-written behind.  The new file gets the given permissions.
// "" when saved, else why not.
std::string WriteReplacing(const std::string& target, const std::string& text, mode_t mode) {
  size_t slash = target.rfind('/');
  std::string temporary = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
  int fd = mkstemp(&temporary[0]);
  if (fd < 0) return std::strerror(errno);
  int error = 0;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, text) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return "";
  unlink(temporary.c_str());
  return std::strerror(error);
}

void Save() {
  std::string chosen = ChooseFile(Form, "", "Adresse speichern", "adresse.txt");
  if (chosen.empty()) return;  // cancelled
  std::string target = TargetOf(chosen);
  if (target.empty()) return Complain("Den Ordner für " + chosen + " gibt es nicht.");
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat existing;
  if (stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode))
      return Complain(target + " ist keine gewöhnliche Datei und bleibt, wie sie ist.");
    if (ShowMessageBox(Form, MessageQuestion, ButtonsYesNo, "Datei ersetzen?",
                       "Die Datei " + target + " gibt es schon. Ersetzen?") != ResultYes)
      return;
    mode = existing.st_mode & 07777;
  }
  std::string failure = WriteReplacing(target, AddressText(), mode);
  if (!failure.empty())
    return Complain("Die Datei " + target + " lässt sich nicht schreiben: " + failure + ".");
  Confirm("Gespeichert in " + target);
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
