// fenster-demo: "Mein 1.Fenster" with its icon and widgets, and the hidden
// "Mein 2.Fenster"; one event procedure sends each event to the rules of its
// window.  Closing the main window ends the program.
#include "app/demo.h"
#include "app/layout.h"

#include "gui/gui.h"

std::vector<std::string> IconLines;

namespace {

// The 28 x 30 picture of the window icon, 9 colours, one character a pixel.
std::vector<std::string> MakeIconLines() {
  return {
      "28 30 9 1",
      " \tc None",
      ".\tc #020A44",
      "+\tc #261691",
      "@\tc #3939FE",
      "#\tc #401065",
      "$\tc #AE0609",
      "%\tc #0408C3",
      "&\tc #9271D1",
      "*\tc #8585FE",
      "      %+%+                  ",
      "    @%%%%%.+                ",
      "    %%%%%%..                ",
      "   %%%@%%%%..               ",
      "   %%@*+%%...               ",
      "   %%%+%%%...               ",
      "   %%%%%%....               ",
      "   %%%%.%....               ",
      "    %%.%....                ",
      "    ........                ",
      "     %+%%%.                 ",
      "     %@%%%.                 ",
      "    +%@+%%.                 ",
      "    %+@$$$$$$$$             ",
      "    %@@$$$$$$$$$            ",
      "   %%@&$$$$$$$$$            ",
      "   %%@&#$$$$$$$$$           ",
      "   %%@&#$$$$$$$$$$          ",
      "  +%+**+$$$$$$$$$$          ",
      "  %%%*&@$$$$$$$$$$$         ",
      "  %%@**++$$$$$$$$$$$        ",
      " +%%@*&##$$$$$$$$$$$$       ",
      " #$$$$$$$$$$$$$$$$$$$$$$$$$#",
      " %#$$$$$$$$$$$$$$$$$$$$$$## ",
      "+%%%@$$$$$$$$$$$$$$$$$$$##  ",
      "%%%#**&$$$$$$$$$$$$$$$$#+   ",
      "        @$$$$$$$$$$$$##     ",
      "            $$$$$$$$##      ",
      "              $$$$$#        ",
      "                 $#         ",
      "",  // line 40 stays empty: the header announces 40 lines
  };
}

}  // namespace

void StartDemo() {
  IconLines = MakeIconLines();
  const Box& main = Layout::MainWindow;
  MainWindow = OpenWindow(main.x, main.y, main.width, main.height, "Mein 1.Fenster");
  SetWindowIcon(MainWindow, "", IconLines);
  BuildMainWindow();
  BuildSecondWindow();  // stays hidden until "F_enster2"
  ShowWindow(MainWindow);
}

// Both blocks are tested for every event; a rule that opens a dialog leaves
// the event variables cleared (the dialog's own events were dispatched), so
// nothing after it matches the same event again.
void EventProcedure() {
  if (EventWindow == MainWindow) MainWindowRules();
  if (EventWindow == SecondWindow) SecondWindowRules();
}
