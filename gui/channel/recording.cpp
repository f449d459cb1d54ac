// What a person does in the program, recorded as the requests that replay
// it, for `fenster-drive --record`.  The layer sees every input it handles:
// each event that a person's click, key or close request raises (not one
// the program raised itself, in a tick or inside another event) is a
// request, by name where the widget has one that finds it; what was typed
// into a text field, text block or combo box is written as its whole text
// when the next event comes; a dialog's answer goes before the event that
// opened it, as an answer is held before the input that opens its dialog.
//
// The requests go into the program's standard output as marks between the
// lines it writes, so that the kit knows exactly which lines each event
// brought (they become the script's wait-lines), and take them out again:
//   ESC _ "fenster-drive:" TOKEN " " KIND " " LENGTH ":" TEXT ESC "\\"
// KIND is "begin" (an event's request; its lines follow until "end"),
// "end", "step" (a request of its own: typing), "dialog" (one opens: its
// answer goes here) and "answer" (the dialog's answer).  Only the kit that
// asked knows the token, and only it reads the program's output.
#include <gtk/gtk.h>

#include <cstdio>
#include <set>
#include <utility>

#include "gui/channel/channel.h"
#include "gui/core/kinds.h"
#include "gui/dialogs/file_dialog_toolkit.h"
#include "gui/dialogs/message_box.h"

namespace {

using fenster::channel::FormatRequest;
using fenster::channel::Request;
using fenster::channel::Word;

std::string Token;                    // "" while nothing is recorded
int Depth = 0;                        // dispatches under way
bool Recorded = false;                // the outermost one is an event of a person's
std::set<std::pair<int, int>> Typed;  // widgets typed into since the last event

void Mark(const char* kind, const std::string& text) {
  FlushOutput();  // the lines before the mark come before it
  std::string mark = "\x1b_fenster-drive:" + Token + " " + kind + " " +
                     std::to_string(text.size()) + ":" + text + "\x1b\\";
  std::fwrite(mark.data(), 1, mark.size(), stdout);
  FlushOutput();
}

// ---- Whose input ------------------------------------------------------------------

// An event is a person's while GTK handles a device's event (a click, a key,
// the window manager's close request), or a click that a key's activation
// of a button still owed.
bool ByAPerson(GtkWidget* source) {
  return compat::HandlingDeviceEvent() || (source && TakeKeyActivation(source));
}

// The registered widget that holds this one (or is it).
bool HolderOf(GtkWidget* inner, int* window, int* widget) {
  for (int w = 1; w <= WindowCount; ++w)
    for (int i = 1; IsOpenWindow(w) && i <= WidgetCount[w]; ++i) {
      GtkWidget* handle = GivenOutWidget(w, i);
      if (handle && (handle == inner || gtk_widget_is_ancestor(inner, handle))) {
        *window = w;
        *widget = i;
        return true;
      }
    }
  return false;
}

// ---- The requests -----------------------------------------------------------------------

// The request for the widget (or menu-bar entry), by the name that finds it
// where it has one.
std::string Line(Word word, int window, int widget, std::vector<int> more = {},
                 const std::string& text = "") {
  Request request{word, {window, widget}, text};
  request.numbers.insert(request.numbers.end(), more.begin(), more.end());
  request.name =
      word == Word::Menu ? EntryNameThatFinds(window, widget) : NameThatFinds(window, widget);
  if (!request.name.empty()) request.numbers[1] = 0;
  return FormatRequest(request);
}

// The event being dispatched as the request that gives it again; "" for
// one that no request gives (a focus change, the tree demo's items).
std::string EventLine() {
  int w = EventWindow, i = EventWidget;
  if (w == 0 || !IsOpenWindow(w)) return "";
  if (EventName == CloseEvent && i == 0) return FormatRequest({Word::Close, {w}});
  if (EventName == KeyEnterEvent && i > 0) return Line(Word::Key, w, i, {}, "Return");
  if (EventName != ClickEvent) return "";
  if (EventMenuItem > 0) return Line(Word::Menu, w, EventMenuItem);
  const std::string& kind = KindOf(w, i);
  if (kind == KindButton) return Line(Word::Click, w, i);
  if (kind == KindCheckBox) return Line(Word::Check, w, i);
  if (kind == KindCombo) return Line(Word::Key, w, i, {}, "Return");
  if (kind == KindGridList) return Line(Word::Row, w, i, {std::atoi(EventValue.c_str())});
  if (kind == KindOptionMenu) {
    const KindBehaviour* row = BehaviourOf(w, i);
    std::string index = row && row->value.get ? row->value.get(w, i, GivenOutWidget(w, i)) : "0";
    return Line(Word::Option, w, i, {std::atoi(index.c_str())});
  }
  return "";
}

// The text a person typed into a field, in the program's encoding: its
// entry's or its text view's, whatever the kind reads as its value.
std::string TypedText(GtkWidget* widget) {
  if (GTK_IS_ENTRY(widget)) return ValueFromGtk(compat::EntryText(GTK_ENTRY(widget)));
  if (GTK_IS_TEXT_VIEW(widget)) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget));
    GtkTextIter begin, end;
    gtk_text_buffer_get_bounds(buffer, &begin, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &begin, &end, FALSE);
    std::string value = ValueFromGtk(text);
    g_free(text);
    return value;
  }
  std::string found;
  for (GtkWidget* child : compat::Children(widget))
    if (found.empty()) found = TypedText(child);
  return found;
}

// Each widget typed into: all of its text selected, then typed anew.
void MarkTyped() {
  for (auto [w, i] : Typed) {
    GtkWidget* handle = GivenOutWidget(w, i);
    if (!handle) continue;
    std::string text = TypedText(handle);
    Mark("step", Line(Word::Key, w, i, {}, text.empty() ? "ctrl+a Delete" : "ctrl+a"));
    if (!text.empty()) Mark("step", Line(Word::Type, w, i, {}, text));
  }
  Typed.clear();
}

// ---- What the layer tells ---------------------------------------------------------------

void OnDispatch(bool begins) {
  if (begins && Depth++ == 0) {
    GtkWidget* source =
        EventWindow && EventWidget ? GivenOutWidget(EventWindow, EventWidget) : nullptr;
    std::string line = ByAPerson(source) ? EventLine() : "";
    Recorded = !line.empty();
    if (Recorded) {
      MarkTyped();
      Mark("begin", line);
    }
  } else if (!begins && --Depth == 0 && Recorded) {
    Mark("end", "");
    Recorded = false;
  }
}

// A text changed by a person's key (or a click into a combo box's list);
// inside an event it is the program's own doing (or a dialog's field).
void NoteTyped(GtkWidget* inner) {
  int w = 0, i = 0;
  if (Depth == 0 && inner && ByAPerson(nullptr) && HolderOf(inner, &w, &i)) Typed.insert({w, i});
}

gboolean OnEditableChanged(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  NoteTyped(GTK_WIDGET(g_value_get_object(&values[0])));
  return TRUE;
}

// A text buffer is no widget: the one typed into has the focus.
gboolean OnBufferChanged(GSignalInvocationHint*, guint, const GValue*, gpointer) {
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w; w = w->next)
    if (gtk_window_is_active(GTK_WINDOW(w->data)))
      NoteTyped(gtk_window_get_focus(GTK_WINDOW(w->data)));
  g_list_free(all);
  return TRUE;
}

void WatchTyping() {
  g_type_class_ref(GTK_TYPE_ENTRY);  // the interface's signal exists once a class has it
  g_type_class_ref(GTK_TYPE_TEXT_BUFFER);
  g_signal_add_emission_hook(g_signal_lookup("changed", GTK_TYPE_EDITABLE), 0, OnEditableChanged,
                             nullptr, nullptr);
  g_signal_add_emission_hook(g_signal_lookup("changed", GTK_TYPE_TEXT_BUFFER), 0, OnBufferChanged,
                             nullptr, nullptr);
}

// ---- Dialogs ------------------------------------------------------------------------------

// The first answer a dialog gets; GTK 3's file chooser answers OK twice.
void OnResponse(GtkDialog* dialog, gint response, gpointer isFileDialog) {
  if (Token.empty()) return;
  g_signal_handlers_disconnect_by_func(dialog, reinterpret_cast<gpointer>(OnResponse),
                                       isFileDialog);
  Request answer{Word::AnswerBox, {ResultOfResponse(response)}};
  if (isFileDialog) {
    std::string path = response == GTK_RESPONSE_OK
                           ? PathFromGtk(toolkit::ChosenPath(GTK_WIDGET(dialog)).c_str())
                           : "";
    answer = Request{Word::AnswerFile, {}, path};
  }
  Mark("answer", FormatRequest(answer));
}

}  // namespace

void StartRecording(const std::string& token) {
  if (Token.empty()) {
    ListenForDispatches(OnDispatch);
    compat::WatchDeviceEvents();
    WatchTyping();
  }
  Token = token;
}

void RecordDialog(GtkWidget* dialog, bool isFileDialog) {
  if (Token.empty()) return;
  Mark("dialog", "");
  g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), GINT_TO_POINTER(isFileDialog));
}
