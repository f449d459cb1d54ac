// sway's IPC: one message to its socket and its JSON answer.  The kit asks
// it where a program's windows are and gives them the focus; the private
// compositor asks it whether it is ready.
#pragma once

#include <string>

namespace fenster::drive {

// sway's message types.
enum class SwayMessage { Command = 0, GetOutputs = 3, GetTree = 4, GetInputs = 100 };

// The JSON answer to one message on the IPC socket at that path, "" when
// sway did not answer (within 5 s).
std::string AskSway(const std::string& socket, SwayMessage type, const std::string& payload = "");

}  // namespace fenster::drive
