// Answers the kit holds for the message box and the file dialog: each holds
// for the dialog of its sort that is open, or else for the next one that
// opens, and is given once that dialog is on screen, the way a user answers
// it: the button of that answer is pressed, a file dialog's name field
// filled in first.  An answer that the open message box shows no button for
// is refused; one held for a box that then shows none closes it as a window
// manager closes it (ResultCancel), and the kit's next settle says so.
//
// The dialogs announce themselves before they run (AnnounceDialog), which
// the channel hears once it is open (OfferDialogToDriver), and the channel
// keeps the last message box's title and text for the kit.
#include <gtk/gtk.h>

#include <utility>

#include "gui/channel/channel.h"

namespace {

struct Held {
  bool box = false;
  int result = 0;
  bool file = false;
  std::string path;
};
Held Answers;

// The dialog that is open now, until it is answered or gone.
struct OpenDialog {
  GtkWidget* dialog = nullptr;
  NameEntry enterName = nullptr;  // null for a message box
  bool onScreen = false;
  bool answerScheduled = false;
};
OpenDialog Open;
// A dialog answered but not yet gone: GTK 3's file chooser checks the name
// it got before it gives its response.
GtkWidget* Answered = nullptr;

bool BoxShown = false;
std::string BoxTitle, BoxText;
std::string Missed;  // why the last answer held was not given as asked

bool IsFileDialog() { return Open.enterName != nullptr; }

bool AnswerHeldForOpen() { return Open.dialog && (IsFileDialog() ? Answers.file : Answers.box); }

// ---- Giving the answer --------------------------------------------------------

void Press(GtkWidget* dialog, int response) {
  compat::PressButton(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response));
}

bool HasButton(GtkWidget* dialog, int response) {
  return gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response) != nullptr;
}

int ResponseFor(int result) {
  switch (result) {
    case ResultOk:
      return GTK_RESPONSE_OK;
    case ResultNo:
      return GTK_RESPONSE_NO;
    case ResultYes:
      return GTK_RESPONSE_YES;
    default:
      return GTK_RESPONSE_CANCEL;
  }
}

const char* ResultName(int result) {
  switch (result) {
    case ResultOk:
      return "1 (OK)";
    case ResultNo:
      return "2 (No)";
    case ResultYes:
      return "4 (Yes)";
    default:
      return "3 (Cancel)";
  }
}

// Cancel is always an answer: Escape and closing give it where no button does.
bool Offers(GtkWidget* dialog, int result) {
  return result == ResultCancel || HasButton(dialog, ResponseFor(result));
}

// "the message box "Info" shows no button for 4 (Yes); it takes 1 (OK) or 3 (Cancel)"
std::string NoButtonFor(GtkWidget* dialog, int result) {
  std::string offered;
  for (int r : {ResultOk, ResultNo, ResultCancel, ResultYes})
    if (Offers(dialog, r)) offered += std::string(offered.empty() ? "" : " or ") + ResultName(r);
  return "the message box \"" + BoxTitle + "\" shows no button for " + ResultName(result) +
         "; it takes " + offered;
}

void AnswerBox(GtkWidget* dialog, int result) {
  int response = ResponseFor(result);
  if (HasButton(dialog, response)) return Press(dialog, response);
  if (result == ResultCancel && HasButton(dialog, GTK_RESPONSE_CLOSE))
    return Press(dialog, GTK_RESPONSE_CLOSE);
  if (!Offers(dialog, result)) Missed = NoButtonFor(dialog, result) + ": closed instead";
  compat::RequestClose(dialog);  // as a window manager closes it
}

void AnswerFile(GtkWidget* dialog, const std::string& path) {
  if (path.empty()) return Press(dialog, GTK_RESPONSE_CANCEL);
  Open.enterName(dialog, CaptionForGtk(path).c_str());
  Press(dialog, GTK_RESPONSE_OK);
}

// From GTK's loop, never from inside the request that held the answer.
gboolean GiveAnswer(gpointer) {
  Open.answerScheduled = false;
  if (!AnswerHeldForOpen() || !Open.onScreen) return FALSE;
  GtkWidget* dialog = Open.dialog;
  Open.dialog = nullptr;  // answered: the next request finds no open dialog
  Answered = dialog;
  if (IsFileDialog()) {
    Answers.file = false;
    AnswerFile(dialog, Answers.path);
  } else {
    Answers.box = false;
    AnswerBox(dialog, Answers.result);
  }
  return FALSE;
}

void ScheduleAnswer() {
  if (Open.answerScheduled || !AnswerHeldForOpen() || !Open.onScreen) return;
  Open.answerScheduled = true;
  g_idle_add(GiveAnswer, nullptr);
}

void OnDialogMapped(GtkWidget* dialog) {
  if (dialog == Open.dialog) {
    Open.onScreen = true;
    ScheduleAnswer();
  }
}

void OnDialogGone(GtkWidget* dialog, gpointer) {
  if (dialog == Open.dialog) Open = OpenDialog();
  if (dialog == Answered) Answered = nullptr;
}

// The box's texts as the program wrote them.
void NoteMessageBox(GtkWidget* dialog) {
  gchar* text = nullptr;
  g_object_get(dialog, "text", &text, nullptr);
  BoxShown = true;
  BoxTitle = ValueFromGtk(gtk_window_get_title(GTK_WINDOW(dialog)));
  BoxText = ValueFromGtk(text ? text : "");
  g_free(text);
}

}  // namespace

void OfferDialogToDriver(GtkWidget* dialog, NameEntry enterName) {
  if (!DriverChannelOpen()) return;
  Open = OpenDialog{dialog, enterName, false, false};
  if (!enterName) NoteMessageBox(dialog);
  RecordDialog(dialog, enterName != nullptr);
  compat::WhenMappedByDisplay(dialog, OnDialogMapped);
  // Gone from the screen as it is hidden: GTK 4 destroys a window only once
  // the last reference to it is dropped, which its file chooser may hold.
  g_signal_connect(dialog, "hide", G_CALLBACK(OnDialogGone), nullptr);
  g_signal_connect(dialog, "destroy", G_CALLBACK(OnDialogGone), nullptr);
}

std::string HoldBoxAnswer(int result) {
  if (Open.dialog && !IsFileDialog() && !Offers(Open.dialog, result))
    return NoButtonFor(Open.dialog, result);
  Answers.box = true;
  Answers.result = result;
  ScheduleAnswer();
  return "";
}

void HoldFileAnswer(const std::string& path) {
  Answers.file = true;
  Answers.path = path;
  ScheduleAnswer();
}

bool LastMessageBox(std::string* title, std::string* text) {
  *title = BoxTitle;
  *text = BoxText;
  return BoxShown;
}

bool AnswerOutstanding() { return AnswerHeldForOpen() || Answered; }

std::string TakeMissedAnswer() { return std::exchange(Missed, std::string()); }

std::string AwaitedDialog(GtkWidget* window) {
  if (!Open.dialog || window != Open.dialog) return "";
  std::string title = ValueFromGtk(gtk_window_get_title(GTK_WINDOW(Open.dialog)));
  return (IsFileDialog() ? "the file dialog \"" : "the message box \"") + title +
         "\", which waits for its answer (" + (IsFileDialog() ? "answer-file" : "answer-box") + ")";
}
