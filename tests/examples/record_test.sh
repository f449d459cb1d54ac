# fenster-drive --record: a use of the demo (its texts in ISO-8859-15) and
# of the gallery, every kind of input the two take, driven by requests while
# recording; the script the driver writes holds each input once, by name
# where the widget has one, typed texts whole, each dialog's answer before
# the input that opened it, wait-lines for what the program wrote in answer
# (for a count only its last line), and the end.  Replayed against the same
# program, every request of it is answered "ok".
#
#   sh record_test.sh DEMO GALLERY
. "$(dirname "$0")/session.sh"
demo=$1 gallery=$2

# record NAME PROGRAM: the requests in $work/NAME.use, recorded into
# $work/NAME.script; every request must succeed.
record() {
  timeout -k 5 120 "$FENSTER_DRIVE" --record "$work/$1.script" "$2" <"$work/$1.use" \
    >"$work/$1.replies" 2>"$work/$1.err" || fail "recording $1 failed: $(cat "$work/$1.err")"
  programs="$programs $1"
  ! grep -v '^ok' "$work/$1.replies" || fail "a request of $1 failed"
}

# replay NAME PROGRAM: the recorded script again; every reply ok.
replay() {
  timeout -k 5 120 "$FENSTER_DRIVE" "$2" <"$work/$1.script" >"$work/$1.replayed" \
    2>"$work/$1-replay.err" || fail "replaying $1 failed"
  programs="$programs $1-replay"
  ! grep -v '^ok' "$work/$1.replayed" || fail "the replay of $1 failed: $(cat "$work/$1.script")"
  requests=$(grep -cv '^#' "$work/$1.script")
  [ "$(wc -l <"$work/$1.replayed")" -eq "$requests" ] || fail "$1 replayed in part"
}

# expect_script NAME: the script, but its first line (the heading), is
# $work/NAME.expected.  Where the minute changes during the demo's counter
# run, its clock writes the time among the counts: one line more before the
# last count.
expect_script() {
  tail -n +2 "$work/$1.script" |
    sed 's/^# 10000 lines before this one$/# 9999 lines before this one/' >"$work/$1.recorded"
  cmp -s "$work/$1.recorded" "$work/$1.expected" ||
    fail "$1's script differs: $(diff "$work/$1.expected" "$work/$1.recorded")"
}

# The demo: typing into the text field (capitals outside ASCII) and the text
# block, the option menu, a button whose message box is answered, both
# menus (a message box, the file dialog), a mnemonic, a grid list's row on
# the second window, closing that window, the counter, Return, closing.
umlauts=$(printf '\304\326\334 \303 AbC')  # ÄÖÜ Ã AbC
counter=$(printf 'Z\344hler')
printf '%s\n' "type 1 11 $umlauts" "type 1 10 noch eine Zeile" "option 1 6 2" \
  "answer-box 1" 'click 1 "der Text"' "answer-box 3" 'menu 1 "Info"' "answer-file" \
  'menu 1 "Dateibox"' "key 1 0 alt+e" "wait-shown 2 0 5000 1" "answer-box 1" "row 2 1 1" \
  "close 2" "wait-shown 2 0 5000 0" "click 1 \"$counter\"" "type 1 11 fertig" \
  "key 1 11 Return" "close 1" "wait-exit 5000" >"$work/demo.use"
record demo "$demo"
printf '%s\n' 'key 1 "Textblock" ctrl+a' 'type 1 "Textblock" ggjhgjhg\nblahblahnoch eine Zeile' \
  'key 1 "Textfeld" ctrl+a' "type 1 \"Textfeld\" $umlauts" 'option 1 "Textauswahl" 2' \
  "answer-box 1" 'click 1 "der Text"' "answer-box 3" 'menu 1 "Info"' "answer-file" \
  'menu 1 "Dateibox"' 'click 1 "Fenster2"' "answer-box 1" 'row 2 "Namen und Orte" 1' \
  "close 2" "click 1 \"$counter\"" "# 9999 lines before this one" "wait-line 5000 10000" \
  'key 1 "Textfeld" ctrl+a' 'type 1 "Textfeld" fertig' 'key 1 "Textfeld" Return' "close 1" \
  "wait-exit 5000" >"$work/demo.expected"
expect_script demo
replay demo "$demo"

# The gallery: a check box, the combo box's list by its keys, the option
# menu, the grid list (by number where its frame's name is also the tree
# demo's, as on GTK 3), the picture button, the info box, the menu's end.
printf '%s\n' "check 1 4" "key 1 5 Down Down" "option 1 6 2" "row 1 9 1" "click 1 15" \
  "answer-box 1" "menu 1 2" "check 1 4" "menu 1 3" "wait-exit 5000" >"$work/gallery.use"
record gallery "$gallery"
for line in 'check 1 "Häkchen"' 'wait-line 5000 Kontrollkästchen: 1' \
  'type 1 "Kombinationsfeld" Möhre' 'option 1 "Ausrichtung" 2' 'menu 1 "Info ..."' \
  'menu 1 "Beenden"'; do
  grep -qxF "$line" "$work/gallery.script" || fail "no $line in: $(cat "$work/gallery.script")"
done
replay gallery "$gallery"
