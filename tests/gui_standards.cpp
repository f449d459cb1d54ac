// A program that includes gui/gui.h, as the standards test compiles it in
// every standard from C++11 on: the named codes keep the types they have in
// C++17, and they are constants a program can use where C++ wants one.
#include "gui/gui.h"

#include <type_traits>

template <typename Name, typename Type>
constexpr bool HasType() {
  return std::is_same<Name, Type>::value;
}

static_assert(HasType<decltype(EncodingUtf8), const char[5]>(), "keywords are char arrays");
static_assert(HasType<decltype(KindOptionMenu), const char[11]>(), "keywords are char arrays");
static_assert(HasType<decltype(StyleEtchedOut), const char[12]>(), "keywords are char arrays");
static_assert(HasType<decltype(ClickEvent), const char[6]>(), "keywords are char arrays");
static_assert(HasType<decltype(ResultYes), const int>(), "codes are int constants");
static_assert(HasType<decltype(MaxWidgets), const int>(), "codes are int constants");
static_assert(HasType<decltype(ImageOwnSize), const int>(), "codes are int constants");

int rowsPerWindow[MaxWindows + 1];  // a bound

const char* Answer(int result) {
  switch (result) {  // case labels
    case ResultOk:
      return "ok";
    case ResultYes:
      return "ja";
    case ResultNo:
      return "nein";
    default:
      return "";
  }
}

void EventProcedure() {
  if (EventName == ClickEvent) SetWidgetValue(EventWindow, EventWidget, Answer(EventWidget));
}

void TickProcedure() {}

int main() {
  SetTextEncoding(EncodingUtf8);
  int window = OpenWindow(-1, -1, 200, 100, "Standards");
  AddLabel(window, 0, 0, 200, 20, CheckBoxTicked);
  return RunMainLoop();
}
