#!/usr/bin/env bash
# Every file of the BMP Suite read by `nerav bitmap` under its own name and under a name that
# does not end in .bmp: one reader for both (the converter, behind the decoding fence), so the
# same status, the same values and the same picture. Usage: NERAV=nerav SUITE=tests/data/bmpsuite
# bmp_names_commands.sh
suite=$(realpath "${SUITE:?set SUITE to the BMP Suite folder}")
. "$(dirname "$0")/../support/commands.sh"

# run NAME OUTPUT: status and printed values of reading NAME and writing OUTPUT.
run() {
  "$nerav" bitmap "$1" "$2" info get-pixel 1 1 2>/dev/null
  echo "status $?"
}
for file in "$suite"/*/*.bmp; do
  kind=$(basename "$(dirname "$file")")
  name=$kind/$(basename "$file")
  cp "$file" picture.bmp
  cp "$file" picture.pic
  rm -f as-bmp.bmp as-pic.bmp
  as_bmp=$(run picture.bmp as-bmp.bmp)
  as_pic=$(run picture.pic as-pic.bmp)
  check "$name: same answer under both names" [ "$as_bmp" = "$as_pic" ]
  if [ -e as-bmp.bmp ] || [ -e as-pic.bmp ]; then
    check "$name: same picture under both names" cmp -s as-bmp.bmp as-pic.bmp
  fi
  # The suite's good files (g/) all read.
  [ "$kind" = g ] && check "$name: read" [ "${as_bmp##*$'\n'}" = "status 0" ]
done

finish
