#!/bin/sh
# Builds what is needed and saves a picture of the demo's main window on
# each toolkit, taken on a private Xvfb: docs/main-window.png (GTK 2, from
# build/), docs/main-window-gtk3.png (GTK 3, from build-gtk3/) and
# docs/main-window-gtk4.png (GTK 4, from build-gtk4/).
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh 2 3 4
mkdir -p docs
build/tools/fenster-screenshot docs/main-window.png
build-gtk3/tools/fenster-screenshot docs/main-window-gtk3.png
build-gtk4/tools/fenster-screenshot docs/main-window-gtk4.png
echo "docs/main-window.png docs/main-window-gtk3.png docs/main-window-gtk4.png"
