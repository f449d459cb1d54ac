#!/bin/sh
# Installs the Debian 12 packages that building and testing need, if any is
# missing, then configures and builds into build/.  Quiet when there is
# nothing to install; shows the build's log only when it fails.
set -eu
cd "$(dirname "$0")/.."

. scripts/common.sh
install_missing $BUILD_PACKAGES
build_into build "Build" -S .
