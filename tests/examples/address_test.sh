# The address form saves what was typed to the file chosen in the file
# dialog, in UTF-8, and replaces an existing file only when the user says
# yes.  Widgets by the numbers the form's calls hand out: 2 the option menu
# "Anrede", 4, 6, 8, 10 the fields, 11 "Speichern ...", 12 "Leeren", 13 the
# status line.  The program runs in a fresh directory, where the dialog
# opens with "adresse.txt" preset.
#
#   sh address_test.sh ADDRESS
. "$(dirname "$0")/session.sh"
program=$(realpath "$1")

mkdir "$work/home"
saved=$work/home/adresse.txt
{
  printf 'Anrede: Herr\nName: Jürgen Müller\nStraße: Hauptstraße 5\n'
  printf 'PLZ und Ort: 50667 Köln\nTelefon: 0221 12345\n'
} >"$work/first"
printf 'Anrede: Herr\nName: Zoë\nStraße: \nPLZ und Ort: \nTelefon: \n' >"$work/second"

cd "$work/home"
drive address "$program"

# Pressing "Speichern ..." opens the file dialog, where the name is typed.
save_as_preset() {
  ask "answer-file adresse.txt"
  ask "click 1 11"
}
same_as() { cmp -s "$saved" "$1"; }

ask "option 1 2 1"  # Anrede: "Herr"
ask "type 1 4 Jürgen Müller"
ask "key 1 4 Return"  # Enter moves on to the next field
ask "type 1 6 Hauptstraße 5"
ask "type 1 8 50667 Köln"
ask "type 1 10 0221 12345"
save_as_preset
same_as "$work/first" || fail "adresse.txt holds: $(od -c "$saved")"
expect "caption 1 13" "Gespeichert in $saved"

ask "click 1 12"  # "Leeren", then a new name; asked to replace, say no
ask "type 1 4 Zoë"
ask "answer-box 2"
save_as_preset
expect "box-title" "Datei ersetzen?"
same_as "$work/first" || fail "adresse.txt was replaced after no"

ask "answer-box 4"  # yes
save_as_preset
same_as "$work/second" || fail "adresse.txt holds: $(od -c "$saved")"

ask "close 1"
expect_exit 0
