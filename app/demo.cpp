// Mein 1.Fenster: the main window of the demonstration program, with its
// icon.  Closing it ends the program.
#include "app/demo.h"

#include <cstdlib>

#include "gui/gui.h"

int MainWindow;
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
  MainWindow = OpenWindow(50, 50, 800, 460, "Mein 1.Fenster");
  SetWindowIcon(MainWindow, "", IconLines);
  // The main window's widgets and the hidden second window are built here.
  ShowWindow(MainWindow);
}

void EventProcedure() {
  if (EventWindow == MainWindow) {
    if (EventWidget == 0 && EventName == "CLOSEBUTT") std::exit(0);
  }
}

void TickProcedure() {}
