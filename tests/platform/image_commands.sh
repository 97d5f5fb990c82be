#!/usr/bin/env bash
# Runs the real `nerav bitmap` on pictures of other formats: PNG and JPEG outputs, inputs read
# through the converter, paste-image, and that nothing is written on error.
# Usage: NERAV=path/to/nerav image_commands.sh
set -u
nerav=$(realpath "${NERAV:?set NERAV to the nerav binary}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
passed=0
failed=0

# expect NAME STATUS EXPECTED_STDOUT -- COMMAND...
expect() {
  local name=$1 status=$2 stdout=$3
  shift 4
  local out rc
  out=$("$@" 2>stderr.txt)
  rc=$?
  if [ "$rc" = "$status" ] && [ "$out" = "$stdout" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: status %s (want %s), stdout [%s] (want [%s]), stderr [%s]\n' \
      "$name" "$rc" "$status" "$out" "$stdout" "$(cat stderr.txt)"
  fi
}
check() {  # check NAME CONDITION...
  local name=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $name"; fi
}
bytes() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }

# A 2 x 3 24-bit BMP: bottom row blue, green, red; top row white, black, grey 0x808080.
{
  printf 'BM\x4e\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
  printf '\x03\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00'
  printf '\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
  printf '\xff\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00'
  printf '\xff\xff\xff\x00\x00\x00\x80\x80\x80\x00\x00\x00'
} > in.bmp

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
expect "paste-image sticking out goes on" 0 "4 5 0" -- \
  "$nerav" bitmap in.bmp - set-size 4 5 paste-image out.png 3 0 info
check "refusal named" grep -q '^nerav bitmap: paste-image: ' stderr.txt
expect "paste-image of a missing file" 1 "" -- "$nerav" bitmap in.bmp keep.png paste-image none.png 0 0
expect "paste-image arguments" 2 "" -- "$nerav" bitmap in.bmp keep.png paste-image out.png 1
check "no temporary file left" [ -z "$(ls | grep -v -e '\.bmp$' -e '\.png$' -e '\.JPEG$' -e '\.jpg$' -e '\.dat$' -e stderr.txt)" ]

echo keep > keep.png
expect "unreadable input" 1 "" -- "$nerav" bitmap garbage.png keep.png
printf 'not a picture' > garbage.png
expect "corrupt input" 1 "" -- "$nerav" bitmap garbage.png keep.png
expect "unwritable output" 1 "" -- "$nerav" bitmap in.bmp no/such/dir/out.png
check "png output untouched" [ "$(cat keep.png)" = keep ]
expect "unknown output kind" 2 "" -- "$nerav" bitmap in.bmp out.gif

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
