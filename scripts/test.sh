#!/bin/sh
# Sets up what is missing, builds, and runs every test.  Needs no display:
# each GUI test program starts its own Xvfb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cd build
exec ctest --output-on-failure -j "$(nproc)" "$@"
