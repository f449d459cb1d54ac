#!/bin/sh
# Installs the Debian 12 packages that building and testing need, if any is
# missing, then configures and builds into build/.  Quiet when there is
# nothing to install; shows the build's log only when it fails.
set -eu
cd "$(dirname "$0")/.."

packages="cmake g++ make pkg-config libgtk2.0-dev libgtest-dev libxtst-dev xvfb xdotool x11-utils
          locales desktop-file-utils"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $p"
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
  else
    echo "Missing packages:$missing"
    echo "Install them with:  sudo apt-get install -y$missing"
    exit 1
  fi
fi

log=build/setup.log
mkdir -p build
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log"
  echo "Build failed (log: $log)" >&2
  exit 1
fi
