# The address form saves what was typed to the file chosen in the file
# dialog, in UTF-8, and replaces an existing file only when the user says
# yes, and then only by a complete new one: a save that fails (the disk full
# as the file is synced, injected by strace) leaves the old file as it was
# and no new one, and one that is not a regular file is left alone.
# Positions are the form's layout; the program runs in a fresh directory,
# where the dialog opens with "adresse.txt" preset.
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
expect_line address "Gespeichert in $(realpath "$work/home")/adresse.txt"  # the full path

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

# Every fsync fails now, as on a full disk.
mkdir "$work/full"
cd "$work/full"
saved=$work/full/adresse.txt
# LeakSanitizer cannot work under strace, which a sanitizer build would run.
start full env LC_ALL=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:error=ENOSPC "$program"
address=$started
main=$(window '^Adresse$')
answer_error() {
  focus "$(window '^Fehler$')"
  keys Return
  expect_gone '^Fehler$'
}
only_there() { [ "$(ls -A "$work/full")" = "$1" ] || fail "$work/full holds: $(ls -A "$work/full")"; }

save_as_preset  # a new file: nothing is left of it
answer_error
only_there ""
grep -q "adresse.txt lässt sich nicht schreiben: No space left on device" "$work/full.err" ||
  fail "the cause was not named: $(cat "$work/full.err")"

cp "$work/first" "$saved"  # an old file: it stays as it was
save_as_preset
focus "$(window '^Datei ersetzen\?$')"
keys alt+y
answer_error
same_as "$work/first" || fail "a failed save changed adresse.txt: $(od -c "$saved")"
only_there adresse.txt

rm "$saved"  # a FIFO is refused before anything is written, without a question
mkfifo "$saved"
save_as_preset
answer_error
[ -p "$saved" ] || fail "the FIFO was replaced"
only_there adresse.txt
grep -q "adresse.txt ist keine gewöhnliche Datei" "$work/full.err" ||
  fail "the FIFO was not named: $(cat "$work/full.err")"

close_window "$main"
expect_exit "$address" 0
