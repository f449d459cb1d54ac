# A second build of the layer beside this one, library only: on the other
# toolkit GTK, with COMPILER, with AddressSanitizer given through nothing
# but CMAKE_CXX_FLAGS, and with its headers in an include directory of its
# own (CMAKE_INSTALL_INCLUDEDIR), which its CMake package and pkg-config
# files must name.  Then the install test puts both builds into one
# prefix and builds the examples against each, each with its own build's
# compiler and flags (a program that missed the sanitizer would not link).
#
#   sh side_by_side_test.sh CMAKE SOURCE-DIR BUILD-DIR GTK COMPILER
set -eu
cmake=$1
source=$2
build=$3
gtk=$4
compiler=$5
other=$(mktemp -d)
trap 'rm -rf "$other"' EXIT

if ! { "$cmake" -S "$source" -B "$other" -DCMAKE_BUILD_TYPE=Debug -DFENSTER_GTK="$gtk" \
         -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="-fsanitize=address" \
         -DFENSTER_DEMO=OFF -DFENSTER_TESTS=OFF -DFENSTER_EXAMPLES=OFF -DFENSTER_BENCH=OFF \
         -DFENSTER_INSTALL=ON -DCMAKE_INSTALL_INCLUDEDIR=include/side-by-side &&
       "$cmake" --build "$other" -j 4; } >"$other/build.log" 2>&1; then
  cat "$other/build.log" >&2
  echo "FAIL: the GTK $gtk build with $compiler failed" >&2
  exit 1
fi

# GTK's own allocations that live until the end are no finding here; the
# sanitizer run looks for leaks.
ASAN_OPTIONS=detect_leaks=0 sh "$(dirname "$0")/install_test.sh" "$cmake" "$source" \
  "$build" "$other"
