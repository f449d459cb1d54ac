# Every toolkit's build of the layer in one prefix: beside this build, a
# library-only build on each other toolkit GTK.  The first of them is built
# with COMPILER, with AddressSanitizer given through nothing but
# CMAKE_CXX_FLAGS, and with its headers in an include directory of its own
# (CMAKE_INSTALL_INCLUDEDIR), which its CMake package and pkg-config files
# must name; the others with this build's compiler.  Then the install test
# puts all the builds into one prefix and builds the examples, unchanged,
# against each, each with its own build's compiler and flags (a program that
# missed the sanitizer would not link), and runs each on its toolkit.
#
#   sh side_by_side_test.sh CMAKE SOURCE-DIR BUILD-DIR COMPILER GTK...
set -eu
cmake=$1
source=$2
build=$3
other_compiler=$4
shift 4
others=$(mktemp -d)
trap 'rm -rf "$others"' EXIT

# library_build GTK DIR OPTION...: a library-only build on that toolkit.
library_build() {
  gtk=$1 dir=$2
  shift 2
  if ! { "$cmake" -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DFENSTER_GTK="$gtk" \
           -DFENSTER_DEMO=OFF -DFENSTER_TESTS=OFF -DFENSTER_EXAMPLES=OFF -DFENSTER_BENCH=OFF \
           -DFENSTER_INSTALL=ON "$@" &&
         "$cmake" --build "$dir" -j 4; } >"$dir.log" 2>&1; then
    cat "$dir.log" >&2
    echo "FAIL: the library-only GTK $gtk build failed" >&2
    exit 1
  fi
}

. "$build/build-flags.sh"  # this build's compiler
builds=$build
first=true
for gtk in "$@"; do
  dir=$others/gtk$gtk
  if $first; then
    library_build "$gtk" "$dir" -DCMAKE_CXX_COMPILER="$other_compiler" -DCMAKE_CXX_FLAGS="-fsanitize=address" \
      -DCMAKE_INSTALL_INCLUDEDIR=include/side-by-side
    first=false
  else
    library_build "$gtk" "$dir" -DCMAKE_CXX_COMPILER="$compiler"
  fi
  builds="$builds $dir"
done

# GTK's own allocations that live until the end are no finding here; the
# sanitizer run looks for leaks.
# shellcheck disable=SC2086  # the build directories are words
ASAN_OPTIONS=detect_leaks=0 sh "$(dirname "$0")/install_test.sh" "$cmake" "$source" $builds
