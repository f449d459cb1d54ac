// fenster-atspi-tree WINDOW PROGRAM [ARGS...]: what a screen reader finds in
// a program's window.  Starts the program through the test kit on a private
// accessibility session (a session bus and an AT-SPI bus of its own, ended
// with it) and writes window WINDOW's accessible tree as AT-SPI gives it,
// one object a line, as the driver's `accessible` request writes it from
// inside.  A GTK 2 program needs GTK_MODULES=gail:atk-bridge.
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "drive/accessibility_bus.h"
#include "drive/atspi_client.h"
#include "gui/drive.h"

namespace {

namespace drive = fenster::drive;

// The window whose name is its title, in the program's encoding as the kit
// reads it, or that title in UTF-8 from ISO-8859-15 (AT-SPI's names are
// UTF-8).
drive::atspi::Object Titled(const drive::atspi::Client& client, int pid, const std::string& title) {
  drive::atspi::Object app = client.Application(pid);
  gchar* utf8 = g_convert(title.c_str(), -1, "UTF-8", "ISO-8859-15", nullptr, nullptr, nullptr);
  std::string converted = utf8 ? utf8 : title;
  g_free(utf8);
  drive::atspi::Object found;
  client.WaitUntil([&] {
    for (const drive::atspi::Object& window : app.Children())
      if (window.Name() == title || window.Name() == converted) found = window;
    return bool(found);
  });
  if (!found) throw drive::atspi::Error("no window \"" + title + "\" on the AT-SPI bus");
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: fenster-atspi-tree WINDOW PROGRAM [ARGS...]\n");
    return 2;
  }
  return drive::RunTest([&] {
    drive::AccessibilityBus bus;
    if (!bus.Start()) throw drive::Failure(bus.Failure());
    drive::Options options;
    options.arguments.assign(argv + 3, argv + argc);
    options.environment = bus.ClientEnvironment();
    drive::Program program(argv[2], options);
    drive::atspi::Client client(bus);
    int window = std::atoi(argv[1]);
    std::string tree = TreeText(Titled(client, program.Pid(), program.Caption(window, 0)));
    std::printf("%s\n", tree.c_str());
  });
}
