#!/bin/sh
# Sets up what is missing, builds on GTK 2 (build/), GTK 3 (build-gtk3/) and
# GTK 4 (build-gtk4/), and runs every test in each build.  Needs no display:
# each GUI test program starts its own Xvfb (the GTK 3 and GTK 4 builds'
# wayland/ tests their own Wayland compositor).  Arguments go to every ctest
# run.
set -eu
cd "$(dirname "$0")/.."
. scripts/common.sh
# shellcheck disable=SC2086  # the toolkits are words
sh scripts/setup.sh $TOOLKITS
status=0
for toolkit in $TOOLKITS; do
  echo "Tests on GTK $toolkit:"
  (cd "$(build_dir build "$toolkit")" && ctest --output-on-failure -j "$(nproc)" "$@") || status=1
done
exit $status
