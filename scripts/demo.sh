#!/bin/sh
# Sets up what is missing, builds, and starts the demonstration program.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
exec build/fenster-demo
