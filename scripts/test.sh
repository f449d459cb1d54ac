#!/bin/sh
# Sets up what is missing, builds on GTK 2 (build/) and on GTK 3
# (build-gtk3/), and runs every test in both builds.  Needs no display: each
# GUI test program starts its own Xvfb (the GTK 3 build's wayland/ tests
# their own Wayland compositor).  Arguments go to both ctest runs.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh 2 3
. scripts/common.sh
status=0
for toolkit in 2 3; do
  echo "Tests on GTK $toolkit:"
  (cd "$(build_dir build "$toolkit")" && ctest --output-on-failure -j "$(nproc)" "$@") || status=1
done
exit $status
