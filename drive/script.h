// The script that replays a recorded use of a program: the requests that
// the layer marked between the program's lines (gui/channel/recording.cpp),
// in order, with a dialog's answer before the input that opened it, and
// after each input a wait-line for each line the program wrote while it
// handled that input (for only the last of a great many).  Lines the
// program wrote of its own accord (a clock), between inputs or while a
// dialog that an input opened waited for its answer, are left out.
#pragma once

#include <string>
#include <vector>

#include "drive/line_collector.h"

namespace fenster::drive {

// One request a line, after the heading's comment lines; with ended, a
// wait-exit at the end.
std::string RecordedScript(const std::vector<std::string>& lines, const std::vector<Mark>& marks,
                           const std::vector<std::string>& heading, bool ended);

}  // namespace fenster::drive
