// The frame of every test program: GoogleTest, the guard that fails a test
// on any GTK or GLib warning, and for programs that show windows a private
// display for the whole run: an Xvfb, or with FENSTER_TEST_DISPLAY=wayland
// (ctest's wayland/ tests of the GTK 3 and 4 builds) a headless Wayland compositor.
#pragma once

#include <functional>
#include <string>

// Parses GoogleTest's arguments, installs the warning guard, starts the
// private display when asked (and makes it DISPLAY), runs beforeTests, then
// every test; the display ends with the process.
int RunTestProgram(int argc, char** argv, bool privateDisplay,
                   const std::function<void()>& beforeTests = nullptr);

// The private X display's screen, in pixels, when set before RunTestProgram
// (else 1280 x 1024).
void SetPrivateScreen(int width, int height);

// ":N" of the private X display, empty without one.
const std::string& TestDisplayName();

// True when the tests run on the Wayland compositor: the checks that need X
// (xdotool, XTest, a window's place on the screen) skip, saying why.
bool OnWayland();

// True when the text, e.g. a child process's standard error, carries a
// warning of one of the domains the guard watches.
bool HasGtkWarning(const std::string& text);

// Runs the checks in a new run of this test program, as its only test,
// where nothing before them has started GTK, opened a window or run a tick;
// their failures are reported as this test's.
void InFreshRun(const std::function<void()>& checks);
