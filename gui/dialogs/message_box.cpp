// The modal message box: a GTK message dialog with an icon, a set of buttons
// and a result code for the button that ended it.
//
// The dialog is not registered and none of its signals reaches the event
// procedure.  gtk_dialog_run blocks in a nested main loop, so the tick and
// the signals of other widgets keep being dispatched while it is open.
#include "gui/core/internal.h"

namespace {

GtkMessageType MessageTypeFor(int code) {
  switch (code) {
    case 1: return GTK_MESSAGE_WARNING;
    case 2: return GTK_MESSAGE_QUESTION;
    case 3: return GTK_MESSAGE_ERROR;
    default: return GTK_MESSAGE_INFO;
  }
}

GtkButtonsType ButtonsFor(int code) {
  switch (code) {
    case 1: return GTK_BUTTONS_OK;
    case 2: return GTK_BUTTONS_CLOSE;
    case 3: return GTK_BUTTONS_CANCEL;
    case 4: return GTK_BUTTONS_YES_NO;
    case 5: return GTK_BUTTONS_OK_CANCEL;
    default: return GTK_BUTTONS_NONE;
  }
}

// 1 OK, 2 No, 4 Yes; Cancel, Close and closing the window all give 3.
int ResultFor(gint response) {
  switch (response) {
    case GTK_RESPONSE_OK: return 1;
    case GTK_RESPONSE_NO: return 2;
    case GTK_RESPONSE_YES: return 4;
    default: return 3;
  }
}

}  // namespace

int ShowMessageBox(int window, int messageType, int buttons, const std::string& title,
                   const std::string& message) {
  std::string utf8Title = TextForGtk(title);
  std::string utf8Message = TextForGtk(message);
  GtkWindow* parent = IsOpenWindow(window) ? GTK_WINDOW(WindowHandle[window]) : nullptr;

  // The message is an argument, never the format: a "%" in it stays a "%".
  GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT,
                                             MessageTypeFor(messageType), ButtonsFor(buttons),
                                             "%s", utf8Message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), utf8Title.c_str());
  int result = ResultFor(gtk_dialog_run(GTK_DIALOG(dialog)));
  gtk_widget_destroy(dialog);
  return result;
}
