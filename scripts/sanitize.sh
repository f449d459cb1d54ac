#!/bin/sh
# Builds the layer, the demo and the tests with AddressSanitizer and UBSan
# into build-sanitize/ and runs every test there with LeakSanitizer on.
# Any report fails the test that caused it: ASan and LSan end the process
# with a failing status, and UBSan aborts (-fno-sanitize-recover).
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh   # the packages (and the normal build)

log=build-sanitize/build.log
mkdir -p build-sanitize
if ! { cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENSTER_SANITIZE=ON &&
       cmake --build build-sanitize -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log"
  echo "Sanitizer build failed (log: $log)" >&2
  exit 1
fi

# GLib hands out small blocks from its own slabs, which hide leaked objects
# from LeakSanitizer; always-malloc makes each one a malloc block of its own.
# The system libraries have no frame pointers: only the slow unwinder finds
# the library functions that the suppressions name.
export G_SLICE=always-malloc G_DEBUG=gc-friendly
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/.ci/lsan.supp:print_suppressions=0"
cd build-sanitize
exec ctest --output-on-failure -j "$(nproc)" "$@"
