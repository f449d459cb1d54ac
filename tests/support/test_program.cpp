#include "tests/support/test_program.h"

#include <glib.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "drive/private_compositor.h"
#include "drive/private_display.h"

namespace {

// The build passes the domains from one list, the one whose pattern ctest
// also reads the tests' output with.
const char* const WarningDomains = FENSTER_WARNING_DOMAINS;  // "Gtk,Gdk,..."

// Stopped by their destructors when the process ends, through exit() too.
fenster::drive::PrivateDisplay ThisDisplay;
fenster::drive::PrivateCompositor ThisCompositor;

bool StartPrivateDisplay() {
  return OnWayland() ? ThisCompositor.StartForThisProcess() : ThisDisplay.StartForThisProcess();
}

// The domains of WarningDomains, split once.
const std::vector<std::string>& Domains() {
  static const std::vector<std::string> domains = [] {
    std::vector<std::string> list;
    std::istringstream text(WarningDomains);
    for (std::string domain; std::getline(text, domain, ',');) list.push_back(domain);
    return list;
  }();
  return domains;
}

// Every message reaches GLib's writer, also one that GTK 3 logs structured
// (it passes no handler of g_log_set_handler); the message still goes to
// standard error as GLib writes it, for ctest, and for the parent of a fresh
// run, which shows a child's stderr only when the child fails.
GLogWriterOutput FailOnWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                               gpointer) {
  if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) {
    std::string domain, message;
    for (gsize i = 0; i < count; ++i) {
      std::string key = fields[i].key, value;
      if (fields[i].length < 0) value = static_cast<const char*>(fields[i].value);
      if (key == "GLIB_DOMAIN") domain = value;
      if (key == "MESSAGE") message = value;
    }
    const std::vector<std::string>& watched = Domains();
    if (std::find(watched.begin(), watched.end(), domain) != watched.end())
      ADD_FAILURE() << domain << " warning: " << message;
  }
  return g_log_writer_default(level, fields, count, nullptr);
}

void InstallWarningGuard() { g_log_set_writer_func(FailOnWarning, nullptr, nullptr); }

// Ends a fresh run: the checks' failures, captured, go to standard error
// (which the parent run shows) and decide the exit status.
[[noreturn]] void RunAndExit(const std::function<void()>& checks) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter capture(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    checks();
  }
  bool failed = false;
  for (int i = 0; i < results.size(); ++i) {
    const testing::TestPartResult& result = results.GetTestPartResult(i);
    if (!result.failed()) continue;
    failed = true;
    std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "",
                 result.line_number(), result.message());
  }
  std::exit(failed ? 1 : 0);
}

}  // namespace

int RunTestProgram(int argc, char** argv, bool privateDisplay,
                   const std::function<void()>& beforeTests) {
  testing::InitGoogleTest(&argc, argv);
  InstallWarningGuard();
  if (privateDisplay && !StartPrivateDisplay()) return 1;
  if (beforeTests) beforeTests();
  return RUN_ALL_TESTS();
}

void SetPrivateScreen(int width, int height) { ThisDisplay.SetScreen(width, height); }

const std::string& TestDisplayName() { return ThisDisplay.Name(); }

bool OnWayland() {
  const char* display = std::getenv("FENSTER_TEST_DISPLAY");
  return display && std::string(display) == "wayland";
}

// The same test as the pattern, "<domain>-WARNING" or "<domain>-CRITICAL",
// without <regex> (GCC 12 warns falsely inside it under the sanitizers).
bool HasGtkWarning(const std::string& text) {
  for (const std::string& domain : Domains())
    for (const char* level : {"-WARNING", "-CRITICAL"})
      if (text.find(domain + level) != std::string::npos) return true;
  return false;
}

// A death test in GoogleTest's "threadsafe" style executes the program again
// with a filter for this one test, and this time runs the statement.
void InFreshRun(const std::function<void()>& checks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunAndExit(checks), testing::ExitedWithCode(0), "")
      << "the checks above failed in a fresh run of the program";
}
