#!/usr/bin/env bash
# Each mistake a user can make on the command line, as a table: the words, the exit status and
# the one line on standard error; and that the output file is left as it was.
# Usage: NERAV=path/to/nerav mistakes.sh
. "$(dirname "$0")/../support/commands.sh"
write_sample_bmp in.bmp
echo keep > keep.png
mkdir existing

# STATUS|MESSAGE|WORDS (words split at spaces)
while IFS='|' read -r status message words; do
  [ -z "$status" ] && continue
  # shellcheck disable=SC2086
  expect "$words" "$status" "" -- env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$nerav" $words
  check "said: $words" [ "$(cat "$work/stderr.txt")" = "$message" ]
done <<'TABLE'
1|nerav bitmap: crop: the margins would leave no row or no column|bitmap in.bmp keep.png crop 30 30 0 0
1|nerav bitmap: forward-fourier: the picture is not a square with a power-of-two side|bitmap in.bmp keep.png forward-fourier
1|nerav bitmap: halve-size: the picture is too small to halve|bitmap in.bmp keep.png crop 1 0 0 0 crop 0 0 0 2 halve-size
2|nerav bitmap: median-window: argument ROWS must be an integer 1 or more, not '0'|bitmap in.bmp keep.png median-window 0 0
2|nerav bitmap: threshold: argument LEVEL must be an integer from 0 to 256, not '300'|bitmap in.bmp keep.png threshold 300
2|nerav bitmap: blend-pixel: argument OPACITY must be a real number from 0 to 1, not '2'|bitmap in.bmp keep.png blend-pixel 1 1 0xFF0000 2
2|nerav bitmap: erode4: argument PASSES must be an integer 0 or more, not '-1'|bitmap in.bmp keep.png erode4 -1
2|nerav bitmap: get-channel: argument CH must be an integer from 0 to 2, not '5'|bitmap in.bmp keep.png get-channel 1 1 5
2|nerav bitmap: set-size: argument H must be an integer 0 or more, not '-1'|bitmap in.bmp keep.png set-size -1 4
2|nerav bitmap: set-pixel: argument VALUE must be a colour, 0xBBGGRR as a pixel holds it or #RRGGBB, not '#FF00'|bitmap in.bmp keep.png set-pixel 1 1 #FF00
2|nerav bitmap: unknown operation 'inof'; did you mean 'info'?|bitmap in.bmp keep.png inof
2|nerav bitmap: unknown operation 'inof'; did you mean 'info'?|bitmap in.bmp keep.png set-size 2 2 inof
2|nerav bitmap: unknown operation 'frobnicate' (nerav bitmap --help lists them)|bitmap --help frobnicate
2|nerav make: --width takes a whole number from 1 to 30000 or screen, not 'abc'|make in.bmp --width abc
2|nerav make: --top takes a whole number from 0 to 100000, not '-5'|make in.bmp --top -5
2|nerav make: --stretch-left takes a whole number from 0 to 100000, not 'abc'|make in.bmp --stretch-left abc
2|nerav make: --stretch-right takes a whole number from 0 to 100000, not '100001'|make in.bmp --stretch-right 100001
2|nerav make: unknown option '--wdith'; did you mean '--width'?|make in.bmp --wdith 5
2|nerav make: --tone takes light, dark or auto, not 'grey'|make in.bmp --tone=grey
1|nerav make: --dir: there is no folder 'no/such' to make 'no/such/dir' in|make in.bmp --dir no/such/dir
2|nerav: unknown command 'mkae'; did you mean 'make'?|mkae x.jpg
2|nerav: unknown command 'bitmpa'; did you mean 'bitmap'?|bitmpa in.bmp - info
2|nerav: unknown command 'help'; did you mean '--help'?|help
2|nerav: unknown option '--lnag'; did you mean '--lang'?|--lnag en
TABLE
check "output untouched" [ "$(cat keep.png)" = keep ]
check "no folder made for a missing --dir" [ ! -e no ]

# What is taken: colours in both forms, names in any case, --help=OP, a --dir one level new.
expect "#RRGGBB is red, green, blue in pixel order" 0 "0x000000FF" -- \
  "$nerav" bitmap in.bmp - set-pixel 1 1 '#FF0000' get-pixel 1 1
expect "#RRGGBB is red, green, blue in 0xRRGGBB order" 0 "0x000000FF" -- \
  "$nerav" bitmap in.bmp - blend-pixel 1 1 '#FF0000' 1 get-pixel 1 1
expect "0x keeps the operation's order" 0 $'0x00FF0000\n0x000000FF' -- \
  "$nerav" bitmap in.bmp - set-pixel 1 1 0xFF0000 get-pixel 1 1 blend-pixel 1 1 0xFF0000 1 get-pixel 1 1
expect "names in any case" 0 "1 1 0" -- "$nerav" bitmap in.bmp - SCALE 1 1 Info
expect "--help=OP" 0 "$("$nerav" bitmap --help scale)" -- "$nerav" bitmap --help=scale
check "help states the order" bash -c "'$nerav' bitmap --help set-pixel | grep -q '0xBBGGRR as a pixel'"
check "help states the range" bash -c "'$nerav' bitmap --help threshold | grep -q 'from 0 to 256'"
check "help states the default" bash -c "'$nerav' bitmap --help fade-edges | grep -q 'default 20'"
check "help lists families" bash -c "'$nerav' bitmap --help | grep -q '^Erosion and dilation:'"
check "make help states a range" bash -c "'$nerav' make --help | grep -q 'from 0 to 100000'"
check "help states the statuses" bash -c "'$nerav' --help | grep -q '130 when ended by Ctrl+C'"
expect "a new --dir one level deep" 0 $'existing/new/release/T.vxtheme\nexisting/new/release/T.jpg' -- \
  "$nerav" make in.bmp --dir existing/new --name T

finish
