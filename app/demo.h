// The demonstration program: its two windows, its event rules and its clock.
#pragma once

#include <string>
#include <vector>

extern int MainWindow;
extern std::vector<std::string> IconLines;

// Builds the windows (steps 1 to 6 of the start-up); RunMainLoop() follows.
void StartDemo();
