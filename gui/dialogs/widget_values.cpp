// Reading and writing a widget's value as text, chosen by its kind keyword.
//
// Texts of captions, text fields and text blocks cross to GTK with the full
// ISO-8859-15 <-> UTF-8 conversion (none once the program's texts are UTF-8);
// a combo box's texts pass unconverted, in GTK's own UTF-8 (only a value that
// is no UTF-8 is converted).  Option menus and check boxes take whole numbers
// and give back decimal texts.  A GRIDLIST reads the row of the event being
// dispatched.  Numbers never given out are left alone and read as "".
#include "gui/core/internal.h"

#include <algorithm>
#include <string_view>

using namespace std::literals;

namespace {

// The value as GTK's UTF-8.  ASCII (the empty text too) is the same in both
// encodings and passes without a copy, which keeps frequent short updates such
// as a counter in a label as cheap as GTK's own call.
const char* ForGtk(const std::string& value, std::string& converted) {
  bool ascii = std::all_of(value.begin(), value.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return value.c_str();
  converted = TextForGtk(value, Latin9::Whole);
  return converted.c_str();
}

// A combo box holds its texts in GTK's UTF-8 and takes them as they are.  A
// value that is no UTF-8 (a lone E4 for ä) would make GTK read past its end;
// it can only be ISO-8859-15 and is converted as such.
const char* ComboText(const std::string& value, std::string& converted) {
  if (g_utf8_validate(value.c_str(), -1, nullptr)) return value.c_str();
  converted = TextForGtk(value, Latin9::Whole);
  return converted.c_str();
}

std::string TextBufferContents(GtkTextBuffer* buffer) {
  GtkTextIter start, end;
  gtk_text_buffer_get_start_iter(buffer, &start);
  gtk_text_buffer_get_end_iter(buffer, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string contents = text;
  g_free(text);
  return contents;
}

GtkTextBuffer* TextBufferOf(int window, int widget) {
  gpointer aux = WidgetAux[window][widget];
  return GTK_IS_TEXT_BUFFER(aux) ? GTK_TEXT_BUFFER(aux) : nullptr;
}

GtkEntry* ComboEntryOf(GtkWidget* combo) { return GTK_ENTRY(GTK_COMBO(combo)->entry); }

}  // namespace

std::string GetWidgetValue(int window, int widget) {
  const std::string& kind = KindOf(window, widget);
  GtkWidget* handle = RegisteredWidget(window, widget);
  if (kind.empty() || !handle) return "";

  if (kind == "TEXT"sv) return TextFromGtk(gtk_entry_get_text(GTK_ENTRY(handle)));
  if (kind == "TEXTBLOCK"sv) {
    GtkTextBuffer* buffer = TextBufferOf(window, widget);
    return buffer ? TextFromGtk(TextBufferContents(buffer)) : "";
  }
  if (kind == "GRIDLIST"sv) return EventValue;
  if (kind == "COMBO"sv) return gtk_entry_get_text(ComboEntryOf(handle));
  if (kind == "OPTIONMENU"sv)
    return NumberToText(gtk_option_menu_get_history(GTK_OPTION_MENU(handle)));
  if (kind == "CHECKBOX"sv)
    return NumberToText(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(handle)) ? 1 : 0);
  return "";
}

// Ticking a check box that changes its state raises its CLICK event before
// this returns; the WidgetProps record is left to that dispatch.
int SetWidgetValue(int window, int widget, const std::string& value) {
  const std::string& kind = KindOf(window, widget);
  GtkWidget* handle = RegisteredWidget(window, widget);
  if (kind.empty() || !handle) return 0;

  std::string converted;
  if (kind == "BUTTON"sv) {
    gtk_button_set_label(GTK_BUTTON(handle), ForGtk(value, converted));
  } else if (kind == "TEXT"sv) {
    gtk_entry_set_text(GTK_ENTRY(handle), ForGtk(value, converted));
  } else if (kind == "TEXTBLOCK"sv) {
    if (GtkTextBuffer* buffer = TextBufferOf(window, widget))
      gtk_text_buffer_set_text(buffer, ForGtk(value, converted), -1);
  } else if (kind == "LABEL"sv) {
    gtk_label_set_text(GTK_LABEL(handle), ForGtk(value, converted));
  } else if (kind == "COMBO"sv) {
    gtk_entry_set_text(ComboEntryOf(handle), ComboText(value, converted));
  } else if (kind == "OPTIONMENU"sv) {
    gtk_option_menu_set_history(GTK_OPTION_MENU(handle), ReadWholeNumber(value));
  } else if (kind == "CHECKBOX"sv) {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(handle), ReadWholeNumber(value) != 0);
  } else if (kind == "BORDERBOX"sv) {
    gtk_frame_set_label(GTK_FRAME(handle), ForGtk(value, converted));
  }
  return 0;
}
