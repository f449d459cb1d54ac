# The progress example: "Start" (widget 1) runs the worker, whose ten steps
# reach the label (widget 2) and standard output in order; the button takes
# no click meanwhile (a second worker would end the program) and works again
# afterwards.  Closing the window ends the main loop, and main() returns with
# status 0.
#
#   sh progress_test.sh PROGRESS
. "$(dirname "$0")/session.sh"

expect_steps() {
  for percent in 10 20 30 40 50 60 70 80 90 100; do expect_line "Fortschritt: $percent %"; done
  expect_line "Fertig"
  expect "caption 1 2" "100 %"
}
# GTK 2 takes a click on a button that was insensitive under the pointer only
# once the pointer has entered it again, as a user's hand does: the pointer
# goes to the label first.
click_start() {
  ask "click 1 2"
  ask "click 1 1"
}

drive progress "$1"
click_start
expect_steps

click_start
ask "click 1 1"  # while it works: not taken
expect_steps

ask "close 1"
expect_exit 0
expect_line "Ende"
