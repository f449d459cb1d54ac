# The gallery shows each widget's value read back as the user changes it:
# every change below must bring its line on standard output (the same text
# as in the panel "Gelesene Werte").  Widgets by the numbers the gallery's
# calls hand out: 3 the text field, 4 the check box, 5 the combo box, 6 the
# option menu, 7 the text block, 9 the grid list, 15 the picture button;
# menu entries 2 " Info ..." and 3 " Beenden".
#
#   sh gallery_test.sh GALLERY
. "$(dirname "$0")/session.sh"

drive gallery "$1"

# What the panel shows before anything is touched, in the order it is printed.
expect_line "Textfeld: Hallo"
expect_line "Textblock: Zwei Zeilen / Text"
expect_line "Kombinationsfeld: Apfel"
expect_line "Kontrollkästchen: 0"
expect_line "Optionsmenü: 0 = LINKS OBEN"

ask "type 1 3 Müller"  # the text that was there is selected, and replaced
expect_line "Textfeld: Müller"

ask "key 1 7 ctrl+End Return"  # the text block: a new last line
ask "type 1 7 Grüße"
expect_line "Textblock: Zwei Zeilen / Text / Grüße"
expect "value 1 7" 'Zwei Zeilen\nText\nGrüße'

ask "check 1 4"
expect_line "Kontrollkästchen: 1"
ask "check 1 4"
expect_line "Kontrollkästchen: 0"

ask "key 1 5 Down Down"  # the combo box's arrow keys walk its list
expect_line "Kombinationsfeld: Möhre"

ask "option 1 6 2"
expect_line "Optionsmenü: 2 = RECHTS UNTEN"
expect "caption 1 13" "Ausrichtung"

ask "row 1 9 1"
expect_line "Tabelle: Zeile 1 = Jürgen, München"
ask "row 1 9 2"  # "ë" is none of ConvertText's eight characters
expect_line "Tabelle: Zeile 2 = Zoë, Köln"

ask "click 1 15"  # "Bild wechseln"
expect_line "Knopf: Bild 2"

ask "answer-box 3"  # the next message box: Cancel
ask "menu 1 2"
expect_line "Menü: Info, Antwort 3"
expect "box-title" "Info"
expect "box-text" 'Jede Änderung erscheint unter "Gelesene Werte".'

ask "menu 1 3"
expect_exit 0
