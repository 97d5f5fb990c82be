#!/usr/bin/env bash
# `nerav make --png fast|small`: fast is the default, both write an overlay.png that Pillow
# reads back as the picture (a small one and one large enough for two bands of rows), and
# another word is refused.
# Usage: NERAV=path/to/nerav SAMPLE=path/to/picture.png png_choice_commands.sh
sample=$(realpath "${SAMPLE:?set SAMPLE to a picture}")
. "$(dirname "$0")/../support/commands.sh"

# Pillow's reading of two pictures gives the same RGB pixels (Debian's python3-pil, hence
# Debian's python3).
same_pixels() {
  /usr/bin/python3 -c 'import sys
from PIL import Image
a, b = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
sys.exit(a.size != b.size or a.tobytes() != b.tobytes())' "$1" "$2"
}

"$nerav" bitmap "$sample" small.bmp >/dev/null
"$nerav" bitmap "$sample" large.bmp scale 700 1201 >/dev/null
for picture in small large; do
  for png in default fast small; do
    option=()
    [ "$png" != default ] && option=(--png "$png")
    expect "$picture-$png" 0 "$picture-$png/release/1MySkin.vxtheme
$picture-$png/release/1MySkin.jpg" -- "$nerav" make "$picture.bmp" --dir "$picture-$png" \
      "${option[@]}" --keep-work
    check "$picture-$png-pillow" same_pixels "$picture-$png/temp/prepare/overlay.png" "$picture.bmp"
  done
  check "$picture-default-is-fast" cmp -s "$picture-default/temp/prepare/overlay.png" \
    "$picture-fast/temp/prepare/overlay.png"
  check "$picture-small-differs" bash -c "! cmp -s $picture-fast/temp/prepare/overlay.png \
    $picture-small/temp/prepare/overlay.png"
done
expect png-word-refused 2 "" -- "$nerav" make small.bmp --dir refused --png tiny
check png-word-refused-writes-nothing test ! -e refused/release

finish
