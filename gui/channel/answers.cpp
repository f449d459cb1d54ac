// Answers the kit holds for the message box and the file dialog: each holds
// for the dialog of its sort that is open, or else for the next one that
// opens, and is given once that dialog is on screen, the way a user answers
// it: the button of that answer is pressed, a file dialog's name field
// filled in first.  A message box that shows no button for the answer is
// closed as a window manager closes it (ResultCancel), with a line on stderr.
//
// The dialogs announce themselves before they run (AnnounceDialog), which
// the channel hears once it is open (OfferDialogToDriver), and the channel
// keeps the last message box's title and text for the kit.
#include <gtk/gtk.h>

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

bool IsFileDialog() { return Open.enterName != nullptr; }

bool AnswerHeldForOpen() { return Open.dialog && (IsFileDialog() ? Answers.file : Answers.box); }

// ---- Giving the answer --------------------------------------------------------

void Press(GtkWidget* dialog, int response) {
  gtk_button_clicked(GTK_BUTTON(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response)));
}

bool HasButton(GtkWidget* dialog, int response) {
  return gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response) != nullptr;
}

// As a window manager closes a window: GTK's delete event.
void CloseAsWindowManager(GtkWidget* dialog) {
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog)));
  event->any.send_event = TRUE;
  gtk_main_do_event(event);
  gdk_event_free(event);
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

void AnswerBox(GtkWidget* dialog, int result) {
  int response = ResponseFor(result);
  if (HasButton(dialog, response)) return Press(dialog, response);
  if (result == ResultCancel && HasButton(dialog, GTK_RESPONSE_CLOSE))
    return Press(dialog, GTK_RESPONSE_CLOSE);
  if (result != ResultCancel)
    ReportRefusal("answer-box", "the message box " + InQuotes(BoxTitle) + " shows no button for " +
                                    std::to_string(result) + ": closed instead");
  CloseAsWindowManager(dialog);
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

gboolean OnDialogMapped(GtkWidget* dialog, GdkEvent*, gpointer) {
  if (dialog == Open.dialog) {
    Open.onScreen = true;
    ScheduleAnswer();
  }
  return FALSE;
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
  g_signal_connect(dialog, "map-event", G_CALLBACK(OnDialogMapped), nullptr);
  g_signal_connect(dialog, "destroy", G_CALLBACK(OnDialogGone), nullptr);
}

void HoldBoxAnswer(int result) {
  Answers.box = true;
  Answers.result = result;
  ScheduleAnswer();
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
