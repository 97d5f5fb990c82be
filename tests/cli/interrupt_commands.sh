#!/usr/bin/env bash
# Ctrl+C during a long `nerav bitmap` run: SIGINT ends the real program soon, with status 130 and
# one line on stderr, and the output file keeps its earlier content. Also the refusal of a
# Fourier transform whose arrays do not fit in memory. Usage: NERAV=path/to/nerav
# interrupt_commands.sh
. "$(dirname "$0")/../support/commands.sh"

printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > seed.bmp
# 2048 x 2048 with a varied content: the 101 x 101 median of it runs for many seconds.
"$nerav" bitmap seed.bmp big.bmp set-size 2048 2048 fade-edges 1,1,1,1 1024 0xFF8040 \
  rotate 33 to-grey
cp seed.bmp out.bmp

# now_ms: the time in milliseconds.
now_ms() { date +%s%3N; }

# The run prints the picture's size once it is read (values are flushed as they are printed),
# then has twenty 101 x 101 medians of it before it: after that line it is at work on a chain
# that lasts far longer than any wait below, however fast the machine.
medians=()
for _ in $(seq 20); do medians+=(median-window 101 101); done
# With job control on, the background run gets SIGINT as a foreground one would (otherwise the
# shell starts it with SIGINT ignored, which nerav keeps).
set -m
"$nerav" bitmap big.bmp out.bmp info "${medians[@]}" >started.txt 2>interrupt.txt &
pid=$!
set +m
until [ -s started.txt ] || ! kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
check "at work on the medians before the signal" kill -0 "$pid"
sent=$(now_ms)
kill -INT "$pid"
# Wait up to 30 s for the end; the time taken is printed, the bound (generous, for the
# sanitizers) only catches a run that ignores the request.
while kill -0 "$pid" 2>/dev/null && [ $(($(now_ms) - sent)) -lt 30000 ]; do sleep 0.01; done
ended=$(now_ms)
wait "$pid"
status=$?
echo "SIGINT to exit: $((ended - sent)) ms"
check "interrupted run ends" [ $((ended - sent)) -lt 30000 ]
check "interrupted run ends with status 130" [ "$status" = 130 ]
check "one line on stderr" [ "$(cat interrupt.txt)" = "nerav bitmap: interrupted; nothing was written" ]
check "output file untouched" cmp -s out.bmp seed.bmp
check "no temporary file left" [ "$(ls | grep -c '^out\.bmp.')" = 0 ]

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
