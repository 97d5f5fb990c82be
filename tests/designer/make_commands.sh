#!/usr/bin/env bash
# Runs `nerav make` on a real picture: printed paths, written files, exit statuses, and that
# nothing is written when the command line or the theme name is refused.
# Usage: NERAV=path/to/nerav SAMPLE=path/to/picture.png [WINDOW=0] make_commands.sh (WINDOW=0 for
# a build without the window)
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
  --stretch-left 12 --stretch-right ３４ --keep-work
check ini-centre grep -q "overlay = 3" out/temp/prepare/overlay.ini
check ini-dark grep -q "frame_border_title_activate_color = #ffffff" out/temp/prepare/overlay.ini
check ini-stretch grep -q "overlay_stretch_right = 34" out/temp/prepare/overlay.ini
expect refused-stretch 1 "" -- "$nerav" make "$sample" --dir refused --stretch-left 12abc
check refused-stretch-said stderr_names "left stretch width \"12abc\" is not a whole number"
check refused-stretch-writes-nothing test ! -e refused/release

# --tone auto on made pictures prints the chosen tone and its worst contrast (worked out in
# tests/designer/contrast_test.cpp).
"$nerav" bitmap "$sample" black.png set-size 574 924 >/dev/null
"$nerav" bitmap black.png white.png invert >/dev/null
"$nerav" bitmap white.png grey.png and-mask 0x808080 >/dev/null
"$nerav" bitmap white.png low.png crop 0 300 0 0 and-mask 0x333333 >/dev/null
"$nerav" bitmap white.png split.png paste-image low.png 300 0 >/dev/null
for c in "white light 14.25:1 at the tab" "black dark 3.20:1 at the tab" \
  "grey light 3.61:1 at the tab" "split light 1.66:1 at the status bar"; do
  set -- $c
  expect "auto-$1" 0 "auto/release/$1.vxtheme
auto/release/$1.jpg" -- "$nerav" make "$1.png" --dir auto --name "$1" --tone auto \
    --keep-work
  check "auto-$1-said" stderr_names "tone $2, worst text contrast ${*:3}"
  check "auto-$1-ini" grep -q "statusbar_text_color = #$([ "$2" = dark ] && echo ffffff || echo 000000)" \
    auto/temp/prepare/overlay.ini
done
expect bad-tone 2 "" -- "$nerav" make "$sample" --tone sepia

# --width and --top: overlay.png is the picture scaled to that width, from that row on.
expect width-top 0 "fit/release/1MySkin.vxtheme
fit/release/1MySkin.jpg" -- "$nerav" make split.png --dir fit --width 462 --top 100 \
  --keep-work
expect width-top-size 0 "187 462 0" -- "$nerav" bitmap fit/temp/prepare/overlay.png - info
if [ "${WINDOW:-1}" = 1 ]; then
  QT_QPA_PLATFORM=offscreen expect width-screen 0 "screen/release/1MySkin.vxtheme
screen/release/1MySkin.jpg" -- "$nerav" make split.png --dir screen --width screen \
    --keep-work
  # The offscreen platform's screen is 800 pixels wide.
  expect width-screen-size 0 "497 800 0" -- "$nerav" bitmap screen/temp/prepare/overlay.png - info
else
  # A build without the window has no screen to ask.
  expect width-screen-refused 1 "" -- "$nerav" make split.png --dir screen --width screen
  check width-screen-said stderr_names "no screen to measure"
fi
expect bad-width 2 "" -- "$nerav" make "$sample" --width 0
expect bad-top 2 "" -- "$nerav" make "$sample" --top -3
expect top-too-low 1 "" -- "$nerav" make split.png --dir low --top 574
check top-too-low-said stderr_names "top row 574"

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
