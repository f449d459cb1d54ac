# Sourced by the example tests: a private Xvfb, programs started on it and
# watched from outside (xdotool, their output and exit status), and waits
# that poll with a bound.  Whatever a test starts ends with it; a GTK or GLib
# warning on a program's stderr fails the test.
set -eu

work=$(mktemp -d)
pids=""
programs=""
warnings='(Gtk|Gdk|GLib|GLib-GObject|GLib-GIO|GdkPixbuf|Pango)-(WARNING|CRITICAL)'

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

finish() {
  status=$?
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  for pid in $pids; do wait "$pid" 2>/dev/null || true; done
  for name in $programs; do
    if [ -s "$work/$name.err" ]; then
      echo "--- stderr of $name:" >&2
      cat "$work/$name.err" >&2
      ! grep -Eq "$warnings" "$work/$name.err" || status=1
    fi
  done
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT
trap 'exit 1' HUP INT TERM

# wait_until SECONDS COMMAND...: true as soon as COMMAND succeeds, polling
# every 50 ms; false when it has not within SECONDS.
wait_until() {
  tries=$(($1 * 20))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a free display and makes it this test's DISPLAY, for GTK
# programs on a bare X server (as tools/display's PrivateDisplay says in
# ClientEnvironment).
start_display() {
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 \
    3>"$work/display" >/dev/null 2>&1 &
  pids="$pids $!"
  wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
  DISPLAY=:$(cat "$work/display")
  export DISPLAY GDK_BACKEND=x11 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
}

# start NAME COMMAND...: runs COMMAND in the background with its output in
# $work/NAME.out and .err; its process id is left in $started.
start() {
  name=$1
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  started=$!
  pids="$pids $started"
  programs="$programs $name"
}

# A process that has ended, reaped or not.
ended() {
  [ ! -e "/proc/$1" ] || [ "$(sed 's/^.*) \(.\).*$/\1/' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# expect_exit PID STATUS: waits up to 5 s for the process to end with STATUS.
expect_exit() {
  wait_until 5 ended "$1" || fail "process $1 did not end"
  code=0
  wait "$1" || code=$?
  [ "$code" -eq "$2" ] || fail "process $1 ended with status $code, not $2"
}

# expect_line NAME TEXT: waits up to 5 s until NAME has printed TEXT as a
# whole line.
expect_line() {
  wait_until 5 grep -qxF -- "$2" "$work/$1.out" ||
    fail "$1 did not print the line \"$2\"; it printed:
$(cat "$work/$1.out")"
}

# ---- Windows ------------------------------------------------------------------
# Titles are matched as xdotool's regular expressions (^...$ for exact).

visible() { xdotool search --onlyvisible --name "$1" >"$work/windows" 2>/dev/null; }
not_visible() { ! visible "$1"; }

# window TITLE: prints the id of the viewable window with that title, waiting
# up to 10 s for it to map.
window() {
  wait_until 10 visible "$1" || fail "no window \"$1\" mapped"
  head -n 1 "$work/windows"
}

expect_gone() { wait_until 5 not_visible "$1" || fail "window \"$1\" is still there"; }

# ---- Input, as a user gives it --------------------------------------------------

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }  # WINDOW X Y
focus() { xdotool windowfocus --sync "$1"; }
keys() { xdotool key --delay 60 "$@"; }
# type_text UTF8-TEXT.  Its characters beyond ASCII are bound to keys first:
# xdotool would bind each only for its key press, and a slow program (under
# the sanitizers) would read the keyboard map too late and lose it.
# BIND_CHARACTERS names tools/'s fenster-bind-characters.
type_text() {
  "$BIND_CHARACTERS" "$1"
  LC_ALL=C.UTF-8 xdotool type --delay 30 "$1"
}

# The window manager's close request; CLOSE_REQUEST names the helper program.
close_window() { "$CLOSE_REQUEST" "$1"; }
