// The README's first program, run as a user runs it and driven with the
// test kit, on X and (GTK 3, 4) on Wayland: its UTF-8 texts reach the screen
// unchanged, a typed name comes back in UTF-8, the question's answer is the
// named code, and the close request and the menu item end it with status 0;
// and what the kit itself does: widgets by name, replies that tell the
// cause, waits, pictures, recording.  Widgets by the numbers hallo's calls
// hand out, or by their names: 3 the greeting's combo box "Gruß", 4 the
// name field "Name", 5 "_Grüßen", 6 the answer label "Antwort"; menu entry
// 2 " Schließen".
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "gui/drive.h"
#include "gui/gui.h"

namespace {

using fenster::drive::Failure;
using fenster::drive::Options;
using fenster::drive::Program;

// A file of this test's own in the temporary folder.
std::string TemporaryFile(const std::string& name) {
  return "/tmp/fenster-hallo-" + std::to_string(getpid()) + "-" + name;
}

// The colours a PNG file holds; 0 when it is none.
size_t ColoursOf(const std::string& file) {
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
  if (!picture) return 0;
  std::set<unsigned> colours;
  int channels = gdk_pixbuf_get_n_channels(picture), stride = gdk_pixbuf_get_rowstride(picture);
  for (int y = 0; y < gdk_pixbuf_get_height(picture); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(picture); ++x) {
      const guchar* p = gdk_pixbuf_get_pixels(picture) + y * stride + x * channels;
      colours.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
    }
  g_object_unref(picture);
  return colours.size();
}

// The message of the Failure that the call throws, "" for none.
std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "";
}

class Hallo : public testing::Test {
 protected:
  void TearDown() override {
    std::string err = hallo.Errors();
    EXPECT_EQ(err.find("-WARNING"), std::string::npos) << err;
    EXPECT_EQ(err.find("-CRITICAL"), std::string::npos) << err;
    EXPECT_EQ(err.find("fenster-gui:"), std::string::npos) << err;  // nothing refused
  }

  Program hallo{HALLO_PATH};
};

// The listing counts columns in characters: " Schließen" takes 11 bytes but
// 10 columns, so 4 spaces reach the next 14-column zone.
TEST_F(Hallo, ListsItsMenuInUtf8AndShowsItsTexts) {
  EXPECT_EQ(hallo.Lines(), std::vector<std::string>({"Datei" + std::string(9, ' ') + " 0",
                                                     " Schließen" + std::string(4, ' ') + " 1"}));
  EXPECT_EQ(hallo.Caption(1, 0), "Grüße – Hallo");
  EXPECT_EQ(hallo.Caption(1, 5), "Grüßen");  // without the mnemonic's mark
  EXPECT_EQ(hallo.Value(1, 4), "Jürgen");
  EXPECT_EQ(hallo.Value(1, 3), "Hallo");
}

TEST_F(Hallo, GreetsTheTypedNameAndTellsTheAnswer) {
  hallo.Type(1, 4, "Bärbel Müßig");
  EXPECT_EQ(hallo.Value(1, 4), "Bärbel Müßig");
  for (auto [result, said] :
       {std::pair{ResultYes, "ja"}, {ResultNo, "nein"}, {ResultCancel, "keine"}}) {
    hallo.AnswerBox(result);
    hallo.Click(1, 5);
    hallo.WaitLine("Hallo, Bärbel Müßig!");
    hallo.WaitLine(std::string("Antwort: ") + said);
  }
  EXPECT_EQ(hallo.BoxTitle(), "Grüße – Frage");
  EXPECT_EQ(hallo.BoxText(), "Hallo, Bärbel Müßig! Noch einmal?");
  EXPECT_EQ(hallo.Caption(1, 6), "Hallo, Bärbel Müßig!");

  hallo.Type(1, 3, "Servus");  // a greeting of one's own in the combo box's field
  hallo.AnswerBox(ResultNo);
  hallo.Key(1, 0, "alt+g");  // the button's mnemonic
  hallo.WaitLine("Servus, Bärbel Müßig!");

  hallo.Close(1);
  EXPECT_EQ(hallo.WaitExit(), 0);
}

TEST_F(Hallo, ItsMenuItemEndsIt) {
  hallo.Menu(1, 2);
  EXPECT_EQ(hallo.WaitExit(), 0);
}

// German texts are full of capitals outside ASCII: typed, they stay capitals.
TEST_F(Hallo, TypesCapitalsOutsideAsciiAsCapitals) {
  for (const char* text : {"ÄÖÜ Ã AbC", "Übernehmen, Ärger, Öl, ẞ", "€ 5 – ça"}) {
    hallo.Key(1, "Name", "ctrl+a");  // the field keeps the focus: its text selected anew
    hallo.Type(1, "Name", text);
    EXPECT_EQ(hallo.Value(1, "Name"), text);
  }
}

// A widget by its caption, with the mnemonic's mark or without, or by the
// name the program gave it; a menu item by its text.  An unknown or an
// ambiguous name is refused with the candidates.
TEST_F(Hallo, FindsWidgetsAndMenuItemsByName) {
  EXPECT_EQ(hallo.Value(1, "Name"), "Jürgen");
  EXPECT_EQ(hallo.Value(1, "Gruß"), "Hallo");
  EXPECT_EQ(hallo.Caption(1, "_Grüßen"), "Grüßen");
  EXPECT_TRUE(hallo.Shown(1, "Antwort"));
  EXPECT_EQ(hallo.Request("click 1 \"Umrechnen\""),
            "error window 1 has no widget named \"Umrechnen\"; its widgets: 3 (COMBO \"Gruß\"), "
            "4 (TEXT \"Name\"), 5 (BUTTON \"Grüßen\"), 6 (LABEL \"Antwort\")");
  EXPECT_EQ(hallo.Request("menu 1 \"Öffnen\""),
            "error window 1 has no menu-bar entry named \"Öffnen\"; its menu-bar entries: "
            "1 (\"Datei\"), 2 (\"Schließen\")");
  hallo.Menu(1, "Schließen");
  EXPECT_EQ(hallo.WaitExit(), 0);
}

// Input the program cannot take is refused, with the cause: text for a
// button; anything for the window while the question waits for its answer
// (a mnemonic opened it); an answer the question shows no button for.
TEST_F(Hallo, RefusesInputItCannotTakeAndSaysWhy) {
  EXPECT_EQ(hallo.Request("type 1 \"Grüßen\" x"),
            "error widget 5 of window 1 is a BUTTON, which takes no text");
  hallo.Key(1, 0, "alt+g");  // the question opens, and waits
  const std::string blocked =
      "error window 1 is blocked by the message box \"Grüße – Frage\", which waits for its "
      "answer (answer-box)";
  for (const char* request : {"menu 1 2", "click 1 5", "type 1 4 x", "key 1 0 alt+g", "close 1"})
    EXPECT_EQ(hallo.Request(request), blocked) << request;
  EXPECT_EQ(hallo.Request("answer-box 1"),
            "error the message box \"Grüße – Frage\" shows no button for 1 (OK); it takes 2 (No) "
            "or 3 (Cancel) or 4 (Yes)");
  hallo.AnswerBox(ResultNo);
  hallo.WaitLine("Antwort: nein");
  // An answer held for a question that then shows no button for it: the
  // question is closed, and the click that opened it says so.
  hallo.AnswerBox(ResultOk);
  std::string failure = FailureOf([&] { hallo.Click(1, "Grüßen"); });
  EXPECT_NE(failure.find("click 1 \"Grüßen\": the message box \"Grüße – Frage\" shows no button "
                         "for 1 (OK); it takes 2 (No) or 3 (Cancel) or 4 (Yes): closed instead"),
            std::string::npos)
      << failure;
  hallo.WaitLine("Antwort: keine");
}

// Waits end as soon as the program shows what they wait for, and tell what
// it showed instead when they run out.
TEST_F(Hallo, WaitsForWhatItShows) {
  hallo.AnswerBox(ResultYes);
  hallo.Click(1, "Grüßen");
  hallo.WaitCaption(1, "Antwort", "Hallo, Jürgen!");
  hallo.WaitValue(1, "Name", "Jürgen");
  hallo.WaitShown(1, 0);
  EXPECT_EQ(hallo.Request("wait-caption 1 \"Antwort\" 50 Tschüss"),
            "error after 50 ms widget 6 shows \"Hallo, Jürgen!\", not \"Tschüss\"");
  EXPECT_EQ(hallo.Request("wait-shown 1 0 50 0"), "error after 50 ms window 1 is still shown");
}

// The picture shows the window as it is: at the start, and right after
// input, drawn whole (a picture taken before GTK 3's next frame would be
// blank); the same picture again compares equal, a changed window not.
TEST_F(Hallo, ItsPicturesShowWhatIsOnScreen) {
  std::string start = TemporaryFile("start.png"), after = TemporaryFile("after.png");
  hallo.Screenshot(1, start);
  EXPECT_GT(ColoursOf(start), 20u);
  hallo.Type(1, "Name", "Anna");
  hallo.AnswerBox(ResultNo);
  hallo.Click(1, "Grüßen");
  hallo.Screenshot(1, after);
  EXPECT_GT(ColoursOf(after), 20u);
  hallo.ExpectPicture(1, after);
  std::string failure = FailureOf([&] { hallo.ExpectPicture(1, start); });
  EXPECT_NE(failure.find("of the pixels differ from " + start), std::string::npos) << failure;
  std::string difference = TemporaryFile("start.diff.png");
  EXPECT_GT(ColoursOf(difference), 2u);
  for (const std::string& file : {start, after, difference}) unlink(file.c_str());
}

// What is done to the program is recorded as the script that does it again,
// by name, with the answers before the clicks that ask, and wait-lines for
// what it wrote; the script replays against the same program, every reply ok.
TEST_F(Hallo, RecordsAUseThatReplays) {
  std::string script = TemporaryFile("script");
  {
    Options options;
    options.recordScript = script;
    Program recorded(HALLO_PATH, options);
    recorded.Type(1, "Name", "Änne");
    recorded.AnswerBox(ResultNo);
    recorded.Click(1, "Grüßen");
    recorded.WaitLine("Antwort: nein");
    recorded.Type(1, 3, "Servus");
    recorded.AnswerBox(ResultYes);
    recorded.Key(1, 0, "alt+g");
    recorded.WaitLine("Antwort: ja");
    recorded.Menu(1, 2);
    EXPECT_EQ(recorded.WaitExit(), 0);
  }
  std::ifstream file(script);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str().substr(text.str().find('\n') + 1),
            "key 1 \"Name\" ctrl+a\n"
            "type 1 \"Name\" Änne\n"
            "answer-box 2\n"
            "click 1 \"Grüßen\"\n"
            "wait-line 5000 Hallo, Änne!\n"
            "wait-line 5000 Antwort: nein\n"
            "key 1 \"Gruß\" ctrl+a\n"
            "type 1 \"Gruß\" Servus\n"
            "answer-box 4\n"
            "click 1 \"Grüßen\"\n"
            "wait-line 5000 Servus, Änne!\n"
            "wait-line 5000 Antwort: ja\n"
            "menu 1 \"Schließen\"\n"
            "wait-exit 5000\n");
  std::ifstream replay(script);
  for (std::string line; std::getline(replay, line);) {
    if (line.empty() || line[0] == '#') continue;
    EXPECT_EQ(hallo.Request(line).substr(0, 2), "ok") << line;
  }
  unlink(script.c_str());
}

TEST_F(Hallo, RefusedRequestsNameTheirReason) {
  EXPECT_EQ(hallo.Request("click 1 9"), "error window 1 has no widget 9");
  EXPECT_EQ(hallo.Request("menu 1 1"), "error menu-bar entry 1 is a header");
  EXPECT_EQ(hallo.Request("caption 1 4"), "error widget 4 shows no caption");
  EXPECT_EQ(hallo.Request("check 1 5"), "error widget 5 is no check box");
  EXPECT_EQ(hallo.Request("shown 2 0"), "error window 2 is not open");
  EXPECT_EQ(hallo.Request("wait-line 50 Tschüss"),
            "error no line \"Tschüss\" within 50 ms; its last lines: \"Datei          0\", "
            "\" Schließen     1\"");
  EXPECT_THROW(hallo.Row(1, 3, 0), fenster::drive::Failure);
  // What the kit asks the program on the way is no test's request.
  for (const char* asked :
       {"point 1 5", "point-row 1 5 0", "point-option 1 5 0", "point-header 1 1", "point-entry 1 2",
        "hover", "focus 1 4", "focus-text 1 4", "window 1", "surface 1", "settle", "utf8 a",
        "input-path", "steady", "find 1 Name", "find-entry 1 Datei", "record abc"}) {
    std::string word = std::string(asked).substr(0, std::string(asked).find(' '));
    EXPECT_EQ(hallo.Request(asked), "error " + word + " is no request of the kit");
  }
  EXPECT_EQ(hallo.Request("shown 1 0"), "ok 1");  // and it goes on
}

}  // namespace
