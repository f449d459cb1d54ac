#!/bin/sh
# Whole-process figures of build/fenster-demo on a private Xvfb, over several
# runs (default 5):
#   start    - from starting the process to its first time line on stdout
#   peak     - peak resident memory after start-up (VmHWM of /proc/PID/status)
#   counter  - from the click on the picture-only button (xdotool started)
#              to the line 10000 on stdout
# Times have the resolution of the polling (a few ms).  Not a test.
# Usage: sh bench/process_bench.sh [RUNS]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-5}
demo=build/fenster-demo
layout=build/tools/fenster-layout
for program in "$demo" "$layout"; do
  [ -x "$program" ] || { echo "no $program: build first (sh scripts/setup.sh)" >&2; exit 1; }
done
# Where the app puts its widgets: COUNTER_BUTTON_CENTRE_X and the like.
eval "$("$layout")"

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Polls (every 2 ms, at most 20 s) until the command succeeds.
wait_for() {
  deadline=$(( $(now_ms) + 20000 ))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "timed out: $*" >&2; exit 1; }
    sleep 0.002
  done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
wait_for test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

has_time_line() { grep -q '^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$' "$work/out"; }
has_last_count() { grep -qx 10000 "$work/out"; }

printf '%-5s %10s %10s %12s\n' run "start ms" "peak KiB" "counter ms"
i=1
while [ "$i" -le "$runs" ]; do
  : >"$work/out"
  t0=$(now_ms)
  "$demo" >"$work/out" 2>"$work/err" &
  pid=$!
  wait_for has_time_line
  t1=$(now_ms)
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  window=$(xdotool search --name '^Mein 1\.Fenster$' | head -n 1)
  t2=$(now_ms)
  xdotool mousemove --window "$window" "$COUNTER_BUTTON_CENTRE_X" "$COUNTER_BUTTON_CENTRE_Y" \
    click 1
  wait_for has_last_count
  t3=$(now_ms)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  printf '%-5s %10s %10s %12s\n' "$i" $((t1 - t0)) "$peak" $((t3 - t2)) | tee -a "$work/figures"
  i=$((i + 1))
done

awk '{ s += $2; p += $3; c += $4; n++ }
     END { printf "%-5s %10.0f %10.0f %12.0f\n", "mean", s / n, p / n, c / n }' "$work/figures"
