# The address form saves what was typed to the file chosen in the file
# dialog, in UTF-8, and replaces an existing file only when the user says
# yes, and then only by a complete new one: a save that fails (the disk full
# as the file is synced, injected by strace) leaves the old file as it was
# and no new one, and one that is not a regular file is left alone.
# Widgets by the names their labels give them ("Name:", "Straße:", ...) or
# by the numbers the form's calls hand out: 2 the option menu "Anrede", 4,
# 6, 8, 10 the fields, 11 "Speichern ...", 12 "Leeren", 13 the status line.
# The program runs in a fresh directory, where the dialog opens with
# "adresse.txt" preset.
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

ask 'option 1 "Anrede" 1'  # "Herr"
ask 'type 1 "Name" Jürgen Müller'
ask 'key 1 "Name" Return'  # Enter moves on to the next field: typing goes there
ask "type 1 0 Hauptstraße 5"
expect 'value 1 "Straße"' "Hauptstraße 5"
ask 'type 1 "PLZ und Ort" 50667 Köln\n'  # Return ends the text, and moves on too
ask "type 1 0 0221 12345"
expect "value 1 10" "0221 12345"
save_as_preset
same_as "$work/first" || fail "adresse.txt holds: $(od -c "$saved")"
written="Gespeichert in $(realpath "$work/home")/adresse.txt"  # the full path
expect "caption 1 13" "$written"
expect_line "$written"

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

# Every fsync fails now, as on a full disk.
mkdir "$work/full"
cd "$work/full"
saved=$work/full/adresse.txt
# LeakSanitizer cannot work under strace, which a sanitizer build would run.
drive full env ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:error=ENOSPC "$program"
# The error box that a failed save shows, answered with OK.
expect_error_box() {
  expect "box-title" "Fehler"
  ask "answer-box 1"
}
only_there() { [ "$(ls -A "$work/full")" = "$1" ] || fail "$work/full holds: $(ls -A "$work/full")"; }

ask "type 1 4 Jürgen Müller"
save_as_preset  # a new file: nothing is left of it
expect_error_box
only_there ""
grep -q "adresse.txt lässt sich nicht schreiben: No space left on device" "$work/full.err" ||
  fail "the cause was not named: $(cat "$work/full.err")"

cp "$work/first" "$saved"  # an old file: it stays as it was
ask "answer-box 4"  # replace it: yes
save_as_preset
expect_error_box
same_as "$work/first" || fail "a failed save changed adresse.txt: $(od -c "$saved")"
only_there adresse.txt

rm "$saved"  # a FIFO is refused before anything is written, without a question
mkfifo "$saved"
save_as_preset
expect_error_box
[ -p "$saved" ] || fail "the FIFO was replaced"
only_there adresse.txt
grep -q "adresse.txt ist keine gewöhnliche Datei" "$work/full.err" ||
  fail "the FIFO was not named: $(cat "$work/full.err")"

ask "close 1"
expect_exit 0
# GTK 3's file chooser notes each chosen file in recently-used.xbel, which
# the full disk refuses too: its warnings are the injection's, not the
# program's.
sed -i '/recently-used\.xbel.*No space left on device/d' "$work/full.err"
