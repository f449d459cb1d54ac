// The modal message box: a GTK message dialog with an icon, a set of buttons
// and a result code for the button that ended it, named for a screen reader
// by its title.
//
// The dialog is not registered and none of its signals reaches the event
// procedure.  It runs in a nested main loop, so the tick and the signals of
// other widgets keep being dispatched while it is open.
#include "gui/dialogs/message_box.h"

#include "gui/core/internal.h"

namespace {

GtkMessageType MessageTypeFor(int code) {
  switch (code) {
    case MessageWarning:
      return GTK_MESSAGE_WARNING;
    case MessageQuestion:
      return GTK_MESSAGE_QUESTION;
    case MessageError:
      return GTK_MESSAGE_ERROR;
    default:
      return GTK_MESSAGE_INFO;
  }
}

GtkButtonsType ButtonsFor(int code) {
  switch (code) {
    case ButtonsOk:
      return GTK_BUTTONS_OK;
    case ButtonsClose:
      return GTK_BUTTONS_CLOSE;
    case ButtonsCancel:
      return GTK_BUTTONS_CANCEL;
    case ButtonsYesNo:
      return GTK_BUTTONS_YES_NO;
    case ButtonsOkCancel:
      return GTK_BUTTONS_OK_CANCEL;
    default:
      return GTK_BUTTONS_NONE;
  }
}

// What of the call the box has to replace, as the reason of a refusal: a
// window never given out (0 is none, on purpose), codes gui.h does not name.
std::string Substitutes(int window, int messageType, int buttons) {
  std::string reasons;
  auto add = [&](const std::string& reason) { reasons += (reasons.empty() ? "" : "; ") + reason; };
  if (window != 0 && !IsOpenWindow(window)) add(NotOpenReason(window) + ": no parent");
  if (messageType < MessageInfo || messageType > MessageError)
    add("message type " + std::to_string(messageType) + " is none of 0..3: MessageInfo");
  if (buttons < ButtonsNone || buttons > ButtonsOkCancel)
    add("button set " + std::to_string(buttons) + " is none of 0..5: ButtonsNone");
  return reasons;
}

// A screen reader announces the box by its name and reads its description:
// its title and its message, where GTK names it by its type ("Warning").
// GTK has made its accessible object already, a real one only where an
// accessibility implementation is loaded; an empty title leaves GTK's name.
void NameForScreenReaders(GtkWidget* dialog, const std::string& title, const std::string& message) {
  compat::NameAccessible(dialog, title, message);
}

}  // namespace

int ResultOfResponse(int response) {
  switch (response) {
    case GTK_RESPONSE_OK:
      return ResultOk;
    case GTK_RESPONSE_NO:
      return ResultNo;
    case GTK_RESPONSE_YES:
      return ResultYes;
    default:
      return ResultCancel;
  }
}

// The box is shown also when the call is reported: without a parent, with
// the information icon, without buttons.
int ShowMessageBox(int window, int messageType, int buttons, const std::string& title,
                   const std::string& message) {
  if (!OnLayerThread("ShowMessageBox")) return ResultCancel;
  std::string substitutes = Substitutes(window, messageType, buttons);
  if (!substitutes.empty()) ReportRefusal("ShowMessageBox", substitutes);
  StartGtk();  // a program may ask before it opens a window
  std::string utf8Title = CaptionForGtk(title);
  std::string utf8Message = CaptionForGtk(message);
  GtkWindow* parent = IsOpenWindow(window) ? GTK_WINDOW(WindowHandle[window]) : nullptr;

  // The message is an argument, never the format: a "%" in it stays a "%".
  GtkWidget* dialog =
      gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, MessageTypeFor(messageType),
                             ButtonsFor(buttons), "%s", utf8Message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), utf8Title.c_str());
  compat::WrapMessageAtWords(dialog);
  NameForScreenReaders(dialog, utf8Title, utf8Message);
  RunningDialog running(dialog, nullptr);  // destroyed under the run, it answers ResultCancel
  return ResultOfResponse(compat::RunDialog(dialog));
}
