#!/usr/bin/env bash
# Runs the filter and recognition operations of the real `nerav bitmap` on small BMP files built
# with `nerav bitmap` itself. Usage: NERAV=path/to/nerav filters_commands.sh
. "$(dirname "$0")/../support/commands.sh"

# Any readable BMP to start from; every picture below is drawn over it.
printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > seed.bmp

# Centre red, above green, below blue, left black, right white: three equal channel sums.
"$nerav" bitmap seed.bmp tie.bmp set-size 3 3 set-pixel 2 2 0x0000FF set-pixel 1 2 0x00FF00 \
  set-pixel 3 2 0xFF0000 set-pixel 2 3 0xFFFFFF
expect_ok "median-cross tie" "0x00FF0000" "$nerav" bitmap tie.bmp - median-cross get-pixel 2 2
expect_ok "min-max-window brightest by default" "0x00FFFFFF" \
  "$nerav" bitmap tie.bmp - min-max-window 3 3 get-pixel 2 2
expect_ok "min-max-window darkest" "0x00000000" "$nerav" bitmap tie.bmp - min-max-window 3 3 0 get-pixel 2 2
# Green, red, blue down the middle column: equal sums keep their order, red is second.
expect_ok "median-window" "0x000000FF" "$nerav" bitmap tie.bmp - median-window 3 1 get-pixel 2 2
# A window whose cost is beyond the bound is refused at once, the bound named; one just within
# it on a small picture runs.
expect "median-window beyond reason" 1 "" -- timeout 10 "$nerav" bitmap seed.bmp - \
  set-size 1200 1700 median-window 1001 1001
check "median bound named" grep -qF "median-window: a 1001 x 1001 window over 2040000 pixels \
would take too long: (ROWS + COLUMNS) x pixels may be at most 1000000000" "$work/stderr.txt"
expect_ok "median-window within the bound" "0x00000000" \
  "$nerav" bitmap seed.bmp - set-size 100 100 median-window 999 999 get-pixel 1 1

# A white 10 x 12 picture with a black dot at (5, 6).
"$nerav" bitmap seed.bmp dot.bmp set-size 10 12 invert set-pixel 5 6 0
expect_ok "dilate8 then erode8" $'0x00000000\n0x00000000\n0x00FFFFFF' \
  "$nerav" bitmap dot.bmp - dilate8 1 get-pixel 4 5 erode8 1 get-pixel 5 6 get-pixel 4 5
expect_ok "dilate4 with a background given by place" $'0x00000000\n0x000000FF' \
  "$nerav" bitmap dot.bmp - dilate4 1 1 - - 0x0000FF get-pixel 5 7 get-pixel 1 1
expect_ok "no passes change nothing" "0x00FFFFFF" "$nerav" bitmap dot.bmp - erode4 0 get-pixel 1 1
expect_ok "blur, smear, equalise" "0x00FFFFFF" \
  "$nerav" bitmap dot.bmp - recursive-blur 4 smear-up-left equalize get-pixel 1 1

"$nerav" bitmap dot.bmp framed1.bmp ragged-frame 0xFF0000 clear-bmp-scratch
"$nerav" bitmap dot.bmp framed2.bmp ragged-frame 0xFF0000
if cmp -s framed1.bmp framed2.bmp && ! cmp -s framed1.bmp dot.bmp; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAIL ragged-frame: the same input must give the same frame"
fi

# A sheet of two 3 x 3 glyphs, black then red, and a white page with a red square at (2, 5).
"$nerav" bitmap seed.bmp sheet.bmp set-size 3 6 set-pixel 1 4 0xFF set-pixel 1 5 0xFF \
  set-pixel 1 6 0xFF set-pixel 2 4 0xFF set-pixel 2 5 0xFF set-pixel 2 6 0xFF \
  set-pixel 3 4 0xFF set-pixel 3 5 0xFF set-pixel 3 6 0xFF
"$nerav" bitmap seed.bmp page.bmp set-size 6 10 invert set-pixel 2 5 0xFF set-pixel 2 6 0xFF \
  set-pixel 2 7 0xFF set-pixel 3 5 0xFF set-pixel 3 6 0xFF set-pixel 3 7 0xFF \
  set-pixel 4 5 0xFF set-pixel 4 6 0xFF set-pixel 4 7 0xFF
expect_ok "recognize-text" "R" "$nerav" bitmap page.bmp - recognize-text sheet.bmp 0.05 2 KR
# COUNT alone keeps the default characters; CHARS alone, with COUNT skipped, counts 10 glyphs
# (the sheet's 6 columns then give none).
expect_ok "recognize-text with COUNT alone" "1" \
  "$nerav" bitmap page.bmp - recognize-text sheet.bmp 0.05 2
expect_ok "recognize-text with CHARS alone" "" \
  "$nerav" bitmap page.bmp - recognize-text sheet.bmp 0.05 - KR
expect_ok "recognize-text with narrowing and area" "R" \
  "$nerav" bitmap page.bmp - recognize-text sheet.bmp 0.05 2 KR 1 1 - - 5 0,1
check "recognize-text refuses no glyphs" bash -c \
  "! '$nerav' bitmap page.bmp - recognize-text sheet.bmp 0.05 0 KR 2>/dev/null"
check "recognize-text help names no unused argument" bash -c \
  "'$nerav' bitmap --help recognize-text | head -n 1 |
    grep -qx 'recognize-text SHEET THRESHOLD \[COUNT \[CHARS \[STARTROW \[STARTCOL \[ENDROW \[ENDCOL \[STEP \[NARROWING\]\]\]\]\]\]\]\]'"
# Red against black, and a column beyond the sheet that reads black.
expect_ok "region-difference" $'0\n1\n0.33333333333333331' \
  "$nerav" bitmap sheet.bmp - region-difference 4 1 3 3 page.bmp 5 2 \
  region-difference 4 1 3 3 sheet.bmp 1 1 region-difference 5 1 3 3 sheet.bmp 4 1

# A sheet or other picture that cannot be read is an error (status 1), and nothing is written.
echo keep > keep.bmp
for op in "recognize-text missing.bmp 0.5" "region-difference 1 1 2 2 missing.bmp 1 1"; do
  # shellcheck disable=SC2086
  "$nerav" bitmap page.bmp keep.bmp $op 2> stderr.txt
  rc=$?
  if [ "$rc" = 1 ] && [ "$(cat keep.bmp)" = keep ] && grep -q "missing.bmp" stderr.txt; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $op: status $rc, stderr [$(cat stderr.txt)]"
  fi
done

finish
