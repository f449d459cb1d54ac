// Texts inside the layer: the encodings it knows, the program's encoding, and
// the helpers through which every text crosses between the program and GTK.
// Not part of the layer's interface.
#pragma once

#include "gui/gui.h"

#include <string>

// ---- Encodings --------------------------------------------------------------
// A new encoding is a value here, a row in encodings.cpp and its forms of the
// eight characters in conversion_table.cpp; nothing else names encodings.

enum class Encoding { Iso8859, Cp437, Utf8 };
inline constexpr int EncodingCount = 3;  // sizes the tables indexed by Encoding

struct EncodingRow {
  const char* name;  // gui.h's keyword, compared exactly
  Encoding encoding;
  bool programMayChoose;  // SetTextEncoding takes it; else ConvertText only
};

// The row whose name is exactly `name`, or null.
const EncodingRow* EncodingNamed(const std::string& name);
// The names a program may choose, for messages: "ISO8859 or UTF8".
std::string ChoosableEncodingNames();
// Every name, for messages: "ISO8859, 437 or UTF8".
std::string EncodingNames();

// What SetTextEncoding chose; Encoding::Iso8859 until then.
Encoding ProgramEncoding();

// ---- Crossing to and from GTK -----------------------------------------------
// Every text between the program and GTK goes through one of these; they
// alone look at the program's encoding.  In ISO-8859-15 the name says which
// conversion applies:
//
//   Caption, Path: ConvertText's eight characters (window titles, labels,
//     buttons, text fields, check boxes, tooltips, menu bars, option menus,
//     combo box items, message boxes, the file dialog).
//   Value: the whole character set (frame titles, text blocks, grid lists,
//     and the values of SetWidgetValue and GetWidgetValue).
//
// A UTF-8 program's texts pass as they are both ways, except that towards
// GTK a byte that begins no valid UTF-8 sequence is taken as an ISO-8859-15
// character: GTK never gets bad UTF-8.  Towards GTK, texts end at their
// first NUL, as GTK reads them.

// A caption for GTK: ConvertText(text, "ISO8859", "UTF8"), unless that leaves
// bytes that are no UTF-8 (an \xE9, a lone A4 after a C3): GTK would cut such
// a text at the first bad byte and Pango would warn, so then the whole
// character set is converted.
std::string CaptionForGtk(const std::string& text);
// The path the file dialog hands back: ConvertText(path, "UTF8", "ISO8859").
std::string PathFromGtk(const char* path);

// A value for GTK in the whole character set (Latin9ToUtf8).
std::string ValueForGtk(const std::string& value);
// The same for SetWidgetValue, in `converted`, whose text is returned; a value
// that needs no conversion (ASCII, the empty text too, or UTF-8 in a UTF-8
// program) is returned as it is, without a copy.
const char* ValueForGtk(const std::string& value, std::string& converted);
// A value GTK hands back, in the whole character set (Utf8ToLatin9: "" when
// ISO-8859-15 lacks one of its characters).
std::string ValueFromGtk(const char* text);
// Appends the `size` bytes of a piece of such a value, which ends at a
// character's end, to `out` as ValueFromGtk converts it; false when
// ISO-8859-15 lacks one of its characters (then out holds a part).
bool AppendValueFromGtk(std::string& out, const char* text, size_t size);

// ---- The whole ISO-8859-15 character set ------------------------------------
// To UTF-8 and back with the results of g_convert: the text up to its first
// NUL; "" when the conversion fails.

std::string Latin9ToUtf8(const char* text);
std::string Utf8ToLatin9(const char* text);
// Utf8ToLatin9 of `size` bytes appended to out; false when it fails.
bool AppendUtf8AsLatin9(std::string& out, const char* text, size_t size);
