# The library and the test kit as a user installs and uses them, following
# the README: install the build into a temporary prefix, build the examples
# from a copy outside the tree once through the CMake package and once
# through pkg-config, run each program so built under the installed
# fenster-drive until its window closes, and run hallo's test (the README's)
# both ways: as ctest runs it through fenster_drive_test(), and built with
# pkg-config.  CXXFLAGS and LDFLAGS from the environment reach every build,
# as they reach a user's.
#
#   sh install_test.sh CMAKE CXX BUILD-DIR SOURCE-DIR
. "$(dirname "$0")/session.sh"
cmake=$1
cxx=$2
build=$3
source=$4
prefix=$work/prefix
examples="hallo gallery address progress"

# run LOG COMMAND...: runs COMMAND quietly; on failure shows its output.
run() {
  log=$work/$1.log
  shift
  "$@" >"$log" 2>&1 || fail "$* failed:
$(cat "$log")"
}

run install "$cmake" --install "$build" --prefix "$prefix"
library=$(find "$prefix" -name libfenster-gui.a)
[ -n "$library" ] || fail "no libfenster-gui.a installed"
libdir=$(dirname "$library")
for file in include/gui/gui.h include/gui/drive.h bin/fenster-demo bin/fenster-drive \
            share/applications/fenster-demo.desktop share/icons/hicolor/32x32/apps/fenster-demo.png; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for file in libfenster-drive.a cmake/FensterGui/FensterGuiConfig.cmake \
            cmake/FensterGui/FensterDrive.cmake pkgconfig/fenster-gui.pc pkgconfig/fenster-drive.pc; do
  [ -f "$libdir/$file" ] || fail "not installed: $libdir/$file"
done
run desktop-entry desktop-file-validate "$prefix/share/applications/fenster-demo.desktop"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/32x32/apps/fenster-demo.png" | tr -s ' ')
[ "$size" = " 0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32:$size"

cp -R "$source/examples" "$work/examples"

# find_package(FensterGui), FensterGui::fenster-gui and fenster_drive_test(),
# nothing else: the README's commands.
run configure "$cmake" -S "$work/examples" -B "$work/by-package" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
run build "$cmake" --build "$work/by-package" -j 4
run ctest ctest --test-dir "$work/by-package" --output-on-failure

# pkg-config --cflags --libs fenster-gui (fenster-drive for the test), nothing else.
# DISPLAY is empty here: each program and test gets a private Xvfb.
mkdir "$work/by-pkg-config"
export PKG_CONFIG_PATH="$libdir/pkgconfig"
flags=$(pkg-config --cflags --libs fenster-gui) || fail "pkg-config does not find fenster-gui"
kit=$(pkg-config --cflags --libs fenster-drive) || fail "pkg-config does not find fenster-drive"
for example in $examples; do
  # shellcheck disable=SC2086  # the flags are words
  run "$example" "$cxx" ${CXXFLAGS:-} -o "$work/by-pkg-config/$example" \
    "$work/examples/$example.cpp" $flags ${LDFLAGS:-}
done
# shellcheck disable=SC2086
run hallo_test "$cxx" ${CXXFLAGS:-} -o "$work/by-pkg-config/hallo_test" \
  "$work/examples/hallo_test.cpp" $kit ${LDFLAGS:-}
run hallo_test-run "$work/by-pkg-config/hallo_test" "$work/by-pkg-config/hallo"

# Each program, under the installed driver, until its window is closed.
FENSTER_DRIVE=$prefix/bin/fenster-drive
for program in $(for e in $examples; do echo "by-package/$e by-pkg-config/$e"; done); do
  drive "$(echo "$program" | tr / -)" "$work/$program"
  ask "close 1"
  expect_exit 0
done
