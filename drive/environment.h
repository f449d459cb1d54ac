// Changes to an environment, written as entries: "NAME=value" sets NAME,
// "NAME" alone removes it.  What a client of a private display needs is such
// a list.
#pragma once

#include <string>
#include <vector>

namespace fenster::drive {

// This process's environment with the changes made, as NAME=value entries.
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes);
// Makes the changes in this process's environment.
void ChangeThisEnvironment(const std::vector<std::string>& changes);

// What every client of a private display (PrivateDisplay, PrivateCompositor)
// gets beside the way to it: no session bus, so that GIO starts none through
// dbus-launch where dbus-x11 is installed (a daemon that would outlive the
// program); no accessibility bus (GTK 3's bridge to it and GTK 4's
// accessibility backend look for none); GTK 3's and 4's settings (the file
// chooser's, say) in memory, as no dconf keeps them there; and GTK 4's
// drawing with cairo, in the processor, where it would try OpenGL first: a
// private Xvfb or headless compositor has no GPU, and GDK does not even look
// for OpenGL there (Mesa's, in the processor: 55 ms and 60 MB a program).
std::vector<std::string> PrivateSessionEnvironment();

}  // namespace fenster::drive
