# The README's section "Accessibility" shows the driver's answer for the
# demo's main window as it is: the code block that begins with the window's
# own line is what "accessible 1" answers, one line for each "\n" of the
# reply, whatever time the clock shows.  The README shows GTK 2's tree:
# on GTK 3, whose objects differ in roles and states, it skips (exit 77).
#
#   sh accessible_readme_test.sh README.md DEMO GTK
if [ "$3" != 2 ]; then
  echo "SKIP: the README shows GTK 2's accessible tree, and this build is GTK $3's"
  exit 77
fi
. "$(dirname "$0")/session.sh"

readme=$1
GTK_MODULES=gail  # GTK 2's accessibility module
export GTK_MODULES
drive demo "$2"
ask "accessible 1"

clock='s/^\( *label "\)[0-9][0-9]:[0-9][0-9]"/\1HH:MM"/'
printf '%s\n' "$reply" | sed 's/\\n/\n/g' | sed "$clock" >"$work/answered"
awk '/^```$/ && !inside { inside = 1; block = ""; next }
     inside && /^```$/ {
       if (index(block, "frame \"Mein 1.Fenster\"") == 1) { printf "%s", block; exit }
       inside = 0; next }
     inside { block = block $0 "\n" }' "$readme" | sed "$clock" >"$work/shown"
[ -s "$work/shown" ] || fail "$readme shows no code block beginning with the main window"
if ! cmp -s "$work/shown" "$work/answered"; then
  diff -u "$work/shown" "$work/answered" >&2 || true
  fail "the tree in $readme differs from the demo's answer"
fi

ask "close 1"
expect_exit 0
