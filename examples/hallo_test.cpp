// hallo_test: hallo greets the name typed into its field, asks whether to
// greet again, and ends when its window is closed.  Run as
// `hallo_test PATH-OF-HALLO`; fenster_drive_test() passes the path.
#include "gui/drive.h"
#include "gui/gui.h"  // ResultNo

namespace drive = fenster::drive;

int main(int, char** argv) {
  return drive::RunTest([&] {
    drive::Program hallo(argv[1]);  // on a private Xvfb when DISPLAY is not set
    hallo.Type(1, 4, "Anna");       // window 1, widget 4: the name field
    hallo.AnswerBox(ResultNo);      // for the question that greeting asks
    hallo.Click(1, 5);              // "_Grüßen"
    hallo.WaitLine("Hallo, Anna!");
    hallo.WaitLine("Antwort: nein");
    drive::ExpectEqual(hallo.BoxTitle(), "Grüße – Frage", "the question's title");
    drive::ExpectEqual(hallo.Caption(1, 6), "Hallo, Anna!", "the greeting shown");
    hallo.Close(1);
    drive::Expect(hallo.WaitExit() == 0, "exit status 0");
  });
}
