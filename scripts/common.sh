# What the scripts share, sourced by them and by .ci/run: the Debian 12
# packages the project needs, their installation, and the quiet build.

# Building, testing and running the demo; GTK 2 is the default build, GTK 3
# and GTK 4 the others (-DFENSTER_GTK=3, -DFENSTER_GTK=4).  clang++ compiles gui/gui.h in the
# header's test as g++ does, and builds the library beside g++'s in the
# install test; cpack's Debian packages need dpkg-dev (dpkg-shlibdeps), and
# their test lintian.  libgail-common is GTK 2's accessibility module GAIL,
# which the tests of accessible names load.  Packages are installed without
# their recommendations, so what GTK 3 and GTK 4 only recommend is named:
# librsvg's loader, without which Adwaita's check marks (SVG files) are
# missing and GTK warns, and Mesa's drivers, which GTK 4's OpenGL renderer
# loads (on a private display the tests draw with cairo all the same).
# valgrind runs the tests of dialogs destroyed under their loop, whose read
# of freed memory happens inside GTK, where the sanitizers do not look.
# dbus-x11 is on most desktops, and with it GIO would start a session bus of
# its own where a program finds none: the tests run with it, so that they
# hold that the test kit's programs start none.
BUILD_PACKAGES="cmake g++ clang make pkg-config libgtk2.0-dev libgtk-3-dev libgtk-4-dev
                libgtest-dev libxtst-dev xvfb x11-utils locales desktop-file-utils strace
                libgail-common librsvg2-common libgl1-mesa-dri dpkg-dev lintian dbus-x11
                valgrind"
# A screen reader's view, which the AT-SPI tests take from outside: a private
# session bus (dbus-daemon) and AT-SPI bus (at-spi2-core's launcher and
# registry), GTK 2's bridge to it (libatk-adaptor, the module atk-bridge;
# GTK 3's and 4's come with GTK), and the names of AT-SPI's states and
# relations (libatspi2.0-dev).
BUILD_PACKAGES="$BUILD_PACKAGES dbus-daemon at-spi2-core libatk-adaptor libatspi2.0-dev"
# The headless Wayland compositor that the GTK 3 and 4 builds' tests run on,
# and the virtual keyboard its seat needs to give a window the focus; the
# test kit's own keyboard and pointer there speak Wayland's client protocol
# with a keymap that xkbcommon compiles (GTK 3 and 4 need both too).
BUILD_PACKAGES="$BUILD_PACKAGES sway wtype libwayland-dev libxkbcommon-dev"
# The fuzz targets only: clang's libFuzzer runtime (fuzz/run.sh skips the
# targets where it is missing, so developers need not have it).
FUZZ_PACKAGES="libclang-rt-14-dev"

# install_missing PACKAGE...: installs those of the packages that are not
# installed yet, with one apt-get update before; quiet when none is missing.
# Needs root; anyone else is told the command and the call fails.
install_missing() {
  missing=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing"
    echo "Install them with:  sudo apt-get install -y$missing"
    return 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# The toolkits that the scripts build and test, each in a build of its own.
TOOLKITS="2 3 4"

# build_dir PREFIX TOOLKIT: where a build of that GTK (2, 3 or 4) goes:
# PREFIX for GTK 2, the default, and PREFIX-gtk3 or PREFIX-gtk4 for the
# others.
build_dir() {
  if [ "$2" = 2 ]; then echo "$1"; else echo "$1-gtk$2"; fi
}

# build_into DIR LABEL [CMAKE-OPTION...]: configures and builds the project
# (or, with -S, another source tree) into DIR, quietly, with warnings as
# errors whatever DIR's cache says; on failure shows the log and fails with
# "LABEL failed".
build_into() {
  dir=$1 label=$2
  shift 2
  mkdir -p "$dir"
  if ! { cmake -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
                "$@" &&
         cmake --build "$dir" -j "$(nproc)"; } >"$dir/build.log" 2>&1; then
    cat "$dir/build.log"
    echo "$label failed (log: $dir/build.log)" >&2
    return 1
  fi
}
