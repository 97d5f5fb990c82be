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
expect refused-stretch 2 "" -- "$nerav" make "$sample" --dir refused --stretch-left abc
check refused-stretch-said stderr_names "--stretch-left takes a whole number from 0 to 100000, not 'abc'"
check refused-stretch-writes-nothing test ! -e refused/release

# --tone auto on made pictures prints the chosen tone and its worst contrast (worked out in
# tests/designer/contrast_test.cpp).
"$nerav" bitmap "$sample" black.png set-size 574 924 >/dev/null
"$nerav" bitmap black.png white.png invert >/dev/null
"$nerav" bitmap white.png grey.png and-mask 0x808080 >/dev/null
"$nerav" bitmap white.png low.png crop 0 300 0 0 and-mask 0x333333 >/dev/null
"$nerav" bitmap white.png split.png paste-image low.png 300 0 >/dev/null
for c in "white light 1.12:1 at the address hint" "black dark 1.00:1 at the toolbar hover" \
  "grey dark 1.66:1 at the inactive title" "split light 1.12:1 at the address hint"; do
  set -- $c
  expect "auto-$1" 0 "auto/release/$1.vxtheme
auto/release/$1.jpg" -- "$nerav" make "$1.png" --dir auto --name "$1" --tone auto \
    --keep-work
  check "auto-$1-said" stderr_names "tone $2, worst text contrast ${*:3}"
  check "auto-$1-ini" grep -q "statusbar_text_color = #$([ "$2" = dark ] && echo ffffff || echo 000000)" \
    auto/temp/prepare/overlay.ini
done
expect bad-tone 2 "" -- "$nerav" make "$sample" --tone sepia

# --colour: the key's line alone changes in the tone's template (--color too); a malformed
# colour, an unknown key or a key given twice is refused with the form expected.
expect colour 0 "colour/release/1MySkin.vxtheme
colour/release/1MySkin.jpg" -- "$nerav" make white.png --dir colour --keep-work --tone dark \
  --colour tabbar_text_color=#12AB9f --color=toolbar_text_Hover_color=#ffffff
expect template 0 "template/release/1MySkin.vxtheme
template/release/1MySkin.jpg" -- "$nerav" make white.png --dir template --keep-work --tone dark \
  --colours template
changed_lines() { diff template/temp/prepare/overlay.ini colour/temp/prepare/overlay.ini | grep '^>'; }
check colour-in-place [ "$(changed_lines)" = "$(printf '> toolbar_text_Hover_color = #ffffff\r\n> tabbar_text_color = #12ab9f\r')" ]
expect plain 0 "plain/release/1MySkin.vxtheme
plain/release/1MySkin.jpg" -- "$nerav" make white.png --dir plain --keep-work --tone dark
check template-kept cmp -s plain/temp/prepare/overlay.ini template/temp/prepare/overlay.ini
# A package made again keeps its colours: the same overlay.ini, byte for byte; with
# --colours template it goes back to the tone's template.
expect colour-again 0 "again/release/1MySkin.vxtheme
again/release/1MySkin.jpg" -- "$nerav" make colour/release/1MySkin.vxtheme --dir again --keep-work
check colour-again-same cmp -s again/temp/prepare/overlay.ini colour/temp/prepare/overlay.ini
expect colour-again-template 0 "reset/release/1MySkin.vxtheme
reset/release/1MySkin.jpg" -- "$nerav" make colour/release/1MySkin.vxtheme --dir reset \
  --keep-work --colours template
check colour-again-template-same cmp -s reset/temp/prepare/overlay.ini template/temp/prepare/overlay.ini
for c in "unknown no_such_key=#000000 unknown key 'no_such_key'" \
  "short tabbar_text_color=#12345 tabbar_text_color: '#12345' is not a colour" \
  "no-hash tabbar_text_color=123456 is not a colour" \
  "no-key #123456 --colour takes KEY=#RRGGBB"; do
  set -- $c
  expect "colour-$1" 2 "" -- "$nerav" make white.png --dir refused --colour "$2"
  check "colour-$1-said" stderr_names "${*:3}"
done
expect colour-twice 2 "" -- "$nerav" make white.png --dir refused --colour \
  statusbar_text_color=#000000 --color statusbar_text_color=#000001
check colour-twice-said stderr_names "statusbar_text_color is given twice"
check colour-form-said stderr_names "KEY=#RRGGBB"
expect bad-scrim 2 "" -- "$nerav" make white.png --scrim 61
expect bad-colours 2 "" -- "$nerav" make white.png --colours some
check colour-refused-writes-nothing test ! -e refused

# --colours auto and --verbose on the made pictures: every text reaches 4.5:1 (separators 3:1),
# one line each on stderr; the template's figures without them.
for p in white black split grey; do
  expect "auto-colours-$p" 0 "suggest/release/$p.vxtheme
suggest/release/$p.jpg" -- "$nerav" make "$p.png" --dir suggest --name "$p" --colours auto --verbose
  check "auto-colours-$p-lines" [ "$(grep -c '^  .*#[0-9a-f]\{6\}  [0-9.]*:1$' "$work/stderr.txt")" = 13 ]
  check "auto-colours-$p-none-below" bash -c "! grep -q below '$work/stderr.txt'"
done
expect verbose-template 0 "verbose/release/1MySkin.vxtheme
verbose/release/1MySkin.jpg" -- "$nerav" make black.png --dir verbose --verbose
check verbose-template-said stderr_names "light tone, scrim 0 %, worst text contrast 1.00:1 at the title:"
check verbose-template-below stderr_names "toolbar_text_color  *#000000  1.00:1  (below 4.50:1)"
# Stripes of black and white 32 pixels wide: no colour reads on both; --scrim auto finds the
# least shade with which every text reaches 4.5:1, baked into overlay.png's frame rows only.
"$nerav" bitmap white.png stripe.png crop 0 0 0 892 >/dev/null
pastes=()
for x in $(seq 0 64 892); do pastes+=(paste-image stripe.png 0 "$x"); done
"$nerav" bitmap black.png stripes.png "${pastes[@]}" >/dev/null
expect scrim 0 "scrim/release/1MySkin.vxtheme
scrim/release/1MySkin.jpg" -- "$nerav" make stripes.png --dir scrim --colours auto --scrim auto \
  --verbose --keep-work
check scrim-said stderr_names "tone, scrim [1-9][0-9]* %, worst text contrast"
check scrim-reads bash -c "! grep -q below '$work/stderr.txt'"
top_pixels() { "$nerav" bitmap scrim/temp/prepare/overlay.png - get-pixel 1 1 get-pixel 1 40 | tr -d '\n'; }
check scrim-top-shaded [ "$(top_pixels)" != 0x00FFFFFF0x00000000 ]
check scrim-middle-kept [ "$("$nerav" bitmap scrim/temp/prepare/overlay.png - get-pixel 287 1)" = 0x00FFFFFF ]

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

# The package's entries as zipinfo lists them: mode 0644 for both, the INI deflated. The PNG
# is stored when Deflate would only make it larger, as for the small writer's PNG of the
# photo; the fast writer's PNG, without repeated strings, Deflate still shrinks.
entry() { zipinfo "$1"/release/1MySkin.vxtheme "$2" | awk '{print $1, $6}'; }
ini_deflated() { [[ "$(entry tidy overlay.ini)" == "-rw-r--r-- def"? ]]; }
check zip-ini-mode-method ini_deflated
png_deflated() { [[ "$(entry tidy overlay.png)" == "-rw-r--r-- def"? ]]; }
check zip-fast-png-mode-method png_deflated
"$nerav" make "$sample" --dir small --png small >/dev/null
check zip-small-png-mode-method test "$(entry small overlay.png)" = "-rw-r--r-- stor"

# Sizes that work but surprise get a note on stderr each, and the package is made all the same.
"$nerav" bitmap "$sample" tiny.png scale 20 50
expect note-stretch-enlarged 0 "notes/release/1MySkin.vxtheme
notes/release/1MySkin.jpg" -- "$nerav" make tiny.png --dir notes --stretch-left 3000 \
  --stretch-right 3000 --width 3840
check note-stretch-said stderr_names "nerav make: The stretch widths 3000 + 3000 are wider than"
check note-enlarged-said stderr_names "nerav make: The picture is enlarged 76.8 times"
check notes-one-line-each test "$(wc -l < "$work/stderr.txt")" = 2
"$nerav" bitmap "$sample" narrow.png scale 3000 400
expect note-tall 0 "tall/release/1MySkin.vxtheme
tall/release/1MySkin.jpg" -- "$nerav" make narrow.png --dir tall
check note-tall-said stderr_names "overlay.png is 400 x 3000 pixels, more than 4 times as high"
expect no-notes 0 "plain/release/1MySkin.vxtheme
plain/release/1MySkin.jpg" -- "$nerav" make "$sample" --dir plain
check no-notes-said test ! -s "$work/stderr.txt"

finish
