# The README shows examples/hallo.cpp byte for byte: its code block that
# starts with the line "// hallo:" is the file.
#
#   sh readme_test.sh README.md examples/hallo.cpp
set -eu
shown=$(mktemp)
trap 'rm -f "$shown"' EXIT
awk '/^```cpp$/ { inside = 1; block = ""; next }
     inside && /^```$/ { if (block ~ /^\/\/ hallo:/) { printf "%s", block; exit } inside = 0; next }
     inside { block = block $0 "\n" }' "$1" >"$shown"
[ -s "$shown" ] || { echo "$1 shows no code block starting with \"// hallo:\"" >&2; exit 1; }
if ! cmp -s "$shown" "$2"; then
  echo "The program in $1 differs from $2:" >&2
  diff -u "$shown" "$2" >&2 || true
  exit 1
fi
