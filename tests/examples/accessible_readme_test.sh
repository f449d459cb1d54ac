# The README's section "Accessibility" shows the demo's main window as a
# screen reader finds it: the code block that begins with the window's own
# line is what fenster-atspi-tree reads over AT-SPI, and what the driver's
# "accessible 1" answers from inside through ATK (one line for each "\n" of
# the reply), whatever time the clock shows.  The README shows GTK 2's tree:
# on GTK 3, whose objects differ in roles and states, it skips (exit 77).
#
#   sh accessible_readme_test.sh README.md DEMO GTK ATSPI_TREE
if [ "$3" != 2 ]; then
  echo "SKIP: the README shows GTK 2's accessible tree, and this build is GTK $3's"
  exit 77
fi
. "$(dirname "$0")/session.sh"

readme=$1
clock='s/^\( *label "\)[0-9][0-9]:[0-9][0-9]"/\1HH:MM"/'
awk '/^```$/ && !inside { inside = 1; block = ""; next }
     inside && /^```$/ {
       if (index(block, "frame \"Mein 1.Fenster\"") == 1) { printf "%s", block; exit }
       inside = 0; next }
     inside { block = block $0 "\n" }' "$readme" | sed "$clock" >"$work/shown"
[ -s "$work/shown" ] || fail "$readme shows no code block beginning with the main window"

# same WHAT FILE: the listing is the tree in FILE.
same() {
  if ! cmp -s "$work/shown" "$2"; then
    diff -u "$work/shown" "$2" >&2 || true
    fail "the tree in $readme differs from $1"
  fi
}

GTK_MODULES=gail:atk-bridge "$4" 1 "$2" >"$work/read" || fail "fenster-atspi-tree failed"
sed "$clock" "$work/read" >"$work/over-atspi"
same "what AT-SPI gives" "$work/over-atspi"

GTK_MODULES=gail  # GTK 2's accessibility module, read in the program
export GTK_MODULES
drive demo "$2"
ask "accessible 1"
printf '%s\n' "$reply" | sed 's/\\n/\n/g' | sed "$clock" >"$work/answered"
same "the demo's answer" "$work/answered"

ask "close 1"
expect_exit 0
