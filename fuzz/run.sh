#!/bin/sh
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a
# bounded time, 30 s or a million inputs, whichever comes first, from its
# seed corpus fuzz/corpus/<target>/.  Inputs that reach new code are kept in
# build-fuzz/corpus/<target>/, findings in build-fuzz/findings/.
#
# Any finding fails the run.  Skipped, with a message, where clang or
# libFuzzer is missing.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
targets="convert latin9 replace_all xpm numbers wildcard request"

probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ is missing (Debian packages clang and libclang-rt-14-dev)"
  exit 0
fi
if ! echo "$probe" | clang++ -fsanitize=fuzzer -x c++ - -o /dev/null 2>/dev/null; then
  echo "fuzz: skipped: clang++ cannot link libFuzzer (Debian package libclang-rt-14-dev)"
  exit 0
fi

. scripts/common.sh
export CXX=clang++
build_into build-fuzz "fuzz: build" -S fuzz

# GLib's own slab allocator would hide leaked objects from LeakSanitizer.
export G_SLICE=always-malloc UBSAN_OPTIONS=print_stacktrace=1
findings=$root/build-fuzz/findings
status=0
for target in $targets; do
  case $target in
    convert | replace_all) limits="-max_len=1024" ;;  # the references rebuild the text per match
    wildcard) limits="-max_len=256" ;;                # longer texts only repeat fnmatch's work
    latin9) limits="-max_len=8200" ;;                 # past the scan's first block of 4096 bytes
    *) limits="" ;;
  esac
  corpus=$root/build-fuzz/corpus/$target
  out=$root/build-fuzz/$target.log
  mkdir -p "$corpus" "$findings"
  if "$root/build-fuzz/fuzz-$target" -max_total_time=30 -runs=1000000 \
       -timeout=10 $limits -artifact_prefix="$findings/$target-" \
       "$corpus" "$root/fuzz/corpus/$target" >"$out" 2>&1; then
    echo "fuzz $target: no finding; $(grep '^Done' "$out")"
    continue
  fi
  echo "fuzz $target: FINDING (log: $out)"
  grep -E 'FINDING|runtime error|ERROR: |Test unit written|ALARM' "$out" | sed 's/^/  /' | head -20
  status=1
done
exit $status
