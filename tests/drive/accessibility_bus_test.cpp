// The private accessibility session: its buses answer, two sessions side by
// side share nothing, and Stop ends every process it started on the way,
// the AT-SPI bus's own daemon and its registry (started when a client first
// asks) among them.  The test process is the subreaper of everything below
// it, so that a daemon that leaves its parent comes to it, and is found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <thread>

#include "drive/accessibility_bus.h"
#include "drive/atspi_client.h"

namespace {

using fenster::drive::AccessibilityBus;

// The processes below this one that still run, each as "pid (command)".
std::vector<std::string> Descendants() {
  std::map<int, int> parents;
  std::map<int, std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    size_t close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size()) continue;
    char state = 0;
    int parent = 0;
    std::sscanf(line.c_str() + close + 2, "%c %d", &state, &parent);
    if (state == 'Z') continue;
    int pid = std::atoi(line.c_str());
    parents[pid] = parent;
    names[pid] = line.substr(0, close + 1);
  }
  std::vector<std::string> found;
  for (const auto& [pid, parent] : parents) {
    int above = parent;
    for (int hops = 0; above > 1 && above != getpid() && hops < 64; ++hops)
      above = parents.count(above) ? parents[above] : 0;
    if (above == getpid()) found.push_back(names[pid]);
  }
  return found;
}

// Reaps what has ended, and waits up to 5 s for the rest.
std::vector<std::string> DescendantsLeft() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<std::string> left;
  do {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    left = Descendants();
    if (left.empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < deadline);
  for (const std::string& process : left) kill(std::stoi(process), SIGKILL);
  return left;
}

TEST(AccessibilityBus, StopEndsEveryProcessOfTheSession) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  AccessibilityBus bus;
  ASSERT_TRUE(bus.Start()) << bus.Failure();
  {
    fenster::drive::atspi::Client client(bus, 100);
    // Asking for an application starts the registry on the AT-SPI bus.
    EXPECT_THROW(client.Application(getpid()), fenster::drive::atspi::Error);
  }
  std::vector<std::string> running = Descendants();
  EXPECT_GE(running.size(), 4u) << "the session bus, the launcher, the AT-SPI bus, the registry: "
                                << testing::PrintToString(running);
  bus.Stop();
  std::vector<std::string> left = DescendantsLeft();
  EXPECT_TRUE(left.empty()) << "still running: " << testing::PrintToString(left);
  EXPECT_EQ(bus.AtspiAddress(), "");
}

TEST(AccessibilityBus, SessionsSideBySideShareNothing) {
  AccessibilityBus one, two;
  ASSERT_TRUE(one.Start()) << one.Failure();
  ASSERT_TRUE(two.Start()) << two.Failure();
  EXPECT_NE(one.SessionAddress(), two.SessionAddress());
  EXPECT_NE(one.AtspiAddress(), two.AtspiAddress());
  EXPECT_NE(one.Group(), two.Group());
  std::vector<std::string> environment = one.ClientEnvironment();
  EXPECT_NE(std::find(environment.begin(), environment.end(),
                      "DBUS_SESSION_BUS_ADDRESS=" + one.SessionAddress()),
            environment.end());
  EXPECT_NE(std::find(environment.begin(), environment.end(), "NO_AT_BRIDGE"), environment.end());
}

}  // namespace
