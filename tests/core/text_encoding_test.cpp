// The program's texts in either encoding, on real GTK.  Every operation that
// hands a text to GTK or gives one back runs with the same samples, written in
// ISO-8859-15 (the default) and in UTF-8 after SetTextEncoding(EncodingUtf8):
// a sample must reach GTK as the same UTF-8 either way, and what comes back is
// in the program's encoding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "gui/core/internal.h"
#include "gui/widgets/menu_bar.h"
#include "tests/support/gui_harness.h"
#include "tests/support/pictures.h"

namespace {

// One text as the program writes it in each encoding; the UTF-8 form is also
// what GTK must hold.
struct Sample {
  const char* what;
  std::string latin9, utf8;
  std::string latin9Path;  // ChooseFile in ISO8859 converts only the eight table characters
};

const Sample Samples[] = {
    {"umlauts", "M\xFCller", "Müller", "M\xFCller"},
    {"the eight table characters", "\xA4 \xE4\xF6\xFC\xC4\xD6\xDC\xDF", "€ äöüÄÖÜß",
     "\xA4 \xE4\xF6\xFC\xC4\xD6\xDC\xDF"},
    {"beyond the table", "caf\xE9", "café", "caf\xC3\xA9"},
    {"where ISO-8859-15 differs from -1", "\xA6\xBD", "Šœ", "\xC5\xA0\xC5\x93"},
    {"ASCII with % and &", "100% &H1", "100% &H1", "100% &H1"},
    {"empty", "", "", ""},
};

// Texts only UTF-8 programs can write, and bytes that are no UTF-8, which GTK
// must never see: each such byte stands for its ISO-8859-15 character.
const struct {
  const char* what;
  std::string program, gtk;
} Utf8Only[] = {
    {"beyond ISO-8859-15", "Pfeil → – Łódź", "Pfeil → – Łódź"},
    {"a lone ISO-8859-15 byte", "B\xE4r", "Bär"},
    {"valid and invalid mixed", "Gr\374\303\237e \244", "Grüße €"},
    {"a sequence cut at the end", "Caf\xC3", "CafÃ"},
    {"an overlong form", "\xC0\xAF", "À¯"},
};

// ---- What GTK holds -----------------------------------------------------------

std::string Text(const gchar* text) { return text ? text : "<null>"; }
std::string LabelOf(GtkWidget* w) { return Text(gtk_label_get_text(GTK_LABEL(w))); }
std::string BinLabel(GtkWidget* w) { return LabelOf(LabelIn(w)); }
std::string TitleOf(GtkWidget* w) { return Text(gtk_window_get_title(GTK_WINDOW(w))); }
std::string MessageTextOf(GtkWidget* dialog) {
  gchar* text = nullptr;
  g_object_get(dialog, "text", &text, nullptr);
  std::string message = Text(text);
  g_free(text);
  return message;
}

std::string FirstPopdownText(GtkWidget* combo) {
  std::vector<std::string> items = ComboListOf(combo);
  return items.empty() ? "<none>" : items[0];
}

// A window with room for a few more widgets.
int Room() {
  static int window = 0;
  if (window == 0 || WidgetCount[window] > MaxWidgets - 10)
    window = OpenWindow(-1, -1, 400, 300, "Platz");
  return window;
}

GtkWidget* Added(int window, int widget) {
  EXPECT_GT(widget, 0);
  return WidgetHandle[window][widget];
}

// From GTK's loop, once a dialog of the type is shown (the call that shows
// it may wait for a window first), hands it to answer, which answers it.
void AnswerWhenShown(GType type, std::function<void(GtkWidget*)> answer) {
  RunWhenReady(10, [type, answer](bool timedOut) {
    GtkWidget* dialog = ShownToplevelOfType(type);
    if (dialog) answer(dialog);
    EXPECT_TRUE(dialog || !timedOut) << "no dialog of the type " << g_type_name(type) << " shown";
    return dialog != nullptr;
  });
}

// Runs open, which blocks in a dialog of the given type, and returns what
// read saw in the dialog before it was cancelled.
std::string SeenInDialog(GType type, const std::function<void()>& open,
                         std::function<std::string(GtkWidget*)> read) {
  std::string seen = "<no dialog>";
  AnswerWhenShown(type, [&seen, read](GtkWidget* dialog) {
    seen = read(dialog);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  });
  open();
  DrainEvents();
  return seen;
}

// Every operation that hands a program text to GTK, and where GTK keeps it.
const struct {
  const char* operation;
  std::function<std::string(const std::string&)> shown;
} ToGtk[] = {
    {"OpenWindow",
     [](const std::string& t) {
       int w = OpenWindow(-1, -1, 100, 100, t);
       EXPECT_GT(w, 0);
       return TitleOf(WindowHandle[w]);
     }},
    {"SetWindowTitle",
     [](const std::string& t) {
       int w = Room();
       SetWindowTitle(w, t);
       return TitleOf(WindowHandle[w]);
     }},
    {"AddLabel",
     [](const std::string& t) {
       int w = Room();
       return LabelOf(Added(w, AddLabel(w, 0, 0, 50, 20, t)));
     }},
    {"AddButton",
     [](const std::string& t) {
       int w = Room();
       return Text(gtk_button_get_label(
           GTK_BUTTON(Added(w, AddButton(w, 0, 0, 50, 20, t, "", NoPicture)))));
     }},
    {"AddButton with a picture",
     [](const std::string& t) {
       int w = Room();
       GtkWidget* button = Added(w, AddButton(w, 0, 0, 50, 20, t, "", PlainXpm(1, 1)));
       return LabelOf(ChildrenOf(compat::ChildOf(button)).at(1));
     }},
    {"AddCheckBox",
     [](const std::string& t) {
       int w = Room();
       return BinLabel(Added(w, AddCheckBox(w, 0, 0, 50, 20, "0", t)));
     }},
    {"AddTextField",
     [](const std::string& t) {
       int w = Room();
       return Text(compat::EntryText(GTK_ENTRY(Added(w, AddTextField(w, 0, 0, 50, 20, 0, t)))));
     }},
    {"AddBorderBox",
     [](const std::string& t) {
       int w = Room();
       return Text(gtk_frame_get_label(GTK_FRAME(Added(w, AddBorderBox(w, 0, 0, 50, 20, t)))));
     }},
    {"AddTextBlock",
     [](const std::string& t) {
       int w = Room();
       int n = AddTextBlock(w, 0, 0, 50, 20, t);
       return n ? TextOf(GTK_TEXT_BUFFER(WidgetAux[w][n])) : "<refused>";
     }},
    {"AddGridList",
     [](const std::string& t) {
       int w = Room();
       return GridTitle(Added(w, AddGridList(w, 0, 0, 50, 50, "", {t, ""})), 0);
     }},
    {"AddGridRow",
     [](const std::string& t) {
       int w = Room();
       int n = AddGridList(w, 0, 0, 50, 50, "", {"Name", ""});
       AddGridRow(w, n, {t, ""});
       return GridCell(Added(w, n), 0, 0);
     }},
    {"AddMenuBar",
     [](const std::string& t) {
       int w = Room();
       int before = MenuItemCount[w];
       testing::internal::CaptureStdout();
       AddMenuBar(w, 0, 0, 50, 20, {t, " " + t});
       testing::internal::GetCapturedStdout();
       std::string item = MenuEntryText(MenuItemHandle[w][before + 2]);
       EXPECT_EQ(item, " " + MenuEntryText(MenuItemHandle[w][before + 1])) << "header and item agree";
       return item.substr(1);
     }},
    {"AddOptionMenu",
     [](const std::string& t) {
       int w = Room();
       return OptionMenuShownText(Added(w, AddOptionMenu(w, 0, 0, 50, 20, {t})));
     }},
    {"SetOptionMenuItems",
     [](const std::string& t) {
       int w = Room();
       int n = AddOptionMenu(w, 0, 0, 50, 20, {"alt"});
       SetOptionMenuItems(w, n, {t});
       return OptionMenuShownText(Added(w, n));
     }},
    {"AddComboBox",
     [](const std::string& t) {
       int w = Room();
       return FirstPopdownText(Added(w, AddComboBox(w, 0, 0, 50, 20, {t})));
     }},
    {"SetTooltip",
     [](const std::string& t) {
       int w = Room();
       GtkWidget* label = Added(w, AddLabel(w, 0, 0, 50, 20, "x"));
       SetTooltip(w, WidgetCount[w], t);
       return TooltipOf(label).value_or("");
     }},
    {"SetWidgetValue of a LABEL",
     [](const std::string& t) {
       int w = Room();
       int n = AddLabel(w, 0, 0, 50, 20, "x");
       SetWidgetValue(w, n, t);
       return LabelOf(Added(w, n));
     }},
    {"SetWidgetValue of a BUTTON",
     [](const std::string& t) {
       int w = Room();
       int n = AddButton(w, 0, 0, 50, 20, "x", "", NoPicture);
       SetWidgetValue(w, n, t);
       return Text(gtk_button_get_label(GTK_BUTTON(Added(w, n))));
     }},
    {"SetWidgetValue of a BORDERBOX",
     [](const std::string& t) {
       int w = Room();
       int n = AddBorderBox(w, 0, 0, 50, 20, "x");
       SetWidgetValue(w, n, t);
       return Text(gtk_frame_get_label(GTK_FRAME(Added(w, n))));
     }},
    {"SetWidgetValue of a TEXT",
     [](const std::string& t) {
       int w = Room();
       int n = AddTextField(w, 0, 0, 50, 20, 0, "x");
       SetWidgetValue(w, n, t);
       return Text(compat::EntryText(GTK_ENTRY(Added(w, n))));
     }},
    {"SetWidgetValue of a TEXTBLOCK",
     [](const std::string& t) {
       int w = Room();
       int n = AddTextBlock(w, 0, 0, 50, 20, "x");
       SetWidgetValue(w, n, t);
       return n ? TextOf(GTK_TEXT_BUFFER(WidgetAux[w][n])) : "<refused>";
     }},
    {"SetWidgetValue of a COMBO",
     [](const std::string& t) {
       int w = Room();
       int n = AddComboBox(w, 0, 0, 50, 20, {"x"});
       SetWidgetValue(w, n, t);
       return Text(compat::EntryText(ComboEntryOf(Added(w, n))));
     }},
    {"ShowMessageBox's title",
     [](const std::string& t) {
       return SeenInDialog(
           GTK_TYPE_MESSAGE_DIALOG,
           [&t] { ShowMessageBox(Room(), MessageInfo, ButtonsCancel, t, "x"); }, TitleOf);
     }},
    {"ShowMessageBox's message",
     [](const std::string& t) {
       return SeenInDialog(
           GTK_TYPE_MESSAGE_DIALOG,
           [&t] { ShowMessageBox(Room(), MessageInfo, ButtonsCancel, "x", t); }, MessageTextOf);
     }},
    {"ChooseFile's title",
     [](const std::string& t) {
       return SeenInDialog(
           FileDialogType(), [&t] { ChooseFile(0, "/", t, "*.txt"); }, TitleOf);
     }},
    {"ChooseFile's pattern",
     [](const std::string& t) {
       return SeenInDialog(
           FileDialogType(), [&t] { ChooseFile(0, "/", "x", t); }, FileDialogName);
     }},
};

// ---- What comes back ----------------------------------------------------------

// Files named by the samples (in UTF-8, as names on disk are), for ChooseFile.
class Files {
 public:
  Files() {
    char name[] = "/tmp/fenster-encoding-XXXXXX";
    if (mkdtemp(name)) root = name;
  }
  ~Files() {
    if (!root.empty()) {
      EXPECT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
    }
  }
  std::string Make(const std::string& utf8Name) {
    std::string path = root + "/" + utf8Name;
    EXPECT_TRUE(g_file_set_contents(path.c_str(), "x", 1, nullptr)) << path;
    return path;
  }
  std::string root;
};

// The path ChooseFile returns when the user confirms the file given in UTF-8.
std::string ChosenPath(const std::string& utf8Path) {
  AnswerWhenShown(FileDialogType(), [utf8Path](GtkWidget* dialog) {
    ChooseInFileDialog(dialog, utf8Path);
    PressDialogButton(dialog, GTK_RESPONSE_OK);
  });
  std::string path = ChooseFile(0, "", "Datei", "*");
  DrainEvents();
  return path;
}

// The values GetWidgetValue reads from a text field and a text block that
// hold the given UTF-8 text.
std::string EntryValue(const std::string& utf8) {
  int w = Room();
  int n = AddTextField(w, 0, 0, 50, 20, 0, "");
  compat::SetEntryText(GTK_ENTRY(Added(w, n)), utf8.c_str());
  return GetWidgetValue(w, n);
}

std::string BlockValue(const std::string& utf8) {
  int w = Room();
  int n = AddTextBlock(w, 0, 0, 50, 20, "");
  gtk_text_buffer_set_text(GTK_TEXT_BUFFER(WidgetAux[w][n]), utf8.c_str(), -1);
  return GetWidgetValue(w, n);
}

std::string Spaces(int n) { return std::string(n, ' '); }

// ---- Both encodings -------------------------------------------------------------

class TextEncoding : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_EQ(SetTextEncoding(GetParam()), -1); }
  void TearDown() override { SetTextEncoding(EncodingIso8859); }
  bool Utf8() const { return std::string(GetParam()) == EncodingUtf8; }
  const std::string& Form(const Sample& s) const { return Utf8() ? s.utf8 : s.latin9; }
};

TEST_P(TextEncoding, EveryTextReachesGtkAsTheSameUtf8) {
  for (const auto& op : ToGtk)
    for (const Sample& s : Samples)
      EXPECT_EQ(op.shown(Form(s)), s.utf8) << op.operation << ", " << s.what;
}

// GTK reads texts as C strings: each reaches GTK up to its first NUL byte.
TEST_P(TextEncoding, TextsReachGtkUpToTheirFirstNul) {
  const std::string cut("vor\0nach", 8);
  for (const auto& op : ToGtk) EXPECT_EQ(op.shown(cut), "vor") << op.operation;
}

TEST_P(TextEncoding, TextsComeBackInTheProgramsEncoding) {
  Files files;
  ASSERT_FALSE(files.root.empty());
  for (const Sample& s : Samples) {
    EXPECT_EQ(EntryValue(s.utf8), Form(s)) << "TEXT, " << s.what;
    EXPECT_EQ(BlockValue(s.utf8), Form(s)) << "TEXTBLOCK, " << s.what;
    if (s.utf8.empty()) continue;  // no file has an empty name
    std::string expected = files.root + "/" + (Utf8() ? s.utf8 : s.latin9Path);
    EXPECT_EQ(ChosenPath(files.Make(s.utf8)), expected) << "ChooseFile, " << s.what;
  }
}

// The listing's print zones count characters: "M\xFCller" and "Müller" both
// take six columns.  The empty entry's line ends in the last index, 5.
TEST_P(TextEncoding, MenuBarListsItsEntriesInTheProgramsEncoding) {
  std::vector<std::string> entries;
  for (const Sample& s : Samples) entries.push_back(Form(s));
  const std::string latin9 = "M\xFCller" + Spaces(8) + " 0\n" +                          //
                             "\xA4 \xE4\xF6\xFC\xC4\xD6\xDC\xDF" + Spaces(5) + " 1\n" +  //
                             "caf\xE9" + Spaces(10) + " 2\n" +                           //
                             "\xA6\xBD" + Spaces(12) + " 3\n" +                          //
                             "100% &H1" + Spaces(6) + " 4\n" +                           //
                             "JJKJKJK 5" + Spaces(5) + " 5\n";
  const std::string utf8 = "Müller" + Spaces(8) + " 0\n" +     //
                           "€ äöüÄÖÜß" + Spaces(5) + " 1\n" +  //
                           "café" + Spaces(10) + " 2\n" +      //
                           "Šœ" + Spaces(12) + " 3\n" +        //
                           "100% &H1" + Spaces(6) + " 4\n" +   //
                           "JJKJKJK 5" + Spaces(5) + " 5\n";
  const std::string& expected = Utf8() ? utf8 : latin9;
  EXPECT_EQ(MenuListing(entries, 0), expected);
  int w = Room();
  testing::internal::CaptureStdout();
  AddMenuBar(w, 0, 0, 50, 20, entries);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

// A combo box holds UTF-8 in either encoding: the caller's named list ends up
// holding it, a braced, temporary or const list is left as it was.
TEST_P(TextEncoding, ComboBoxListsEndInUtf8) {
  for (const Sample& s : Samples) {
    int w = Room();
    std::vector<std::string> named = {Form(s)};
    int n = AddComboBox(w, 0, 0, 50, 20, named);
    EXPECT_EQ(named, std::vector<std::string>{s.utf8}) << s.what;
    EXPECT_EQ(FirstPopdownText(Added(w, n)), s.utf8) << s.what;
    EXPECT_EQ(GetWidgetValue(w, n), s.utf8) << "the field takes the first item, " << s.what;

    named = {Form(s)};
    SetComboItems(w, n, named);
    EXPECT_EQ(named, std::vector<std::string>{s.utf8}) << s.what;

    const std::vector<std::string> fixed = {Form(s)};
    n = AddComboBox(w, 0, 0, 50, 20, fixed);
    EXPECT_EQ(fixed, std::vector<std::string>{Form(s)}) << s.what;
    EXPECT_EQ(FirstPopdownText(Added(w, n)), s.utf8) << s.what;
    SetComboItems(w, n, std::vector<std::string>{Form(s), "zwei"});
    EXPECT_EQ(FirstPopdownText(Added(w, n)), s.utf8) << s.what;
  }
}

TEST_P(TextEncoding, ConvertTextIsNotAffected) {
  EXPECT_EQ(ConvertText("Dr\374ck \244", EncodingIso8859, EncodingUtf8), "Drück €");
  EXPECT_EQ(ConvertText("Drück €", EncodingUtf8, EncodingIso8859), "Dr\374ck \244");
  EXPECT_EQ(ConvertText("Dr\374ck", EncodingIso8859, EncodingCp437), "Dr\201ck");
}

INSTANTIATE_TEST_SUITE_P(Encodings, TextEncoding, testing::Values(EncodingIso8859, EncodingUtf8),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// ---- UTF-8 only ---------------------------------------------------------------

class Utf8Program : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SetTextEncoding(EncodingUtf8), -1); }
  void TearDown() override { SetTextEncoding(EncodingIso8859); }
};

TEST_F(Utf8Program, GtkGetsValidUtf8WhateverTheBytes) {
  for (const auto& op : ToGtk)
    for (const auto& s : Utf8Only)
      EXPECT_EQ(op.shown(s.program), s.gtk) << op.operation << ", " << s.what;
}

TEST_F(Utf8Program, CharactersBeyondIso885915ComeBack) {
  Files files;
  ASSERT_FALSE(files.root.empty());
  const std::string text = Utf8Only[0].gtk;
  EXPECT_EQ(EntryValue(text), text);
  EXPECT_EQ(BlockValue(text), text);
  std::string path = files.Make(text);
  EXPECT_EQ(ChosenPath(path), path);
}

// Bytes that are no UTF-8 are listed as the characters they stand for, a
// column each.
TEST_F(Utf8Program, MenuBarListsRepairedEntries) {
  std::vector<std::string> entries;
  for (const auto& s : Utf8Only) entries.push_back(s.program);
  EXPECT_EQ(MenuListing(entries, 0), "Pfeil → – Łódź" + Spaces(14) + " 0\n" +  //
                                         "Bär" + Spaces(11) + " 1\n" +         //
                                         "Grüße €" + Spaces(7) + " 2\n" +      //
                                         "CafÃ" + Spaces(10) + " 3\n" +        //
                                         "À¯" + Spaces(12) + " 4\n");
}

// ---- The setting itself -----------------------------------------------------------

// Only the two keywords, compared whole, change the setting; anything else is
// refused with one line on stderr and leaves the encoding as it was.
TEST(EncodingSetting, TakesOnlyItsTwoKeywords) {
  int w = Room();
  int label = AddLabel(w, 0, 0, 50, 20, "x");
  auto shown = [&](const std::string& text) {
    SetWidgetValue(w, label, text);
    return LabelOf(WidgetHandle[w][label]);
  };
  for (const char* start : {EncodingIso8859, EncodingUtf8}) {
    ASSERT_EQ(SetTextEncoding(start), -1);
    const std::string before = shown("M\xC3\xBCller");
    for (const char* wrong : {"UTF-8", "utf8", "UTF8 ", " ISO8859", "ISO-8859-15", "437", ""}) {
      testing::internal::CaptureStderr();
      EXPECT_EQ(SetTextEncoding(wrong), 0) << wrong;
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(err, "fenster-gui: SetTextEncoding: \"" + std::string(wrong) +
                         "\" is no encoding (ISO8859 or UTF8); the setting stays\n");
      EXPECT_EQ(shown("M\xC3\xBCller"), before) << start << " after " << wrong;
    }
  }
  ASSERT_EQ(SetTextEncoding(EncodingIso8859), -1);
  EXPECT_EQ(shown("M\xC3\xBCller"), "MÃŒller");  // BC is Œ in ISO-8859-15
  ASSERT_EQ(SetTextEncoding(EncodingUtf8), -1);
  EXPECT_EQ(shown("M\xC3\xBCller"), "Müller");
  SetTextEncoding(EncodingIso8859);
}

}  // namespace
