#!/usr/bin/env bash
# Runs `nerav make` on a real picture: printed paths, written files, exit statuses, and that
# nothing is written when the command line or the theme name is refused.
# Usage: NERAV=path/to/nerav SAMPLE=path/to/picture.png make_commands.sh
sample=$(realpath "${SAMPLE:?set SAMPLE to a picture}")
. "$(dirname "$0")/../support/commands.sh"
nothing_written() { [ -z "$(ls -A "$1")" ]; }
stderr_names() { grep -q -- "$1" "$work/stderr.txt"; }

# Malformed command lines: status 2, nothing written.
mkdir empty && cd empty
expect no-picture 2 "" -- "$nerav" make
expect bad-align 2 "" -- "$nerav" make "$sample" --align up
expect missing-value 2 "" -- "$nerav" make "$sample" --tone
expect unknown-option 2 "" -- "$nerav" make "$sample" --colour red
expect two-pictures 2 "" -- "$nerav" make "$sample" "$sample"
check malformed-writes-nothing nothing_written .
# Refused names and unreadable pictures: status 1, nothing written.
expect slash-name 1 "" -- "$nerav" make "$sample" --name a/b
check slash-name-said stderr_names "theme name"
expect empty-name 1 "" -- "$nerav" make "$sample" --name ""
expect missing-picture 1 "" -- "$nerav" make no-such.png
check missing-picture-said stderr_names "no-such.png"
check refused-writes-nothing bash -c '[ -z "$(ls -A . | grep -v temp)" ]'
cd ..

# A package in the current directory with the defaults, then centre and dark in --dir.
expect defaults 0 "release/1MySkin.vxtheme
release/1MySkin.jpg" -- "$nerav" make "$sample" --keep-work
check package-written test -s release/1MySkin.vxtheme
check preview-written test -s release/1MySkin.jpg
check no-bmp-left test ! -e release/1MySkin.bmp
check ini-right grep -q "overlay = 2" temp/prepare/overlay.ini
expect in-dir 0 "out/release/Dusk.vxtheme
out/release/Dusk.jpg" -- "$nerav" make "$sample" --dir out --name Dusk --align center --tone dark \
  --stretch-left 12 --stretch-right 34x --keep-work
check ini-centre grep -q "overlay = 3" out/temp/prepare/overlay.ini
check ini-dark grep -q "frame_border_title_activate_color = #ffffff" out/temp/prepare/overlay.ini
check ini-stretch grep -q "overlay_stretch_right = 34x" out/temp/prepare/overlay.ini

# A picture that cannot be read keeps the working BMP and the package as they were.
cp release/1MySkin.vxtheme before.vxtheme
cp temp/temp.bmp before.bmp
echo "not a picture" > notes.txt
expect unreadable 1 "" -- "$nerav" make notes.txt
check package-kept cmp -s release/1MySkin.vxtheme before.vxtheme
check working-kept cmp -s temp/temp.bmp before.bmp

# Without --keep-work the working files go after success; the package and the JPEG stay.
expect clean 0 "tidy/release/1MySkin.vxtheme
tidy/release/1MySkin.jpg" -- "$nerav" make "$sample" --dir tidy
check clean-no-temp test ! -e tidy/temp
check clean-release-kept test -s tidy/release/1MySkin.vxtheme -a -s tidy/release/1MySkin.jpg

finish
