# The public headers compile in every standard from C++11 to C++20, with
# each of the compilers named, under the strict warnings a program may build
# with: gui/gui.h in a program, gui/drive.h in a test.
#
#   sh gui_standards_test.sh SOURCE-DIR PROGRAM.cpp COMPILER...
set -eu
source=$1
program=$2
shift 2
failed=0
for compiler in "$@"; do
  if ! command -v "$compiler" >/dev/null; then
    echo "FAIL: no $compiler" >&2
    failed=1
    continue
  fi
  for standard in 11 14 17 20; do
    if ! "$compiler" -std=c++$standard -Wall -Wextra -Wpedantic -Werror -fsyntax-only \
         -I"$source" "$program"; then
      echo "FAIL: $(basename "$program") as C++$standard with $compiler" >&2
      failed=1
    fi
  done
done
exit "$failed"
