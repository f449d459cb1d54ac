# The gallery shows each widget's value read back as the user changes it:
# every change below must bring its line on standard output (the same text
# as in the panel "Gelesene Werte").  Positions are the gallery's layout.
#
#   sh gallery_test.sh GALLERY
. "$(dirname "$0")/session.sh"

start_display
start gallery "$1"
gallery=$started
main=$(window '^Galerie$')

# What the panel shows before anything is touched.
expect_line gallery "Textfeld: Hallo"
expect_line gallery "Textblock: Zwei Zeilen / Text"
expect_line gallery "Kontrollkästchen: 0"
expect_line gallery "Kombinationsfeld: Apfel"
expect_line gallery "Optionsmenü: 0 = LINKS OBEN"
focus "$main"

click "$main" 115 73  # the text field
keys ctrl+a BackSpace
type_text "Müller"
expect_line gallery "Textfeld: Müller"

click "$main" 180 230  # the text block, below its text
keys ctrl+End Return
# xdotool types a character that the keyboard map lacks ("ü", "ß") by mapping
# a spare key to it; with two in a row the map changes again before a slow
# build (the sanitizer's) has read the first key, and the second is lost.
type_text "Grü"
expect_line gallery "Textblock: Zwei Zeilen / Text / Grü"
type_text "ße"
expect_line gallery "Textblock: Zwei Zeilen / Text / Grüße"

click "$main" 225 73  # the check box, twice
expect_line gallery "Kontrollkästchen: 1"
click "$main" 225 73
expect_line gallery "Kontrollkästchen: 0"

click "$main" 191 113  # the combo box's arrow, then the list's third text
keys Down Down Return
expect_line gallery "Kombinationsfeld: Möhre"

click "$main" 277 113  # the option menu, then its last item
keys Down Down Return
expect_line gallery "Optionsmenü: 2 = RECHTS UNTEN"

click "$main" 60 354  # the grid list's second row
expect_line gallery "Tabelle: Zeile 1 = Jürgen, München"
click "$main" 60 372  # the third: "ë" is none of ConvertText's eight characters
expect_line gallery "Tabelle: Zeile 2 = Zoë, Köln"

click "$main" 198 308  # the tree's first expander, then its second subitem
click "$main" 233 342
keys space
expect_line gallery "Baum: Auswahl Nr. 1 (Fenster 0)"

click "$main" 490 177  # "Bild wechseln"
expect_line gallery "Knopf: Bild 2"

click "$main" 30 14  # the menu "Galerie", " Info ..."
keys Down Return
box=$(window '^Info$')
focus "$box"
keys Escape
expect_gone '^Info$'
expect_line gallery "Menü: Info, Antwort 3"

focus "$main"
click "$main" 30 14  # " Beenden"
keys Down Down Return
expect_exit "$gallery" 0
