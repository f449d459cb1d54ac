// A test that includes gui/drive.h, as the standards test compiles it in
// every standard from C++11 on: a widget is named by its number or its name
// wherever a request takes one, 0 stays the window itself, and the options
// are set one by one.  It is compiled only, never run.
#include "gui/drive.h"

#include <string>

namespace drive = fenster::drive;

int Drive(const char* path) {
  return drive::RunTest([&] {
    drive::Options options;
    options.timeoutMs = 5000;
    options.recordScript = "use.script";
    drive::Program program(path, options);
    program.Click(1, 5);
    program.Click(1,
                  "Gr\xC3\xBC\xC3\x9F"
                  "en");
    program.Type(1, std::string("Name"), "Anna");
    program.Key(1, 0, "alt+g");
    program.Menu(1,
                 "Schlie\xC3\x9F"
                 "en");
    program.WaitCaption(1, "Antwort", "Hallo, Anna!", 2000);
    program.WaitShown(1, 0, false);
    program.ExpectPicture(1, "hallo.png", 0.5);
    drive::ExpectEqual(program.Caption(1, 0),
                       "Gr\xC3\xBC\xC3\x9F"
                       "e",
                       "the title");
    drive::Expect(program.WaitExit() == 0, "exit status 0");
  });
}
