// Nothing that the demo starts, driven by the test kit on its private X
// display, outlives the kit's run of it: not its display, and not a session
// bus that GIO would start through dbus-launch (where dbus-x11 is installed)
// the first time the file dialog needs one.  The test process is made the
// subreaper of everything below it, so a daemon that leaves the program
// comes to it, and is found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/drive.h"
#include "gui/gui.h"

namespace {

// The processes whose parent is this one, each as "pid (command)", but the
// kit's own X server.
std::vector<std::string> Children() {
  std::vector<std::string> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (dirent* entry = readdir(proc)) {
    std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    size_t close = line.rfind(')');  // the command may hold blanks and parentheses
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    int parent = 0;
    rest >> state >> parent;
    std::string child = line.substr(0, close + 1);
    if (parent == getpid() && child.find(" (Xvfb)") == std::string::npos) found.push_back(child);
  }
  closedir(proc);
  return found;
}

// Reaps what has ended, and waits up to 5 s for the rest to end.
std::vector<std::string> ChildrenLeft() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<std::string> left;
  do {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    left = Children();
    if (left.empty()) break;
    usleep(20 * 1000);
  } while (std::chrono::steady_clock::now() < deadline);
  return left;
}

void EndAll(const std::vector<std::string>& children) {
  for (const std::string& child : children) kill(std::stoi(child), SIGKILL);
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

// Once the program has ended, and while the kit's display still runs, no
// process of the program's is left: a session bus started on the way would
// stay until the display ends, holding the program's standard output open.
TEST(NothingOutlives, TheDemoWithItsFileDialogLeavesNoProcessBehind) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  std::vector<std::string> left;
  {
    fenster::drive::Program demo(FENSTER_DEMO_PATH);
    demo.AnswerFile("");  // Cancel
    demo.Menu(1, 2);      // " Dateibox"
    demo.Close(1);
    EXPECT_EQ(demo.WaitExit(), 0);
    left = ChildrenLeft();
  }
  EndAll(left);
  EXPECT_TRUE(left.empty()) << "still running: " << testing::PrintToString(left);
  std::vector<std::string> afterTheKit = ChildrenLeft();
  EndAll(afterTheKit);
  EXPECT_TRUE(afterTheKit.empty()) << "still running: " << testing::PrintToString(afterTheKit);
}

// The accessibility session that the kit starts for a program whose tree
// it reads (GTK 4's, over AT-SPI) ends with the kit's run of the program:
// its buses and what they started on the way.
TEST(NothingOutlives, TheSessionThatTheAccessibleTreeIsReadOnEndsWithTheProgram) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  {
    fenster::drive::Options options;
    options.accessible = true;
    if (FENSTER_GTK_MAJOR == 2) options.environment = {"GTK_MODULES=gail"};
    fenster::drive::Program demo(FENSTER_DEMO_PATH, options);
    EXPECT_EQ(demo.AccessibleTree(1).rfind("frame \"Mein 1.Fenster\"", 0), 0u);
  }
  std::vector<std::string> left = ChildrenLeft();
  EndAll(left);
  EXPECT_TRUE(left.empty()) << "still running: " << testing::PrintToString(left);
}

}  // namespace
