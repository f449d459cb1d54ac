# The progress example: "Start" runs the worker, whose ten steps reach the
# label and standard output in order; the button takes no click meanwhile
# and works again afterwards.  Closing the window ends the main loop, and
# main() returns with status 0.  Positions are the example's layout.
#
#   sh progress_test.sh PROGRESS CLOSE-REQUEST
. "$(dirname "$0")/session.sh"
CLOSE_REQUEST=$2

steps() {
  for percent in 10 20 30 40 50 60 70 80 90 100; do echo "Fortschritt: $percent %"; done
  echo Fertig
}
runs_done() { [ "$(grep -cxF Fertig "$work/progress.out")" -eq "$1" ]; }
# GTK 2 takes a click on a button that was insensitive under the pointer only
# once the pointer has entered it again.
click_start() {
  xdotool mousemove --window "$main" 5 5
  click "$main" 80 35
}

start_display
start progress "$1"
progress=$started
main=$(window '^Fortschritt$')

click_start
expect_line progress "Fertig"
steps >"$work/once"
cmp -s "$work/once" "$work/progress.out" || fail "the steps were not shown in order:
$(cat "$work/progress.out")"

click_start  # again, and once more while it works: that click is not taken (one
# taken would start a second worker beside the first, and its lines)
click_start
wait_until 5 runs_done 2 || fail "no second run"
steps >>"$work/once"
cmp -s "$work/once" "$work/progress.out" || fail "the second run was not as the first:
$(cat "$work/progress.out")"

close_window "$main"
expect_exit "$progress" 0
expect_line progress "Ende"
