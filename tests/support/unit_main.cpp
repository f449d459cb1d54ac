// main() of the test programs that show no window of their own: the warning
// guard without a display.
#include "tests/support/test_program.h"

int main(int argc, char** argv) { return RunTestProgram(argc, argv, false); }
