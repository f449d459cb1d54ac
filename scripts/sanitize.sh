#!/bin/sh
# Builds the layer, the demo and the tests with AddressSanitizer and UBSan,
# on GTK 2 into build-sanitize/, on GTK 3 into build-sanitize-gtk3/ and on
# GTK 4 into build-sanitize-gtk4/, and runs every test there with
# LeakSanitizer on.  Any report fails the test that caused it: ASan and LSan
# end the process with a failing status, and UBSan aborts
# (-fno-sanitize-recover).  The benchmarks, which no test runs, are left out
# of these builds (the plain builds compile them).  Arguments go to every
# ctest run.
set -eu
cd "$(dirname "$0")/.."
. scripts/common.sh
install_missing $BUILD_PACKAGES
for toolkit in $TOOLKITS; do
  build_into "$(build_dir build-sanitize "$toolkit")" "Sanitizer build (GTK $toolkit)" -S . \
    -DFENSTER_SANITIZE=ON -DFENSTER_GTK="$toolkit" -DFENSTER_BENCH=OFF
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
for toolkit in $TOOLKITS; do
  echo "Sanitized tests on GTK $toolkit:"
  (cd "$(build_dir build-sanitize "$toolkit")" && ctest --output-on-failure -j "$(nproc)" "$@") ||
    status=1
done
exit $status
