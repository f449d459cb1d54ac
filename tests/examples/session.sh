# Sourced by the example tests: programs driven with the test kit's
# command-line driver, fenster-drive (FENSTER_DRIVE names it), which starts
# each on a private Xvfb and answers one request a line; waits that poll with
# a bound.  Whatever a test starts ends with it; a GTK or GLib warning or a
# refusal line of the layer on a program's stderr fails the test.
set -eu

work=$(mktemp -d)
pids=""
programs=""
warnings='(Gtk|Gdk|GLib|GLib-GObject|GLib-GIO|GdkPixbuf|Pango)-(WARNING|CRITICAL)'
refusals='^fenster-gui: [A-Z][A-Za-z]+: '

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

finish() {
  status=$?
  exec 3>&- 4<&-  # the driver's input ends: it ends its program
  for pid in $pids; do wait "$pid" 2>/dev/null || true; done
  for name in $programs; do
    if [ -s "$work/$name.err" ]; then
      echo "--- stderr of $name:" >&2
      cat "$work/$name.err" >&2
      ! grep -Eq "$warnings" "$work/$name.err" || status=1
      ! grep -Eq "$refusals" "$work/$name.err" || status=1
    fi
  done
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT
trap 'exit 1' HUP INT TERM

# The programs keep their settings and data in $work, never in the user's
# home: GTK 3's file chooser notes every chosen file in
# $XDG_DATA_HOME/recently-used.xbel.
mkdir "$work/config" "$work/data"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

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

# run LOG COMMAND...: runs COMMAND quietly, for at most 4 minutes; on
# failure shows its output.  The step's name goes to stdout first, so that
# a test that ctest ends for its time shows where it was.
run() {
  echo "$1"
  log=$work/$1.log
  shift
  timeout -k 5 240 "$@" >"$log" 2>&1 || fail "$* failed:
$(cat "$log")"
}

# drive NAME PROGRAM [ARGS...]: starts the program under fenster-drive, its
# stderr in $work/NAME.err; requests then go to it with ask.  One program at
# a time: a second drive ends the first.
drive() {
  name=$1
  shift
  exec 3>&- 4<&-
  mkfifo "$work/$name.requests" "$work/$name.replies"
  echo "drive $name"
  # Bounded, so that a driver that stops answering ends the test.
  timeout -k 5 120 "$FENSTER_DRIVE" "$@" <"$work/$name.requests" >"$work/$name.replies" \
    2>"$work/$name.err" &
  pids="$pids $!"
  programs="$programs $name"
  exec 3>"$work/$name.requests" 4<"$work/$name.replies"
}

# ask REQUEST: one request; the reply's text is left in $reply.  An error
# reply fails the test.
ask() {
  printf '%s\n' "$1" >&3
  IFS= read -r answer <&4 || fail "fenster-drive ended before it answered: $1"
  case $answer in
    ok) reply="" ;;
    "ok "*) reply=${answer#ok } ;;
    *) fail "$1: $answer" ;;
  esac
}

# expect REQUEST TEXT: the reply's text must be TEXT.
expect() {
  ask "$1"
  [ "$reply" = "$2" ] || fail "$1: \"$reply\", expected \"$2\""
}

# expect_line TEXT: the program prints the line TEXT within 5 s.
expect_line() { ask "wait-line 5000 $1"; }

# expect_exit STATUS: the program ends within 5 s with that status.
expect_exit() { expect "wait-exit 5000" "$1"; }
