#!/bin/sh
# Builds the layer, the demo and the tests with AddressSanitizer and UBSan,
# on GTK 2 into build-sanitize/ and on GTK 3 into build-sanitize-gtk3/, and
# runs every test there with LeakSanitizer on.  Any report fails the test
# that caused it: ASan and LSan end the process with a failing status, and
# UBSan aborts (-fno-sanitize-recover).  Arguments go to both ctest runs.
set -eu
cd "$(dirname "$0")/.."
. scripts/common.sh
install_missing $BUILD_PACKAGES
for toolkit in 2 3; do
  build_into "$(build_dir build-sanitize "$toolkit")" "Sanitizer build (GTK $toolkit)" -S . \
    -DFENSTER_SANITIZE=ON -DFENSTER_GTK="$toolkit"
done

# GLib hands out small blocks from its own slabs, which hide leaked objects
# from LeakSanitizer; always-malloc makes each one a malloc block of its own.
# The system libraries have no frame pointers: only the slow unwinder finds
# the library functions that the suppressions name.
export G_SLICE=always-malloc G_DEBUG=gc-friendly
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/.ci/lsan.supp:print_suppressions=0"
status=0
for toolkit in 2 3; do
  echo "Sanitized tests on GTK $toolkit:"
  (cd "$(build_dir build-sanitize "$toolkit")" && ctest --output-on-failure -j "$(nproc)" "$@") ||
    status=1
done
exit $status
