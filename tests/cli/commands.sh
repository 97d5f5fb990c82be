#!/usr/bin/env bash
# Runs the real `nerav` binary on real files: outputs, printed values, exit statuses, and that
# nothing is written on error. Usage: NERAV=path/to/nerav commands.sh
. "$(dirname "$0")/../support/commands.sh"
write_sample_bmp in.bmp

expect "info" 0 "2 3 0" -- "$nerav" bitmap in.bmp - info
expect "pixels in order" 0 $'0x00FFFFFF\n0x00FF0000\n0x000000FF\n0' -- \
  "$nerav" bitmap in.bmp - get-pixel 1 1 get-pixel 2 1 get-pixel 2 3 get-channel 2 3 2
expect "outside reads 0 or the default" 0 $'0x00000000\n0xFFFFFFFF' -- \
  "$nerav" bitmap in.bmp - get-pixel 3 1 get-pixel-or 0 1 0xFFFFFFFF
expect "round trip" 0 "" -- "$nerav" bitmap in.bmp out.bmp
check "round trip bytes" cmp -s in.bmp out.bmp
expect "chain" 0 "1 2 0" -- "$nerav" bitmap in.bmp small.bmp crop 1 0 1 0 scale 1 2 info
expect "crop refused stops the chain" 1 "" -- "$nerav" bitmap in.bmp - crop 0 0 2 1 info
check "crop refusal named" grep -q '^nerav bitmap: crop: ' stderr.txt
expect "optional dash" 0 "4 5 0" -- "$nerav" bitmap in.bmp - set-size 4 5 - info
expect "set-channel" 0 "0x00FFAB00" -- "$nerav" bitmap in.bmp - set-channel 1 2 0x1AB 1 set-channel 1 2 255 2 get-pixel 1 2

# Errors: status 2 for the command line, 1 for files and values; the output is never touched.
echo keep > keep.bmp
expect "unknown operation" 2 "" -- "$nerav" bitmap in.bmp keep.bmp invert frobnicate
expect "malformed number" 2 "" -- "$nerav" bitmap in.bmp keep.bmp scale 2 x
expect "missing argument" 2 "" -- "$nerav" bitmap in.bmp keep.bmp crop 1 2
expect "unknown output kind" 2 "" -- "$nerav" bitmap in.bmp out.xyz
expect "missing input" 1 "" -- "$nerav" bitmap missing.bmp keep.bmp
expect "negative size" 2 "" -- "$nerav" bitmap in.bmp keep.bmp set-size -1 4
expect "too large" 1 "" -- "$nerav" bitmap in.bmp keep.bmp scale 20000 20000
expect "printed before the error stays" 1 "2 3 0" -- "$nerav" bitmap in.bmp keep.bmp info scale 20000 20000
expect "unwritable output" 1 "" -- "$nerav" bitmap in.bmp no-such-folder/out.bmp
check "output untouched" [ "$(cat keep.bmp)" = keep ]
expect "no arguments for bitmap" 2 "" -- "$nerav" bitmap in.bmp
expect "unknown option" 2 "" -- "$nerav" --frobnicate
expect "version" 0 "nerav 0.1.0" -- "$nerav" --version
check "help" bash -c "'$nerav' --help | grep -q 'nerav bitmap INPUT OUTPUT'"

# ---- Transforms and the frequency domain ----
expect "quarter turn" 0 $'3 2 0\n0x00FF0000\n0x00FFFFFF' -- \
  "$nerav" bitmap in.bmp turned.bmp rotate-right info get-pixel 1 1 get-pixel 1 2
expect "turn back" 0 "" -- "$nerav" bitmap turned.bmp back.bmp rotate-left
check "turn back bytes" cmp -s in.bmp back.bmp
expect "square" 0 "" -- "$nerav" bitmap in.bmp square.bmp set-size 4 4 1
expect "fourier round trip" 0 "4 4 0" -- \
  "$nerav" bitmap square.bmp restored.bmp forward-fourier inverse-fourier info
check "fourier round trip bytes" cmp -s square.bmp restored.bmp
expect "low-pass chain" 0 $'4 4 1\n4 4 0' -- \
  "$nerav" bitmap square.bmp - forward-fourier 0 ideal-low-pass 0.5 info inverse-fourier info
expect "refused transform stops the chain" 1 "" -- "$nerav" bitmap in.bmp - forward-fourier info
check "refusal named" grep -q '^nerav bitmap: forward-fourier: ' stderr.txt
expect "no spectrum" 1 "" -- "$nerav" bitmap square.bmp keep.bmp get-spectrum-value 1 1 0 1
expect "spectrum of another size" 1 "" -- \
  "$nerav" bitmap square.bmp keep.bmp forward-fourier set-size 2 2 inverse-fourier
expect "blend outside" 1 "" -- "$nerav" bitmap in.bmp keep.bmp blend-pixel 3 1 0 0.5
expect "malformed edges" 2 "" -- "$nerav" bitmap in.bmp keep.bmp fade-edges 1,1
check "output untouched by transforms" [ "$(cat keep.bmp)" = keep ]

finish
