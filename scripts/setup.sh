#!/bin/sh
# Installs the Debian 12 packages that building and testing need, if any is
# missing, then configures and builds into build/.  Quiet when there is
# nothing to install; shows the build's log only when it fails.
set -eu
cd "$(dirname "$0")/.."

. scripts/packages.sh
install_missing $BUILD_PACKAGES

log=build/setup.log
mkdir -p build
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log"
  echo "Build failed (log: $log)" >&2
  exit 1
fi
