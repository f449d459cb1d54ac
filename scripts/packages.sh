# The Debian 12 packages the project needs, in one place: sourced by
# scripts/setup.sh and by .ci/run.

# Building, testing and running the demo.
BUILD_PACKAGES="cmake g++ make pkg-config libgtk2.0-dev libgtest-dev libxtst-dev xvfb xdotool
                x11-utils locales desktop-file-utils"
# The fuzz targets only: clang and its libFuzzer runtime (fuzz/run.sh skips
# the targets where they are missing, so developers need not have them).
FUZZ_PACKAGES="clang libclang-rt-14-dev"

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
