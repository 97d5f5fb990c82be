#!/usr/bin/env bash
# Runs the real `nerav bitmap` on pictures of other formats: PNG and JPEG outputs, inputs read
# through the converter, paste-image, that nothing is written on error, and who decodes.
# Usage: NERAV=path/to/nerav image_commands.sh
. "$(dirname "$0")/../support/commands.sh"
write_sample_bmp in.bmp

expect "png out" 0 "" -- "$nerav" bitmap in.bmp out.png
check "png signature" [ "$(bytes out.png 0 8)" = 89504e470d0a1a0a ]
check "png 3 x 2, 8-bit RGB" [ "$(bytes out.png 16 10)" = 00000003000000020802 ]
expect "png in, picture unchanged" 0 "" -- "$nerav" bitmap out.png back.bmp
expect "same picture through bmp" 0 "" -- "$nerav" bitmap in.bmp same.bmp
check "png round trip exact" cmp -s back.bmp same.bmp
cp out.png picture.dat
expect "format by content, not name" 0 $'2 3 0\n0x00808080' -- \
  "$nerav" bitmap picture.dat - info get-pixel 1 3

expect "jpeg out" 0 "" -- "$nerav" bitmap in.bmp out.JPEG
check "jpeg signature" [ "$(bytes out.JPEG 0 3)" = ffd8ff ]
check "jpeg baseline" grep -q $'\xff\xc0' out.JPEG
expect "jpeg in" 0 "2 3 0" -- "$nerav" bitmap out.JPEG - info
expect "jpg out" 0 "" -- "$nerav" bitmap out.png small.jpg scale 1 2
expect "jpg in" 0 "1 2 0" -- "$nerav" bitmap small.jpg - info

# paste-image: the PNG's top-left (white) lands at row 2, column 3 of a black 4 x 5 picture.
expect "paste-image" 0 $'0x00FFFFFF\n0x00000000\n0x00FF0000' -- \
  "$nerav" bitmap in.bmp - set-size 4 5 paste-image out.png 1 2 get-pixel 2 3 get-pixel 1 3 \
  get-pixel 3 3
expect "paste-image sticking out stops the chain" 1 "" -- \
  "$nerav" bitmap in.bmp - set-size 4 5 paste-image out.png 3 0 info
check "refusal named" grep -q '^nerav bitmap: paste-image: ' stderr.txt
expect "paste-image of a missing file" 1 "" -- "$nerav" bitmap in.bmp keep.png paste-image none.png 0 0
printf 'not a picture' > unreadable.dat
expect "paste-image of an unreadable file" 1 "" -- \
  "$nerav" bitmap in.bmp keep.png paste-image unreadable.dat 0 0
check "unreadable paste named" grep -qF "paste-image: cannot read picture 'unreadable.dat'" stderr.txt
# Causes named: a picture declared over the limit, a JPEG side over the format's.
printf '\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x27\x10\x00\x00\x27\x11\x08\x02\x00\x00\x00\xfe\x70\x26\xd5\x00\x00\x00\x00\x49\x44\x41\x54\x35\xaf\x06\x1e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82' \
  > huge.png
expect "picture over the limit" 1 "" -- "$nerav" bitmap huge.png -
check "size and limit named" grep -qF "the picture is 10000 × 10001, over the 100-megapixel limit" stderr.txt
expect "JPEG side over the limit" 1 "" -- "$nerav" bitmap in.bmp keep.jpg set-size 1 70000
check "JPEG side limit named" grep -qF "cannot write 'keep.jpg': JPEG sides are at most 65500" stderr.txt
expect "scale to nothing refused" 1 "" -- "$nerav" bitmap in.bmp keep.png scale 0 0
check "scale to nothing named" grep -qF "scale: a size of 0 x 0 leaves no picture" stderr.txt
expect "paste-image arguments" 2 "" -- "$nerav" bitmap in.bmp keep.png paste-image out.png 1
check "no temporary file left" [ -z "$(ls | grep -v -e '\.bmp$' -e '\.png$' -e '\.JPEG$' -e '\.jpg$' -e '\.dat$' -e stderr.txt)" ]

echo keep > keep.png
expect "unreadable input" 1 "" -- "$nerav" bitmap garbage.png keep.png
printf 'not a picture' > garbage.png
expect "corrupt input" 1 "" -- "$nerav" bitmap garbage.png keep.png
expect "unwritable output" 1 "" -- "$nerav" bitmap in.bmp no/such/dir/out.png
check "png output untouched" [ "$(cat keep.png)" = keep ]
expect "unknown output kind" 2 "" -- "$nerav" bitmap in.bmp out.gif

# Pictures are decoded by the nerav-decode beside the program (here one that only leaves a
# mark, so the read fails), or, with none beside it, by the program itself.
mkdir beside alone
cp "$nerav" beside/nerav
cp "$nerav" alone/nerav
printf '#!/bin/sh
touch "%s/helper-ran"
' "$work" > beside/nerav-decode
chmod +x beside/nerav-decode
expect "decoded by the helper beside" 1 "" -- beside/nerav bitmap out.JPEG - info
check "the helper beside was started" [ -e helper-ran ]
expect "no helper beside: decoded by the program itself" 0 "2 3 0" -- \
  alone/nerav bitmap out.JPEG - info

finish
