# fenster_drive_test(NAME SOURCE PROGRAM [ARGS...]): a ctest test of a
# program on fenster-gui, written with the test kit (gui/drive.h).  SOURCE
# becomes a program of its own, linked with FensterGui::fenster-drive, that
# ctest runs as the test NAME with the path of the target PROGRAM as its
# first argument and ARGS after it:
#
#   fenster_drive_test(hallo-greets hallo_test.cpp hallo)
#   // hallo_test.cpp: fenster::drive::Program hallo(argv[1]); ...
#
# The test needs no display: without DISPLAY the kit starts a private Xvfb.
function(fenster_drive_test name source program)
  string(MAKE_C_IDENTIFIER "drive-test-${name}" target)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE FensterGui::fenster-drive)
  add_test(NAME ${name} COMMAND ${target} $<TARGET_FILE:${program}> ${ARGN})
endfunction()
