# The layer as a parent project adds it (README, "Using the layer as a
# subproject"): add_subdirectory and nothing else.  A program of the parent
# that links FensterGui::fenster-gui or FensterGui::fenster-drive sees
# gui/gui.h and gui/drive.h and no other header of the tree; and the
# project's warning options, warnings as errors among them, stay off the
# parent's targets, and as errors off the project's own unless the parent
# asks.  Configured only: nothing is built but the program's syntax.
#
#   sh subproject_test.sh CMAKE SOURCE-DIR GTK COMPILER
. "$(dirname "$0")/session.sh"
cmake=$1
source=$2
gtk=$3
compiler=$4
parent=$work/parent
mkdir "$parent"

cat >"$parent/program.cpp" <<'EOF'
#include "gui/drive.h"
#include "gui/gui.h"
int main() { return ResultOk == 1 ? 0 : 1; }
EOF
cat >"$parent/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.21)
project(parent LANGUAGES CXX)
add_subdirectory("$source" fenster)
foreach(library fenster-gui fenster-drive)
  add_library(uses-\${library} OBJECT program.cpp)
  target_link_libraries(uses-\${library} PRIVATE FensterGui::\${library})
  file(GENERATE OUTPUT \${library}.includes
       CONTENT "\$<JOIN:\$<TARGET_PROPERTY:uses-\${library},INCLUDE_DIRECTORIES>,\n>\n")
endforeach()
# The compile options and the warnings-as-errors switch of the parent's
# program and of the layer, a file each.
foreach(target uses-fenster-gui fenster-gui)
  file(GENERATE OUTPUT \${target}.options
       CONTENT "\$<JOIN:\$<TARGET_PROPERTY:\${target},COMPILE_OPTIONS>, > \
as-error=\$<BOOL:\$<TARGET_PROPERTY:\${target},COMPILE_WARNING_AS_ERROR>>\n")
endforeach()
EOF
run configure "$cmake" -S "$parent" -B "$parent/build" -DFENSTER_GTK="$gtk"

headers=$(cd "$source" && find . -path './build*' -prune -o -name '*.h' -print | sed 's|^\./||')
for library in fenster-gui fenster-drive; do
  includes=$parent/build/$library.includes
  grep -q . "$includes" || fail "$library hands a program no include directory"
  while IFS= read -r dir; do
    [ -n "$dir" ] || continue
    for header in $headers; do
      case $header in gui/gui.h | gui/drive.h) continue ;; esac
      [ ! -e "$dir/$header" ] || fail "$library lets a program include $header (from $dir)"
    done
  done <"$includes"
  # shellcheck disable=SC2046  # one option a directory
  run "compile-with-$library" "$compiler" -std=c++17 -fsyntax-only \
    $(sed -n 's/^./-I&/p' "$includes") "$parent/program.cpp"
done

program=$(cat "$parent/build/uses-fenster-gui.options")
layer=$(cat "$parent/build/fenster-gui.options")
case " $program " in
  *" -W"* | *as-error=1*) fail "the parent's program gets the project's warnings: $program" ;;
esac
case " $layer " in
  *" -Wall "*) ;;
  *) fail "the layer lost its warnings: $layer" ;;
esac
case " $layer " in
  *as-error=1*) fail "the layer makes warnings errors in a parent's build: $layer" ;;
esac
