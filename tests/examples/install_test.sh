# The library as a user installs and uses it, following the README: install
# each build named into one temporary prefix, then, for each, build the
# examples from a copy outside the tree once through its CMake package and
# once through its pkg-config module, with the compiler and flags of that
# build (its build-flags.sh), and run each program so built until its window
# maps.  A GTK 3 build installs under names of its own beside a GTK+ 2 one,
# and each program must link the toolkit of the library it was built
# against.  The library component alone installs no demo.
#
#   sh install_test.sh CMAKE SOURCE-DIR CLOSE-REQUEST BUILD-DIR...
. "$(dirname "$0")/session.sh"
cmake=$1
source=$2
CLOSE_REQUEST=$3
shift 3
prefix=$work/prefix
examples="hallo gallery address"

# run LOG COMMAND...: runs COMMAND quietly; on failure shows its output.
run() {
  log=$work/$1.log
  shift
  "$@" >"$log" 2>&1 || fail "$* failed:
$(cat "$log")"
}

# names GTK: the installed names of a build on that toolkit.
names() {
  case $1 in
    2) layer=fenster-gui package=FensterGui toolkit=libgtk-x11-2.0.so.0 ;;
    3) layer=fenster-gui-gtk3 package=FensterGuiGtk3 toolkit=libgtk-3.so.0 ;;
    *) fail "no toolkit GTK $1" ;;
  esac
}

# facts BUILD-DIR: the build's compiler, compile_flags, link_flags and gtk.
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
programs=""
for build in "$@"; do
  facts "$build"
  names "$gtk"
  libdir=$(dirname "$(find "$prefix" -name "lib$layer.a")")
  [ "$libdir" != . ] || fail "no lib$layer.a installed"
  libdir=${libdir#"$prefix"/}
  expect_files "include/$layer/gui/gui.h" "$libdir/cmake/$package/${package}Config.cmake" \
               "$libdir/pkgconfig/$layer.pc"

  # find_package and FensterGui::<layer>, nothing else.
  out=$work/gtk$gtk-by-package
  run configure-gtk$gtk "$cmake" -S "$work/examples" -B "$out" -DFENSTER_GTK="$gtk" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$compile_flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$link_flags"
  run build-gtk$gtk "$cmake" --build "$out" -j 4

  # pkg-config --cflags --libs <layer>, nothing else.
  out=$work/gtk$gtk-by-pkg-config
  mkdir "$out"
  flags=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs "$layer") ||
    fail "pkg-config does not find $layer"
  for example in $examples; do
    # shellcheck disable=SC2086  # the flags are words
    run "gtk$gtk-$example" "$compiler" $compile_flags -o "$out/$example" \
      "$work/examples/$example.cpp" $flags $link_flags
  done

  for way in by-package by-pkg-config; do
    for example in $examples; do
      program=gtk$gtk-$way/$example
      readelf -d "$work/$program" | grep -qF "[$toolkit]" ||
        fail "$program does not link $toolkit"
      programs="$programs $program"
    done
  done

  if [ -x "$build/fenster-demo" ]; then
    expect_files bin/fenster-demo share/applications/fenster-demo.desktop \
                 share/icons/hicolor/32x32/apps/fenster-demo.png share/man/man1/fenster-demo.1.gz
  fi
done

# Nothing lands in the generic include/gui/ of the prefix.
[ ! -e "$prefix/include/gui" ] || fail "a header was installed into include/gui/"

if [ -f "$prefix/share/applications/fenster-demo.desktop" ]; then
  run desktop-entry desktop-file-validate "$prefix/share/applications/fenster-demo.desktop"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/32x32/apps/fenster-demo.png" |
         tr -s ' ')
  [ "$size" = " 0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32:$size"
fi

start_display
for program in $programs; do
  name=$(echo "$program" | tr / -)
  start "$name" "$work/$program"
  pid=$started
  case $program in
    */hallo) title='Hallo$' ;;  # "Grüße – Hallo"
    */gallery) title='^Galerie$' ;;
    */address) title='^Adresse$' ;;
  esac
  close_window "$(window "$title")"
  expect_exit "$pid" 0
done
