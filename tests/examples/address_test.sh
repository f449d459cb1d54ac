# The address form saves what was typed to the file chosen in the file
# dialog, in UTF-8, and replaces an existing file only when the user says
# yes.  Positions are the form's layout; the program runs in a fresh
# directory, where the dialog opens with "adresse.txt" preset.
#
#   sh address_test.sh ADDRESS CLOSE-REQUEST
. "$(dirname "$0")/session.sh"
program=$(realpath "$1")
CLOSE_REQUEST=$(realpath "$2")

mkdir "$work/home"
saved=$work/home/adresse.txt
{
  printf 'Anrede: Herr\nName: Jürgen Müller\nStraße: Hauptstraße 5\n'
  printf 'PLZ und Ort: 50667 Köln\nTelefon: 0221 12345\n'
} >"$work/first"
printf 'Anrede: Herr\nName: Zoë\nStraße: \nPLZ und Ort: \nTelefon: \n' >"$work/second"

start_display
cd "$work/home"
start address env LC_ALL=C.UTF-8 "$program"  # GTK's untranslated buttons: "_Yes" is alt+y
address=$started
main=$(window '^Adresse$')
focus "$main"

# Pressing "Speichern ..." opens the file dialog; Enter there takes the name.
save_as_preset() {
  focus "$main"
  click "$main" 190 217
  dialog=$(window '^Adresse speichern$')
  focus "$dialog"
  keys Return
  expect_gone '^Adresse speichern$'
}
same_as() { cmp -s "$saved" "$1"; }

click "$main" 180 25  # Anrede: "Herr"
keys Down Return
click "$main" 262 63  # the name field; Enter moves on to the next field
type_text "Jürgen Müller"
keys Return
type_text "Hauptstraße 5"
keys Return
type_text "50667 Köln"
keys Return
type_text "0221 12345"
save_as_preset
wait_until 5 same_as "$work/first" || fail "adresse.txt holds: $(od -c "$saved")"

click "$main" 337 217  # "Leeren", then a new name; asked to replace, say no
click "$main" 262 63
type_text "Zoë"
save_as_preset
question=$(window '^Datei ersetzen\?$')
focus "$question"
keys Escape
expect_gone '^Datei ersetzen\?$'

save_as_preset  # by now a wrong write after "no" would have happened
same_as "$work/first" || fail "adresse.txt was replaced after no"
question=$(window '^Datei ersetzen\?$')
focus "$question"
keys alt+y
expect_gone '^Datei ersetzen\?$'
wait_until 5 same_as "$work/second" || fail "adresse.txt holds: $(od -c "$saved")"

close_window "$main"
expect_exit "$address" 0
