#!/bin/sh
# Installs the Debian 12 packages that building and testing need, if any is
# missing, then configures and builds: on GTK 2 into build/, and with the
# arguments "2 3 4" (or any of them) on GTK 3 into build-gtk3/ and on GTK 4
# into build-gtk4/ as well.  Quiet when
# there is nothing to install; shows a build's log only when it fails.
set -eu
cd "$(dirname "$0")/.."

. scripts/common.sh
install_missing $BUILD_PACKAGES
for toolkit in ${*:-2}; do
  build_into "$(build_dir build "$toolkit")" "Build (GTK $toolkit)" -S . -DFENSTER_GTK="$toolkit"
done
