# hallo, as the README shows it: greets the name typed into its field in a
# message box, and ends with status 0 when its window is closed.
#
#   sh hallo_test.sh HALLO CLOSE-REQUEST
. "$(dirname "$0")/session.sh"
CLOSE_REQUEST=$2

start_display
start hallo "$1"
hallo=$started
main=$(window '^Hallo$')

focus "$main"
click "$main" 150 22  # the name field
keys ctrl+a BackSpace
type_text "Jürgen"
click "$main" 70 67  # "Grüßen"
box=$(window '^Gruß$')
focus "$box"
keys Escape
expect_gone '^Gruß$'

close_window "$main"
expect_exit "$hallo" 0
