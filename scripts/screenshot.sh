#!/bin/sh
# Builds what is needed and saves a picture of the demo's main window, taken
# on a private Xvfb, as docs/main-window.png.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
mkdir -p docs
build/tools/fenster-screenshot docs/main-window.png
echo "docs/main-window.png"
