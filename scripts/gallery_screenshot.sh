#!/bin/sh
# Builds what is needed and saves a picture of the example gallery, taken on
# a private Xvfb after a few changes so that its panel shows values read
# back, as docs/gallery.png.  The test kit's fenster-drive drives it and
# takes the picture.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
root=$(pwd)
FENSTER_DRIVE=$root/build/drive/fenster-drive
DISPLAY=  # the kit's own Xvfb
. tests/examples/session.sh

drive gallery "$root/build/examples/gallery"
ask "check 1 4"         # tick the check box
ask "option 1 6 1"      # the option menu's second item
ask "row 1 9 1"         # the grid list's second row
ask "click 1 15"        # the other picture
ask "key 1 7 ctrl+End Return"  # one more line in the text block
ask "type 1 7 Grüße"
ask "type 1 3 Müller"   # a new text in the text field
expect_line "Textfeld: Müller"
mkdir -p "$root/docs"
ask "screenshot 1 $root/docs/gallery.png"
echo "docs/gallery.png"
