# The library as a user installs and uses it, following the README: install
# the build into a temporary prefix, build the examples from a copy outside
# the tree once through the CMake package and once through pkg-config, and
# run each program so built until its window maps.  CXXFLAGS and LDFLAGS
# from the environment reach both builds, as they reach a user's.
#
#   sh install_test.sh CMAKE CXX BUILD-DIR SOURCE-DIR CLOSE-REQUEST
. "$(dirname "$0")/session.sh"
cmake=$1
cxx=$2
build=$3
source=$4
CLOSE_REQUEST=$5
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
for file in include/gui/gui.h bin/fenster-demo share/applications/fenster-demo.desktop \
            share/icons/hicolor/32x32/apps/fenster-demo.png; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for file in cmake/FensterGui/FensterGuiConfig.cmake pkgconfig/fenster-gui.pc; do
  [ -f "$libdir/$file" ] || fail "not installed: $libdir/$file"
done
run desktop-entry desktop-file-validate "$prefix/share/applications/fenster-demo.desktop"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/32x32/apps/fenster-demo.png" | tr -s ' ')
[ "$size" = " 0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32:$size"

cp -R "$source/examples" "$work/examples"

# find_package(FensterGui) and FensterGui::fenster-gui, nothing else.
run configure "$cmake" -S "$work/examples" -B "$work/by-package" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
run build "$cmake" --build "$work/by-package" -j 4

# pkg-config --cflags --libs fenster-gui, nothing else.
mkdir "$work/by-pkg-config"
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs fenster-gui) ||
  fail "pkg-config does not find fenster-gui"
for example in $examples; do
  # shellcheck disable=SC2086  # the flags are words
  run "$example" "$cxx" ${CXXFLAGS:-} -o "$work/by-pkg-config/$example" \
    "$work/examples/$example.cpp" $flags ${LDFLAGS:-}
done

start_display
for program in $(for e in $examples; do echo "by-package/$e by-pkg-config/$e"; done); do
  name=$(echo "$program" | tr / -)
  start "$name" "$work/$program"
  pid=$started
  case $program in
    */hallo) title='Hallo$' ;;  # "Grüße – Hallo"
    */gallery) title='^Galerie$' ;;
    */address) title='^Adresse$' ;;
    */progress) title='^Fortschritt$' ;;
  esac
  close_window "$(window "$title")"
  expect_exit "$pid" 0
done
