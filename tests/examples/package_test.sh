# The Debian packages of a build, as `cpack -G DEB` makes them: a
# development package with the library and its files, and a demo package.
# Their names, dependencies and contents; apt accepts both; lintian reports
# no error; and unpacked into a scratch root they work: hallo builds against
# the development package through pkg-config and through CMake, and runs, and
# the packaged demo runs.
#
#   sh package_test.sh CMAKE CPACK BUILD-DIR SOURCE-DIR
. "$(dirname "$0")/session.sh"
cmake=$1
cpack=$2
build=$3
source=$4

. "$build/build-flags.sh"
case $gtk in
  2) dev=libfenster-gui-dev demo=fenster-demo layer=fenster-gui kit=fenster-drive
     package=FensterGui needs=libgtk2.0-dev runtime=libgtk2.0-0 pictures=""
     kit_needs="libx11-dev libxtst-dev" ;;
  3) dev=libfenster-gui-gtk3-dev demo=fenster-demo-gtk3 layer=fenster-gui-gtk3
     kit=fenster-drive-gtk3 package=FensterGuiGtk3 needs=libgtk-3-dev runtime=libgtk-3-0
     pictures=librsvg2-common  # the SVG loader for Adwaita's check marks
     kit_needs="libx11-dev libxtst-dev libwayland-dev libxkbcommon-dev" ;;  # its Wayland input
  4) dev=libfenster-gui-gtk4-dev demo=fenster-demo-gtk4 layer=fenster-gui-gtk4
     kit=fenster-drive-gtk4 package=FensterGuiGtk4 needs=libgtk-4-dev runtime=libgtk-4-1
     pictures="librsvg2-common libgl1-mesa-dri"  # its SVG icons, its OpenGL renderer
     kit_needs="libx11-dev libxtst-dev libwayland-dev libxkbcommon-dev" ;;
  *) fail "no toolkit GTK $gtk" ;;
esac

run cpack "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/debs"
# deb NAME: the package file of that name.
deb() {
  file=$(find "$work/debs" -maxdepth 1 -name "${1}_*.deb")
  [ -n "$file" ] || fail "no package $1 among: $(ls "$work/debs")"
  echo "$file"
}
dev_deb=$(deb "$dev")
demo_deb=$(deb "$demo")

# field DEB NAME: a field of the package's control file.
field() { dpkg-deb -f "$1" "$2"; }
depends_on() { field "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$2"; }

for deb in "$dev_deb" "$demo_deb"; do
  [ "$(field "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "$deb is not for $(dpkg --print-architecture)"
done
for needed in $needs $kit_needs; do
  depends_on "$dev_deb" "$needed" ||
    fail "$dev does not depend on $needed: $(field "$dev_deb" Depends)"
done
depends_on "$demo_deb" "$runtime" ||
  fail "$demo does not depend on $runtime: $(field "$demo_deb" Depends)"
! depends_on "$demo_deb" "$needs" || fail "$demo depends on the development files $needs"
for deb in "$dev_deb" "$demo_deb"; do
  for needed in $pictures; do
    depends_on "$deb" "$needed" || fail "$deb does not depend on $needed: $(field "$deb" Depends)"
  done
done

# contents DEB: the files the package holds, one path a line.
contents() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print substr($6, 2) }' | LC_ALL=C sort; }
{
  echo "/usr/bin/$kit"
  echo "/usr/include/$layer/gui/drive.h"
  echo "/usr/include/$layer/gui/gui.h"
  echo "/usr/lib/cmake/$package/FensterDrive.cmake"
  echo "/usr/lib/cmake/$package/${package}Config.cmake"
  echo "/usr/lib/cmake/$package/${package}ConfigVersion.cmake"
  echo "/usr/lib/cmake/$package/${package}Targets.cmake"
  echo "/usr/lib/lib$kit.a"
  echo "/usr/lib/lib$layer.a"
  echo "/usr/lib/pkgconfig/$kit.pc"
  echo "/usr/lib/pkgconfig/$layer.pc"
  echo "/usr/share/doc/$dev/changelog.gz"
  echo "/usr/share/doc/$dev/copyright"
  echo "/usr/share/man/man1/$kit.1.gz"
} | LC_ALL=C sort >"$work/dev.expected"
contents "$dev_deb" | grep -v "/usr/lib/cmake/$package/${package}Targets-" >"$work/dev.files"
cmp -s "$work/dev.expected" "$work/dev.files" ||
  fail "$dev holds: $(diff "$work/dev.expected" "$work/dev.files")"
{
  echo "/usr/bin/fenster-demo"
  echo "/usr/share/applications/fenster-demo.desktop"
  echo "/usr/share/doc/$demo/changelog.gz"
  echo "/usr/share/doc/$demo/copyright"
  echo "/usr/share/icons/hicolor/32x32/apps/fenster-demo.png"
  echo "/usr/share/man/man1/fenster-demo.1.gz"
} >"$work/demo.expected"
contents "$demo_deb" >"$work/demo.files"
cmp -s "$work/demo.expected" "$work/demo.files" ||
  fail "$demo holds: $(diff "$work/demo.expected" "$work/demo.files")"

# apt takes both as they are (a simulation: nothing is installed).
run apt apt-get install --simulate --no-install-recommends "$dev_deb" "$demo_deb"

# lintian: no error in either; its warnings are shown when the test fails.
echo lintian
timeout -k 5 240 lintian --tag-display-limit 0 "$dev_deb" "$demo_deb" >"$work/lintian.log" 2>&1 ||
  true
! grep -q '^E: ' "$work/lintian.log" || fail "lintian:
$(cat "$work/lintian.log")"

# Unpacked into a scratch root, the files work where they land.
root=$work/root
dpkg -x "$dev_deb" "$root"
dpkg -x "$demo_deb" "$root"
mkdir "$work/hallo"
flags=$(PKG_CONFIG_PATH="$root/usr/lib/pkgconfig" pkg-config --cflags --libs "$layer") ||
  fail "pkg-config does not find $layer in the scratch root"
# shellcheck disable=SC2086  # the flags are words
run hallo-pkg-config "$compiler" $compile_flags -o "$work/hallo/by-pkg-config" \
  "$source/examples/hallo.cpp" $flags $link_flags
cat >"$work/hallo/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.21)
project(hallo LANGUAGES CXX)
find_package($package REQUIRED)
add_executable(hallo $source/examples/hallo.cpp)
target_link_libraries(hallo PRIVATE FensterGui::$layer)
EOF
run hallo-configure "$cmake" -S "$work/hallo" -B "$work/hallo/build" \
  -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$compile_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$link_flags"
run hallo-build "$cmake" --build "$work/hallo/build"

# Each under the packaged driver until its window is closed; hallo once
# more under its test, built with the packaged kit.
FENSTER_DRIVE=$root/usr/bin/$kit
for program in "$work/hallo/by-pkg-config" "$work/hallo/build/hallo" "$root/usr/bin/fenster-demo"
do
  drive "$(basename "$program")" "$program"
  ask "close 1"
  expect_exit 0
done
kit_flags=$(PKG_CONFIG_PATH="$root/usr/lib/pkgconfig" pkg-config --cflags --libs "$kit") ||
  fail "pkg-config does not find $kit in the scratch root"
# shellcheck disable=SC2086
run hallo_test "$compiler" $compile_flags -o "$work/hallo/hallo_test" \
  "$source/examples/hallo_test.cpp" $kit_flags $link_flags
run hallo_test-run "$work/hallo/hallo_test" "$work/hallo/by-pkg-config"
