# The library and the test kit as a user installs and uses them, following
# the README: install each build named into one temporary prefix, then, for
# each, build the examples from a copy outside the tree once through its
# CMake package and once through its pkg-config module, with the compiler
# and flags of that build (its build-flags.sh), run each program so built
# under that build's installed fenster-drive until its window closes, and
# run hallo's test (the README's) both ways: as ctest runs it through
# fenster_drive_test(), and built with pkg-config.  A GTK 3 and a GTK 4
# build install under names of their own beside a GTK+ 2 one, and each
# program must link the toolkit of the library it was built against.  The library component alone
# installs no demo.
#
#   sh install_test.sh CMAKE SOURCE-DIR BUILD-DIR...
. "$(dirname "$0")/session.sh"
cmake=$1
source=$2
shift 2
prefix=$work/prefix
examples="hallo gallery address progress"

# names GTK: the installed names of a build on that toolkit.
names() {
  case $1 in
    2) layer=fenster-gui kit=fenster-drive package=FensterGui toolkit=libgtk-x11-2.0.so.0 ;;
    3) layer=fenster-gui-gtk3 kit=fenster-drive-gtk3 package=FensterGuiGtk3
       toolkit=libgtk-3.so.0 ;;
    4) layer=fenster-gui-gtk4 kit=fenster-drive-gtk4 package=FensterGuiGtk4
       toolkit=libgtk-4.so.1 ;;
    *) fail "no toolkit GTK $1" ;;
  esac
}

# facts BUILD-DIR: the build's compiler, compile_flags, link_flags, gtk and
# includedir.
facts() {
  [ -f "$1/build-flags.sh" ] || fail "$1 has no build-flags.sh"
  . "$1/build-flags.sh"
}

expect_files() {
  for file in "$@"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
  done
}

for build in "$@"; do
  run install "$cmake" --install "$build" --prefix "$prefix"
done

# The library component holds no part of the demo.
run library-only "$cmake" --install "$1" --prefix "$work/library-only" --component library
[ -z "$(cd "$work/library-only" && find . -path '*fenster-demo*')" ] ||
  fail "the library component installs part of the demo: $(find "$work/library-only")"

cp -R "$source/examples" "$work/examples"
for build in "$@"; do
  facts "$build"
  names "$gtk"
  libdir=$(dirname "$(find "$prefix" -name "lib$layer.a")")
  [ "$libdir" != . ] || fail "no lib$layer.a installed"
  libdir=${libdir#"$prefix"/}
  expect_files "$includedir/$layer/gui/gui.h" "$includedir/$layer/gui/drive.h" "bin/$kit" \
               "$libdir/lib$kit.a" "$libdir/cmake/$package/${package}Config.cmake" \
               "$libdir/cmake/$package/FensterDrive.cmake" "$libdir/pkgconfig/$layer.pc" \
               "$libdir/pkgconfig/$kit.pc" "share/man/man1/$kit.1.gz"
  # The driver answers for itself, and its manual page reads without a warning.
  [ "$("$prefix/bin/$kit" --version)" = "fenster-drive 1.0.0" ] || fail "$kit --version"
  "$prefix/bin/$kit" --help | grep -q "expect-picture W FILE" || fail "$kit --help"
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$kit.1.gz" \
                 2>&1 >/dev/null) || fail "man $kit failed"
  [ -z "$man_warnings" ] || fail "man $kit: $man_warnings"

  # find_package, FensterGui::<layer> and fenster_drive_test(), nothing
  # else: the README's commands.
  out=$work/gtk$gtk-by-package
  run configure-gtk$gtk "$cmake" -S "$work/examples" -B "$out" -DFENSTER_GTK="$gtk" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$compile_flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$link_flags" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  run build-gtk$gtk "$cmake" --build "$out" -j 4
  run ctest-gtk$gtk ctest --test-dir "$out" --output-on-failure

  # pkg-config --cflags --libs <layer> (<kit> for the test), nothing else.
  out=$work/gtk$gtk-by-pkg-config
  mkdir "$out"
  export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
  flags=$(pkg-config --cflags --libs "$layer") || fail "pkg-config does not find $layer"
  kit_flags=$(pkg-config --cflags --libs "$kit") || fail "pkg-config does not find $kit"
  for example in $examples; do
    # shellcheck disable=SC2086  # the flags are words
    run "gtk$gtk-$example" "$compiler" $compile_flags -o "$out/$example" \
      "$work/examples/$example.cpp" $flags $link_flags
  done
  # shellcheck disable=SC2086
  run "gtk$gtk-hallo_test" "$compiler" $compile_flags -o "$out/hallo_test" \
    "$work/examples/hallo_test.cpp" $kit_flags $link_flags
  run "gtk$gtk-hallo_test-run" "$out/hallo_test" "$out/hallo"

  # Each program, under the installed driver, until its window is closed.
  FENSTER_DRIVE=$prefix/bin/$kit
  for way in by-package by-pkg-config; do
    for example in $examples; do
      program=gtk$gtk-$way/$example
      readelf -d "$work/$program" | grep -qF "[$toolkit]" ||
        fail "$program does not link $toolkit"
      drive "$(echo "$program" | tr / -)" "$work/$program"
      ask "close 1"
      expect_exit 0
    done
  done

  # Nothing lands in the generic gui/ of the include directory.
  [ ! -e "$prefix/$includedir/gui" ] || fail "a header was installed into $includedir/gui/"

  if [ -x "$build/fenster-demo" ]; then
    expect_files bin/fenster-demo share/applications/fenster-demo.desktop \
                 share/icons/hicolor/32x32/apps/fenster-demo.png share/man/man1/fenster-demo.1.gz
  fi
done


if [ -f "$prefix/share/applications/fenster-demo.desktop" ]; then
  run desktop-entry desktop-file-validate "$prefix/share/applications/fenster-demo.desktop"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/32x32/apps/fenster-demo.png" |
         tr -s ' ')
  [ "$size" = " 0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32:$size"
fi
