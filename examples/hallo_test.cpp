// hallo_test: hallo greets the name typed into its field, asks whether to
// greet again, and ends when its menu item " Schließen" is chosen.  Widgets
// by their names: the caption they show, or the name the program gave them.
// Run as `hallo_test PATH-OF-HALLO`; fenster_drive_test() passes the path.
#include "gui/drive.h"
#include "gui/gui.h"  // ResultNo

namespace drive = fenster::drive;

int main(int, char** argv) {
  return drive::RunTest([&] {
    drive::Program hallo(argv[1]);  // on a private Xvfb when DISPLAY is not set
    hallo.Type(1, "Name", "Anna");  // window 1, the field named "Name"
    hallo.AnswerBox(ResultNo);      // for the question that greeting asks
    hallo.Click(1, "Grüßen");       // the button "_Grüßen"
    hallo.WaitLine("Hallo, Anna!");
    hallo.WaitLine("Antwort: nein");
    drive::ExpectEqual(hallo.BoxTitle(), "Grüße – Frage", "the question's title");
    hallo.WaitCaption(1, "Antwort", "Hallo, Anna!");
    hallo.Type(1, "Gruß", "Servus");  // a greeting of one's own
    hallo.AnswerBox(ResultYes);
    hallo.Key(1, 0, "alt+g");  // the button's mnemonic
    hallo.WaitLine("Antwort: ja");
    hallo.Menu(1, "Schließen");
    drive::Expect(hallo.WaitExit() == 0, "exit status 0");
  });
}
