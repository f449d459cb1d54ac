#!/bin/sh
# Builds what is needed and saves a picture of the example gallery, taken on
# a private Xvfb after a few changes so that its panel shows values read
# back, as docs/gallery.png.  Needs ImageMagick's import
# (apt-get install imagemagick).
set -eu
cd "$(dirname "$0")/.."
command -v import >/dev/null || { echo "needs import: apt-get install imagemagick" >&2; exit 1; }
sh scripts/setup.sh
BIND_CHARACTERS=build/tools/fenster-bind-characters
. tests/examples/session.sh

start_display
start gallery build/examples/gallery
main=$(window '^Galerie$')
focus "$main"
click "$main" 225 73  # tick the check box
click "$main" 277 113  # the option menu's second item
keys Down Return
click "$main" 60 354  # the grid list's second row
click "$main" 490 177  # the other picture
click "$main" 180 230  # one more line in the text block
keys ctrl+End Return
type_text "Grüße"
click "$main" 115 73  # a new text in the text field
keys ctrl+a BackSpace
type_text "Müller"
click "$main" 198 308  # a subitem of the tree
click "$main" 233 342
keys space
xdotool mousemove 1000 900  # no pointer over the window
expect_line gallery "Textfeld: Müller"
expect_line gallery "Baum: Auswahl Nr. 1 (Fenster 0)"
mkdir -p docs
import -window "$main" docs/gallery.png
echo "docs/gallery.png"
