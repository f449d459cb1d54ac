// Changes to an environment, written as entries: "NAME=value" sets NAME,
// "NAME" alone removes it.  What a client of a private display needs is such
// a list.
#pragma once

#include <string>
#include <vector>

// This process's environment with the changes made, as NAME=value entries.
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes);
// Makes the changes in this process's environment.
void ChangeThisEnvironment(const std::vector<std::string>& changes);
