#!/usr/bin/env bash
# The memory sweep: `nerav bitmap` and `nerav make` run under address-space limits (ulimit -v)
# in 2 MB steps, from the least limit under which the program reads a tiny picture up to a little
# past the least limit under which each run succeeds, so that memory runs out at every step of
# each run in turn: reading, the operation, its threads, encoding and writing. Every run must end
# with status 0, or 1 with one line on stderr; never by a signal. The least limits found are
# printed. A sanitizer build cannot run under such limits (AddressSanitizer reserves terabytes of
# address space for its shadow memory at start, so it fails under any ulimit -v); the sweep then
# says so and reports itself skipped (status 77).
# Usage: NERAV=path/to/nerav memory_sweep.sh
. "$(dirname "$0")/../support/commands.sh"

if ! bash -c 'ulimit -v 4000000 && exec "$0" --version' "$nerav" >/dev/null 2>&1; then
  echo "skipped: nerav does not start under ulimit -v: a sanitizer build reserves terabytes of" \
    "address space for its shadow memory, beyond any limit"
  exit 77
fi

step=2048   # KB
past=8192   # KB swept beyond the least limit that succeeds

# limited KB COMMAND...: runs the command under that limit; its status.
limited() {
  local limit=$1
  shift
  bash -c 'ulimit -v "$0" && exec "$@"' "$limit" "$@" >/dev/null 2>"$work/stderr.txt"
}

# least_success LOW SPAN COMMAND...: the least limit (to within a step) from LOW to LOW + SPAN
# (KB) under which the command succeeds.
least_success() {
  local low=$1 high=$(($1 + $2)) middle
  shift 2
  while [ $((high - low)) -gt "$step" ]; do
    middle=$(((low + high) / 2))
    if limited "$middle" "$@"; then high=$middle; else low=$middle; fi
  done
  echo "$high"
}

# A 1200 x 900 picture of noise (3.2 MB as BMP, as large as PNG or JPEG at quality 100; over the
# million pixels from which the filters and rotations take a second thread), and a tiny one.
{
  printf 'BM\x76\x70\x31\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
  printf '\xb0\x04\x00\x00\x84\x03\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00'
  printf '\x40\x70\x31\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
  head -c 3240000 /dev/urandom
} > noise.bmp
"$nerav" bitmap noise.bmp noise.png
"$nerav" bitmap noise.bmp tiny.bmp scale 2 2

start=$(least_success 0 2000000 "$nerav" bitmap tiny.bmp - info)
echo "nerav reads a tiny picture from ${start} KB"

# sweep NAME COMMAND...: the command at every step from the start to a little past its least
# limit.
sweep() {
  local name=$1 least limit status lines bad=0 failures=0
  shift
  least=$(least_success "$start" 262144 "$@")
  for ((limit = start; limit <= least + past; limit += step)); do
    rm -rf out.* release temp
    limited "$limit" "$@"
    status=$?
    lines=$(wc -l < "$work/stderr.txt")
    if [ "$status" = 1 ] && [ "$lines" = 1 ]; then
      failures=$((failures + 1))
    elif [ "$status" != 0 ] || [ "$lines" != 0 ]; then
      bad=$((bad + 1))
      echo "FAIL $name under ${limit} KB: status $status, stderr: $(head -c 300 "$work/stderr.txt")"
    fi
  done
  echo "$name: succeeds from ${least} KB; $failures runs below that ended with one message"
  check "$name never ends by a signal or without its message" [ "$bad" = 0 ]
  # The sweep did reach below the run's needs.
  check "$name ran short in the sweep" [ "$failures" -gt 0 ]
}

sweep jpeg-output "$nerav" bitmap noise.bmp out.jpg
sweep png-output "$nerav" bitmap noise.bmp out.png
sweep bmp-output "$nerav" bitmap noise.png out.bmp
sweep median-cross "$nerav" bitmap noise.bmp - median-cross
sweep median-window "$nerav" bitmap noise.bmp - median-window 5 5
sweep rotate-right "$nerav" bitmap noise.bmp out.png rotate-right
sweep rotate "$nerav" bitmap noise.bmp out.bmp rotate 33
sweep make "$nerav" make noise.bmp --name M

finish
