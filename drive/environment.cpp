/*
 * Applies a list of changes in order, either to a copy of this process's environment or to the
 * environment itself, so that a later change of a name overrides an earlier one.
 */
#include "drive/environment.h"

#include <algorithm>
#include <cstdlib>

extern char** environ;

namespace fenster::drive {

namespace {

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

bool Sets(const std::string& change) { return change.find('=') != std::string::npos; }

}  // namespace

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (const std::string& change : changes) {
    std::string name = NameOf(change);
    // The name's old entry goes first in both cases: a new value then replaces it instead of
    // standing beside it, and a bare name leaves nothing.
    env.erase(std::remove_if(env.begin(), env.end(),
                             [&](const std::string& e) { return NameOf(e) == name; }),
              env.end());
    if (Sets(change)) env.push_back(change);
  }
  return env;
}

void ChangeThisEnvironment(const std::vector<std::string>& changes) {
  for (const std::string& change : changes) {
    std::string name = NameOf(change);
    // "NAME=" sets an empty value; a bare "NAME" removes the variable.
    if (Sets(change))
      setenv(name.c_str(), change.substr(name.size() + 1).c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

std::vector<std::string> PrivateSessionEnvironment() {
  return {"NO_AT_BRIDGE=1", "GSETTINGS_BACKEND=memory",
          "DBUS_SESSION_BUS_ADDRESS=disabled:", "GTK_A11Y=none", "GSK_RENDERER=cairo",
          "GDK_DEBUG=gl-disable"};
}

}  // namespace fenster::drive
