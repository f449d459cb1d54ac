// The demonstration program: its two windows, its event rules and its clock.
//
// Its texts are ISO-8859-15 like every text handed to the GUI layer, so the
// umlauts in the sources are written as escapes: "\xFC" is the ü, and "\374"
// where a letter follows, which a hex escape would take in.
#pragma once

#include <ctime>
#include <string>
#include <vector>

// ---- Start-up (demo.cpp) ------------------------------------------------------

extern std::vector<std::string> IconLines;  // the 28 x 30 icon, also on two buttons

// The icon's XPM lines, made anew on each call (icon.cpp).
std::vector<std::string> MakeIconLines();

// Makes the icon's XPM lines, opens Mein 1.Fenster with that icon and its
// widgets, builds the hidden Mein 2.Fenster and shows the main window: all of
// the start-up but RunMainLoop(), which main() calls next.
void StartDemo();

// ---- Mein 1.Fenster (main_window.cpp) -----------------------------------------

extern int MainWindow;
extern int ClockLabel, MainMenu, MainOptionMenu;
extern int WindowButton, TextButton, CounterButton;
extern int MainTextBlock, MainTextField;
extern int ItemFileBox, ItemLine2, ItemLine3, ItemInfo;  // menu-bar entry numbers

void BuildMainWindow();
void NameForScreenReaders();  // the accessible names that the layout gives none
void MainWindowRules();       // EventWindow is MainWindow

// ---- Mein 2.Fenster (second_window.cpp) ---------------------------------------

extern int SecondWindow;
extern int NameList;

void BuildSecondWindow();
void SecondWindowRules();  // EventWindow is SecondWindow

// ---- Clock and counter (clock.cpp) --------------------------------------------

extern std::string LastTime;      // hh:mm:ss when the clock was last written
extern std::string CounterText;   // the counter value to show
extern std::string CounterShown;  // the counter value last shown

// The clock's time source, std::time unless a test sets its own.
extern std::time_t (*ClockTime)();

// Counts from 1 to 10000 through the clock label and standard output.
void RunCounter();
