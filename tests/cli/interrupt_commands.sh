#!/usr/bin/env bash
# Ctrl+C, SIGTERM and SIGHUP during a long `nerav bitmap` run: the real program ends soon, with
# status 130 and one line on stderr, and the output file keeps its earlier content; the time each
# operation took to stop is printed. Also a file-size limit (a write error, not a signal) and the
# refusal of a Fourier transform whose arrays do not fit in memory.
# Usage: NERAV=path/to/nerav interrupt_commands.sh
. "$(dirname "$0")/../support/commands.sh"

printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > seed.bmp
# 2048 x 2048 with a varied content: the 101 x 101 median of it runs for many seconds.
"$nerav" bitmap seed.bmp big.bmp set-size 2048 2048 fade-edges 1,1,1,1 1024 0xFF8040 \
  rotate 33 to-grey
# 8192 x 8192 (a 192 MB BMP): the blur, the smear and the Fourier transform of it run for
# seconds, the Fourier transform its first seconds sizing its arrays. 10000 x 10000 (300 MB):
# writing it takes a good part of a second.
"$nerav" bitmap big.bmp huge.bmp scale 8192 8192
"$nerav" bitmap big.bmp largest.bmp scale 10000 10000
cp seed.bmp out.bmp

# now_ms: the time in milliseconds.
now_ms() { date +%s%3N; }

# interrupt NAME SIGNAL WHEN INPUT OUTPUT OP...: starts the run and sends SIGNAL while it works.
# WHEN "working": the run prints the picture's size first (values are flushed as they are
# printed), so the signal goes once that line is there and the operations that follow are at
# work; each chain below lasts far longer than that wait, however fast the machine. WHEN
# "writing": the signal goes once the output's private staging file is there. WHEN "deflating":
# once the PNG encoder's thread "nerav-deflate" runs, inside the one libdeflate call that
# compresses the whole picture. The output must keep its earlier content, a copy of seed.bmp.
interrupt() {
  local name=$1 signal=$2 when=$3 input=$4 output=$5
  shift 5
  rm -f started.txt
  # With job control on, the background run gets SIGINT as a foreground one would (otherwise the
  # shell starts it with SIGINT ignored, which nerav keeps).
  set -m
  if [ "$when" != working ]; then
    "$nerav" bitmap "$input" "$output" "$@" >started.txt 2>interrupt.txt &
  else
    "$nerav" bitmap "$input" "$output" info "$@" >started.txt 2>interrupt.txt &
  fi
  local pid=$!
  set +m
  if [ "$when" = writing ]; then
    while ! ls -A | grep -q '^\.nerav-staging-' && kill -0 "$pid" 2>/dev/null; do sleep 0.005; done
  elif [ "$when" = deflating ]; then
    until grep -qsx nerav-deflate /proc/"$pid"/task/*/comm || ! kill -0 "$pid" 2>/dev/null; do
      sleep 0.005
    done
  else
    until [ -s started.txt ] || ! kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  fi
  check "$name still running before the signal" kill -0 "$pid"
  local sent ended status
  sent=$(now_ms)
  kill -"$signal" "$pid"
  # Wait up to 30 s for the end; the time taken is printed, the bound (generous, for the
  # sanitizers) only catches a run that ignores the request.
  while kill -0 "$pid" 2>/dev/null && [ $(($(now_ms) - sent)) -lt 30000 ]; do sleep 0.01; done
  ended=$(now_ms)
  wait "$pid"
  status=$?
  echo "$name: SIG$signal to exit in $((ended - sent)) ms"
  check "$name ends" [ $((ended - sent)) -lt 30000 ]
  check "$name ends with status 130" [ "$status" = 130 ]
  check "$name says so" [ "$(cat interrupt.txt)" = "nerav bitmap: interrupted; nothing was written" ]
  check "$name output untouched" cmp -s "$output" seed.bmp
  check "$name no partial file left" [ -z "$(ls -A | grep '^\.nerav-staging-')" ]
}

# repeat N OP...: the operation N times in a row.
repeat() {
  local n=$1
  shift
  for _ in $(seq "$n"); do printf '%s\n' "$@"; done
}

mapfile -t medians < <(repeat 20 median-window 101 101)
mapfile -t blurs < <(repeat 8 recursive-blur 50)
mapfile -t smears < <(repeat 16 smear-up-left)
mapfile -t fouriers < <(repeat 6 forward-fourier inverse-fourier)
# Each paste reads the 300 MB BMP again: most of the chain's time is BMP reading.
mapfile -t pastes < <(repeat 8 paste-image largest.bmp 0 0)
interrupt median-window INT working big.bmp out.bmp "${medians[@]}"
interrupt recursive-blur INT working huge.bmp out.bmp "${blurs[@]}"
interrupt smear-up-left TERM working huge.bmp out.bmp "${smears[@]}"
interrupt forward-fourier HUP working huge.bmp out.bmp "${fouriers[@]}"
interrupt writing INT writing largest.bmp out.bmp
interrupt bmp-read INT working seed.bmp out.bmp set-size 10000 10000 "${pastes[@]}"
cp seed.bmp out.png
interrupt png-deflate INT deflating largest.bmp out.png

# A file-size limit while writing is a write error: status 1, the cause named, nothing left.
expect file-size-limit 1 "" -- bash -c 'ulimit -f 100 && exec "$0" bitmap big.bmp out.bmp' "$nerav"
check "file-size limit named" grep -qF "nerav bitmap: cannot write 'out.bmp': file too large" stderr.txt
check "file-size limit output untouched" cmp -s out.bmp seed.bmp
check "file-size limit no partial file left" [ -z "$(ls -A | grep '^\.nerav-staging-')" ]

# A 4096 x 4096 spectrum takes 768 MB: under a 600 MB address-space limit it is refused. A
# sanitizer build cannot start under such a limit at all; it leaves this part out.
if bash -c "ulimit -v 600000 && exec \"$nerav\" --version" >/dev/null 2>&1; then
  "$nerav" bitmap seed.bmp side4096.png set-size 4096 4096
  expect "spectrum beyond the memory limit" 1 "" -- \
    bash -c "ulimit -v 600000 && exec \"$nerav\" bitmap side4096.png out.bmp forward-fourier"
  check "refusal names the memory" \
    grep -q "not enough memory for the spectrum arrays of a 4096 x 4096 picture" stderr.txt
  check "output file untouched after the refusal" cmp -s out.bmp seed.bmp
else
  echo "memory limit part left out: nerav does not start under a 600 MB address-space limit"
fi

finish
