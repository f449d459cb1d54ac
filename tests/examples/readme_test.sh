# The README shows each file byte for byte: the code block that starts with
# the file's first line ("// hallo: ...") is the file.
#
#   sh readme_test.sh README.md examples/hallo.cpp examples/hallo_test.cpp
set -eu
readme=$1
shift
shown=$(mktemp)
trap 'rm -f "$shown"' EXIT
for file in "$@"; do
  first=$(head -n 1 "$file")
  awk -v first="$first" '/^```(cpp|cmake|sh)?$/ && !inside { inside = 1; block = ""; next }
       inside && /^```$/ { if (index(block, first "\n") == 1) { printf "%s", block; exit } inside = 0; next }
       inside { block = block $0 "\n" }' "$readme" >"$shown"
  [ -s "$shown" ] || { echo "$readme shows no code block starting with \"$first\"" >&2; exit 1; }
  if ! cmp -s "$shown" "$file"; then
    echo "The code in $readme differs from $file:" >&2
    diff -u "$shown" "$file" >&2 || true
    exit 1
  fi
done
