#!/usr/bin/env bash
# The command-line conventions: help on every command, --opt=value, case-insensitive word
# values, booleans 0 and 1 only, the window's words and the message without a display, and the
# bash completion. Usage: NERAV=nerav WINDOW=1 SAMPLE=picture.png COMPLETION=nerav.bash
# conventions.sh (WINDOW=0 for a build without the window, which says so instead).
sample=$(realpath "${SAMPLE:?set SAMPLE to a picture}")
completion=$(realpath "${COMPLETION:?set COMPLETION to the bash completion file}")
. "$(dirname "$0")/../support/commands.sh"
said() { grep -q -- "$1" "$work/stderr.txt"; }

# Help, -h and --help on every command, anywhere among make's words: status 0, the help on
# standard output and nothing on standard error.
help_starts() {
  local name=$1 first=$2
  shift 2
  local out rc
  out=$("$@" 2>"$work/stderr.txt")
  rc=$?
  check "$name" [ "$rc" = 0 ] && check "$name starts" [ "${out%%$'\n'*}" = "$first" ] &&
    check "$name stderr" [ ! -s "$work/stderr.txt" ]
}
help_starts "--help" "Usage:" "$nerav" --help
help_starts "-h" "Usage:" "$nerav" -h
help_starts "--help after --lang" "Usage:" "$nerav" --lang en --help
help_starts "make --help" "Usage: nerav make PICTURE [OPTIONS]" "$nerav" make --help
help_starts "make -h" "Usage: nerav make PICTURE [OPTIONS]" "$nerav" make -h
help_starts "make -h among options" "Usage: nerav make PICTURE [OPTIONS]" \
  "$nerav" make "$sample" --align left -h
help_starts "bitmap --help" "Usage: nerav bitmap INPUT OUTPUT [OP ARG...]..." "$nerav" bitmap --help
help_starts "bitmap -h" "Usage: nerav bitmap INPUT OUTPUT [OP ARG...]..." "$nerav" bitmap -h
help_starts "bitmap --help OP" "dilate8 PASSES [BINARIZE [LEVEL [FG [BG]]]]" \
  "$nerav" bitmap --help dilate8
help_starts "bitmap -h OP" "info" "$nerav" bitmap -h info
help_starts "bitmap help after an operation" "crop TOP BOTTOM LEFT RIGHT" \
  "$nerav" bitmap in.png - crop --help
help_starts "bitmap help among files" "Usage: nerav bitmap INPUT OUTPUT [OP ARG...]..." \
  "$nerav" bitmap in.png - -h
check "make help names every option" bash -c \
  "'$nerav' make --help | grep -q -- '--align' && '$nerav' make --help | grep -q -- '--dir' &&
   '$nerav' make --help | grep -q -- '--width N|screen' && '$nerav' make --help | grep -q -- '--top N'"
check "tone help says what the window says" bash -c \
  "'$nerav' make --help | tr -s ' \n' ' ' | grep -q 'dark: white frame texts, for a dark picture'"
expect "-h after -- is a picture" 1 "" -- "$nerav" make -- -h
check "-h after -- named as a picture" said "'-h'\|-h:\|-h "
expect "help of an unknown operation" 2 "" -- "$nerav" bitmap --help frobnicate

# Every operation of the command-line contract is listed with its arguments; the contract's
# table of operations is written out here.
operations="info set-size get-pixel get-pixel-or set-pixel get-channel set-channel invert and-mask
scale crop halve-size scale-from-bmp paste-image flip-horizontal flip-vertical transpose
rotate-right rotate-left rotate rotate-zoom to-grey dither-rows dither-columns negate threshold
blend-pixel fade-edges forward-fourier inverse-fourier toggle-spectrum swap-quadrants
ideal-low-pass gaussian-low-pass clear-frequency scale-frequency get-spectrum-value
set-spectrum-value median-cross median-window min-max-window erode4 erode8 dilate4 dilate8
recursive-blur smear-up-left equalize ragged-frame clear-bmp-scratch region-difference
recognize-text"
"$nerav" bitmap --help > operations.txt
for op in $operations; do
  check "listed: $op" grep -q "^  $op\( \|$\)" operations.txt
  check "shown alone: $op" bash -c "'$nerav' bitmap --help $op | head -n 1 | grep -q '^$op'"
done
check "every listed operation is known" bash -c \
  "[ \$(grep -c '^  [a-z]' operations.txt) = $(echo $operations | wc -w) ]"
check "signature with nested optionals" grep -q '^  dilate8 PASSES \[BINARIZE \[LEVEL \[FG \[BG\]\]\]\]' operations.txt

# --opt=value and case-insensitive words give the very package --opt value gives.
mkdir a b
expect "spaced" 0 $'a/release/T.vxtheme\na/release/T.jpg' -- \
  "$nerav" make "$sample" --dir a --name T --align centre --tone dark
expect "equals and case" 0 $'b/release/T.vxtheme\nb/release/T.jpg' -- \
  "$nerav" make "$sample" --dir=b --name=T --align=CENTRE --tone=Dark
# The packages differ only in their entries' times, which are the time of each generation.
same_entries() {
  [ "$(unzip -Z1 a/release/T.vxtheme)" = "$(unzip -Z1 b/release/T.vxtheme)" ] || return 1
  for entry in overlay.ini overlay.png; do
    cmp -s <(unzip -p a/release/T.vxtheme "$entry") <(unzip -p b/release/T.vxtheme "$entry") ||
      return 1
  done
}
check "same package" same_entries
expect "center in capitals" 0 $'b/release/U.vxtheme\nb/release/U.jpg' -- \
  "$nerav" make "$sample" --dir=b --name=U --align=Center
expect "empty value after =" 2 "" -- "$nerav" make "$sample" --align=
expect "a flag takes no value" 2 "" -- "$nerav" make "$sample" --help=1 --frob
expect "a wrong word is still refused" 2 "" -- "$nerav" make "$sample" --tone=grey
check "refusal names the option" said "--tone takes light, dark or auto"

# Booleans are 0 or 1 only; a word that is no operation cannot start the next one.
write_sample_bmp in.bmp
expect "boolean 1" 0 "2 3 0" -- "$nerav" bitmap in.bmp - dilate8 1 1 info
expect "boolean 0" 0 "2 3 0" -- "$nerav" bitmap in.bmp - erode4 1 0 info
for bad in 7 2 -1 01 true; do
  expect "boolean $bad refused" 2 "" -- "$nerav" bitmap in.bmp - dilate8 2 "$bad"
  check "boolean $bad named" said "dilate8: argument BINARIZE must be 0 or 1, not '$bad'"
done
expect "required boolean" 2 "" -- "$nerav" bitmap in.bmp - get-spectrum-value 1 1 0 2

# The window's words: one picture, --lang en|zh_CN in any case, else status 2; without a
# display one line and status 1, whatever the picture.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
no_display_line='nerav: no display: use `nerav make` to build a theme without a window'
[ "${WINDOW:-1}" = 1 ] || no_display_line='nerav: this build has no designer window; see nerav --help'
for words in "" "$sample" "--lang en"; do
  # shellcheck disable=SC2086
  expect "no display: $words" 1 "" -- env LANGUAGE=en "${nodisplay[@]}" "$nerav" $words
  check "no display said: $words" [ "$(cat "$work/stderr.txt")" = "$no_display_line" ]
done
# In Chinese (LANGUAGE), the same lines in Chinese, still beginning with "nerav:" or the
# command's name; a build without the window speaks English.
chinese=(env LANGUAGE=zh_CN LC_ALL=C.UTF-8)
if [ "${WINDOW:-1}" = 1 ]; then
  for words in "" "--lang=ZH_cn $sample"; do
    # shellcheck disable=SC2086
    expect "no display in Chinese: $words" 1 "" -- "${chinese[@]}" "${nodisplay[@]}" "$nerav" $words
    check "no display said in Chinese: $words" \
      [ "$(cat "$work/stderr.txt")" = 'nerav: 没有显示器：请用 `nerav make` 在无窗口时制作主题' ]
  done
  expect "misspelt command in Chinese" 2 "" -- "${chinese[@]}" "$nerav" mkae x.jpg
  check "misspelt command said in Chinese" [ "$(cat "$work/stderr.txt")" = "nerav: 未知命令 'mkae'；是否想输入 'make'？" ]
  expect "range in Chinese" 2 "" -- "${chinese[@]}" "$nerav" bitmap in.bmp - threshold 300
  check "range said in Chinese" [ "$(cat "$work/stderr.txt")" = "nerav bitmap: threshold：参数 LEVEL 必须是整数 0 到 256 之间，而不是 '300'" ]
fi
expect "unknown language" 2 "" -- "${nodisplay[@]}" "$nerav" --lang fr
expect "two pictures" 2 "" -- "${nodisplay[@]}" "$nerav" a.png b.png
expect "unknown window option" 2 "" -- "${nodisplay[@]}" "$nerav" --frob

# The bash completion: options, their words and the operations, from the same tables.
complete_words() {
  bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _nerav
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | sort | tr '\n' ' '
}
check "completes commands" [ "$(complete_words nerav ma)" = "make " ]
check "completes make options" [ "$(complete_words nerav make x.png --al)" = "--align " ]
check "completes align words" [ "$(complete_words nerav make x.png --align c)" = "centre " ]
check "completes tone words" [ "$(complete_words nerav make x.png --tone "")" = "auto dark light " ]
check "completes tone words after =" [ "$(complete_words nerav make x.png --tone = "")" = "auto dark light " ]
check "completes tone words after = typed" [ "$(complete_words nerav make x.png --tone = d)" = "dark " ]
check "completes tone words in one word" [ "$(complete_words nerav make x.png --tone=d)" = "--tone=dark " ]
check "completes languages after =" [ "$(complete_words nerav --lang = z)" = "zh_CN " ]
check "completes width words" [ "$(complete_words nerav make x.png --width s)" = "screen " ]
check "completes languages" [ "$(complete_words nerav --lang z)" = "zh_CN " ]
check "completes operations" [ "$(complete_words nerav bitmap in.bmp - dil)" = "dilate4 dilate8 " ]
check "completes help of one" [ "$(complete_words nerav bitmap --help rotate-z)" = "rotate-zoom " ]

finish
