#!/bin/sh
# The demo against the same two windows written straight on GTK
# (bench/reference/), both of one build (GTK 2's in build/, GTK 3's in
# build-gtk3/, GTK 4's in build-gtk4/), run alternately A B A B on one
# private Xvfb.  Each run
# is timed by bench-process_probe, which watches the X connection and the
# program's stdout pipe and sends the click through XTest:
#   map      exec -> main window mapped
#   first    exec -> first time line on stdout
#   counter  release of a click on the counter button -> line 10000 on stdout
#   peak     peak resident memory over the run (VmHWM)
# Prints each figure's median per program and the ratio demo/reference.
# One round before the counted ones warms the caches and is not counted.
# FENSTER_REFERENCE names another program in the reference's place, such as
# an older build of the demo (an absolute path).  With GTK_MODULES=gail both
# run with GTK 2's accessibility module.
# Not a test.  Usage: sh bench/process_bench.sh [RUNS [BUILD]]
# (default 9 runs of build/; sh bench/process_bench.sh 9 build-gtk3 for GTK 3)
# GTK 4 draws with cairo here, and does not look for OpenGL at all, as on
# the kit's private displays: Xvfb has no GPU, and GDK's search for an
# OpenGL visual (Mesa in the processor) costs each GTK 4 program about 55 ms
# and 60 MB at its start.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-9}
build=${2:-build}

demo=$build/fenster-demo
reference=${FENSTER_REFERENCE:-$build/bench/bench-reference}
probe=$build/bench/bench-process_probe
layout=$build/tools/fenster-layout
for program in "$demo" "$reference" "$probe" "$layout"; do
  [ -x "$program" ] || { echo "no $program: build first (sh scripts/setup.sh)" >&2; exit 1; }
done

# Where the app puts its widgets: COUNTER_BUTTON_CENTRE_X and the like.
eval "$("$layout")"

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 200 ] || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY NO_AT_BRIDGE=1 GSK_RENDERER=cairo GDK_DEBUG=gl-disable
# GTK 3 would take a Wayland display of the caller's before X.
export GDK_BACKEND=x11
unset WAYLAND_DISPLAY

one_run() {  # name program
  "$probe" "Mein 1.Fenster" "$COUNTER_BUTTON_CENTRE_X" "$COUNTER_BUTTON_CENTRE_Y" "$2" >>"$work/$1"
}

one_run warmup "$demo"
one_run warmup "$reference"
i=1
while [ "$i" -le "$runs" ]; do
  one_run demo "$demo"
  one_run reference "$reference"
  i=$((i + 1))
done

median() {  # file column
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "$build: medians of $runs runs each, alternating, on one Xvfb"
printf '%-42s %9s %9s %9s\n' figure demo reference demo/ref
column=1
for figure in "exec -> main window mapped (ms)" "exec -> first time line (ms)" \
              "click -> line 10000 of a counter run (ms)" "peak RSS (KiB)"; do
  a=$(median "$work/demo" "$column")
  b=$(median "$work/reference" "$column")
  printf '%-42s %9s %9s %9.2f\n' "$figure" "$a" "$b" "$(echo "$a $b" | awk '{ print $1 / $2 }')"
  column=$((column + 1))
done
