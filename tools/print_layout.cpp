// fenster-layout: prints the demo's geometry (app/layout.h) as shell
// assignments, so that a script clicks where the app put a widget:
//   eval "$(build/tools/fenster-layout)"
// gives COUNTER_BUTTON_X, _Y, _WIDTH, _HEIGHT, _CENTRE_X and _CENTRE_Y, and
// the same for every other box.
#include <cstdio>

#include "app/layout.h"

namespace {

void Print(const char* name, const Box& box) {
  std::printf("%s_X=%d\n%s_Y=%d\n", name, box.x, name, box.y);
  std::printf("%s_WIDTH=%d\n%s_HEIGHT=%d\n", name, box.width, name, box.height);
  std::printf("%s_CENTRE_X=%d\n%s_CENTRE_Y=%d\n", name, box.CentreX(), name, box.CentreY());
}

}  // namespace

int main() {
  Print("MAIN_WINDOW", Layout::MainWindow);
  Print("SUNKEN_STRIP", Layout::SunkenStrip);
  Print("TEXT_FRAME", Layout::TextFrame);
  Print("TEXT_LABEL", Layout::TextLabel);
  Print("CLOCK_LABEL", Layout::ClockLabel);
  Print("MENU_BAR", Layout::MenuBar);
  Print("OPTION_MENU", Layout::OptionMenu);
  Print("WINDOW_BUTTON", Layout::WindowButton);
  Print("TEXT_BUTTON", Layout::TextButton);
  Print("COUNTER_BUTTON", Layout::CounterButton);
  Print("TEXT_BLOCK", Layout::TextBlock);
  Print("TEXT_FIELD", Layout::TextField);
  Print("SECOND_WINDOW", Layout::SecondWindow);
  Print("NAME_LIST", Layout::NameList);
  return 0;
}
