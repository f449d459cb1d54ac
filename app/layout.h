// The demo's geometry in pixels: where its windows open on the screen and
// where its widgets sit in their window.  The app and the benchmark's
// hand-written reference (bench/reference/) build from these values; the
// tests, the screenshot and the benchmark (through fenster-layout) click at
// and check them, so a widget moves in this one place.
#pragma once

// A rectangle: its top-left corner, width and height.
struct Box {
  int x, y, width, height;
  constexpr int CentreX() const { return x + width / 2; }
  constexpr int CentreY() const { return y + height / 2; }
};

namespace Layout {

// ---- Mein 1.Fenster -------------------------------------------------------------

inline constexpr Box MainWindow{50, 50, 800, 460};
inline constexpr Box SunkenStrip{0, 0, 485, 35};   // the border box behind the clock
inline constexpr Box TextFrame{50, 380, 485, 50};  // "mein Text", around two buttons
inline constexpr Box TextLabel{12, 136, 178, 30};  // "etwas Text"
inline constexpr Box ClockLabel{10, 5, 80, 20};    // "Zeit"
inline constexpr Box MenuBar{80, 80, 480, 30};
inline constexpr Box OptionMenu{435, 52, 180, 30};
inline constexpr Box WindowButton{16, 168, 150, 35};   // "F_enster2", picture and caption
inline constexpr Box TextButton{200, 388, 150, 35};    // "der Text"
inline constexpr Box CounterButton{380, 388, 35, 35};  // picture only
inline constexpr Box TextBlock{200, 232, 592, 104};
inline constexpr Box TextField{200, 200, 594, 25};

// ---- Mein 2.Fenster -------------------------------------------------------------

inline constexpr Box SecondWindow{80, 80, 600, 260};
inline constexpr Box NameList{10, 196, 584, 136};  // the grid list

}  // namespace Layout
