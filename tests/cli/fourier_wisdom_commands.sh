#!/usr/bin/env bash
# FFTW's wisdom kept between runs of `nerav bitmap ... forward-fourier`: saved in
# $XDG_CACHE_HOME/nerav/fftw-wisdom (else ~/.cache/nerav/), read by the next run (which then
# has nothing new to save), damaged or foreign wisdom replaced, and no cache folder no harm.
# Usage: NERAV=path/to/nerav SAMPLE=path/to/picture.png fourier_wisdom_commands.sh
sample=$(realpath "${SAMPLE:?set SAMPLE to a picture}")
. "$(dirname "$0")/../support/commands.sh"

"$nerav" bitmap "$sample" square.bmp scale 64 64 >/dev/null
round_trip() { "$nerav" bitmap square.bmp "$1" forward-fourier 0 inverse-fourier; }
is_wisdom() { [ "$(head -c 6 "$1")" = "(fftw-" ]; }
inode() { stat -c %i "$1"; }
export XDG_CACHE_HOME=$work/cache
wisdom=$XDG_CACHE_HOME/nerav/fftw-wisdom

expect first-run 0 "" -- round_trip first.bmp
check saved is_wisdom "$wisdom"
saved=$(inode "$wisdom")
expect second-run 0 "" -- round_trip second.bmp
check read-not-measured-again test "$(inode "$wisdom")" = "$saved"
check same-result cmp -s first.bmp second.bmp

for damage in "garbage" "(fftw-3.3.10 fftwf_wisdom #x0 #x0 #x0 #x0 (fftwf_codelet_n1_64 0 #x0 #x0 #x0 #x0 #x0)"; do
  printf '%s' "$damage" >"$wisdom"
  expect "damaged-run-${damage:0:7}" 0 "" -- round_trip damaged.bmp
  check "damaged-replaced-${damage:0:7}" is_wisdom "$wisdom"
done

# Without XDG_CACHE_HOME the folder is under HOME; a relative XDG_CACHE_HOME counts as unset.
mkdir home
expect home-cache 0 "" -- env XDG_CACHE_HOME=relative HOME="$work/home" \
  "$nerav" bitmap square.bmp home.bmp forward-fourier 0 inverse-fourier
check home-cache-saved is_wisdom home/.cache/nerav/fftw-wisdom
check no-relative-folder test ! -e relative
# No folder can be made there (a read-only home): the transform still runs.
expect no-cache 0 "" -- env XDG_CACHE_HOME=/dev/null/cache HOME=/dev/null \
  "$nerav" bitmap square.bmp none.bmp forward-fourier 0 inverse-fourier
check no-cache-result test -s none.bmp

finish
