// fenster-drive PROGRAM [ARGS...]: the test kit for shell scripts and other
// languages.  Starts the program (on a private Xvfb when DISPLAY is not set),
// then reads one request a line on standard input and writes one reply a
// line on standard output, as Program::Request in gui/drive.h describes:
//
//   printf 'type 1 3 Anna\nclick 1 4\nwait-line 2000 Hallo, Anna!\n' | fenster-drive ./hallo
//
// The program's standard error goes to ours as it comes; its standard output
// is what wait-line reads.  At the end of the input the program is ended if
// it still runs.  Exit status 0, or 1 when the program could not be started.
#include <cstdio>
#include <iostream>
#include <string>

#include "gui/drive.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  fenster::drive::Options options;
  options.arguments.assign(argv + 2, argv + argc);
  options.echoErrors = true;
  try {
    fenster::drive::Program program(argv[1], options);
    for (std::string line; std::getline(std::cin, line);) {
      std::string reply = program.Request(line);
      std::fwrite(reply.data(), 1, reply.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    }
  } catch (const fenster::drive::Failure& failure) {
    std::fprintf(stderr, "fenster-drive: %s\n", failure.what());
    return 1;
  }
  return 0;
}
