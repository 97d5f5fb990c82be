#!/usr/bin/env bash
# Faults around the working folders: the user's files left alone, a failed run that replaces
# nothing and cleans up, the picture in temp/prepare/ kept, modes that follow the umask, a
# stopped lock holder named and waited for at most --wait seconds, Ctrl+C, SIGTERM and SIGHUP
# during a run, and paths on stdout shown escaped.
# Usage: NERAV=path/to/nerav SAMPLE=path/to/picture.png fault_commands.sh
sample=$(realpath "${SAMPLE:?set SAMPLE to a picture}")
. "$(dirname "$0")/../support/commands.sh"
stderr_has() { grep -qF -- "$1" "$work/stderr.txt"; }
no_leftovers() { [ -z "$(find . -name '.nerav-staging-*' -o -name '.nerav.lock')" ]; }
mode() { stat -c %a "$1"; }
# wait_for_holder DIR: the process id in DIR's lock file once a run holds it (10 s at most).
wait_for_holder() {
  local holder="" tries=0
  while [ -z "$holder" ] && [ $tries -lt 1000 ]; do
    holder=$(cat "$1/release/.nerav.lock" 2>/dev/null)
    [ -n "$holder" ] || sleep 0.01
    tries=$((tries + 1))
  done
  echo "$holder"
}
# A 6000 x 4000 picture: a run with it holds the lock for a good while.
"$nerav" bitmap "$sample" big.bmp scale 4000 6000

# Files of the user's in the working folders, whatever their names, stay.
mkdir parts && cd parts
mkdir -p release temp/prepare
users=(release/archive.tar.gz.part release/holiday.backup.part temp/report.draft1.part
  temp/prepare/overlay.png.AbC123.part release/.nerav-XyZ123)
for file in "${users[@]}"; do echo mine > "$file"; done
expect parts-run 0 "release/X.vxtheme
release/X.jpg" -- "$nerav" make "$sample" --name X
for file in "${users[@]}"; do check "kept-$file" test "$(cat "$file")" = mine; done
check parts-no-leftovers no_leftovers
cd ..

# A folder where the preview goes: status 1, the package as it was, no working file left.
mkdir failed && cd failed
"$nerav" make "$sample" --name J >/dev/null
package=$(md5sum < release/J.vxtheme)
rm release/J.jpg && mkdir release/J.jpg
expect folder-at-preview 1 "" -- "$nerav" make "$sample" --name J --align left
check folder-at-preview-cause stderr_has "cannot write release/J.jpg: is a directory"
if [ "${WINDOW:-1}" = 1 ]; then
  expect folder-at-preview-chinese 1 "" -- env LANGUAGE=zh_CN "$nerav" make "$sample" --name J
  check folder-at-preview-said-in-chinese \
    [ "$(cat "$work/stderr.txt")" = "nerav make: 无法保存 release/J.jpg：那里已有一个同名文件夹" ]
fi
check folder-at-preview-package-kept test "$(md5sum < release/J.vxtheme)" = "$package"
check folder-at-preview-no-working-files test ! -e temp
check folder-at-preview-no-leftovers no_leftovers
cd ..

# The picture of an earlier run's kept working files, edited and used again, is not deleted.
mkdir prepare && cd prepare
"$nerav" make "$sample" --name S --keep-work >/dev/null
for input in temp/prepare/overlay.png temp/temp.bmp; do
  expect "input-$input" 0 "release/S2.vxtheme
release/S2.jpg" -- "$nerav" make "$input" --name S2
  check "input-kept-$input" test -s "$input"
done
cd ..

# New files get 0666 less the umask; a file replaced keeps its mode.
mkdir modes && cd modes
expect umask-077 0 "release/U.vxtheme
release/U.jpg" -- bash -c 'umask 077 && exec "$0" make "$1" --name U' "$nerav" "$sample"
check umask-077-package test "$(mode release/U.vxtheme)" = 600
check umask-077-preview test "$(mode release/U.jpg)" = 600
expect umask-077-bitmap 0 "" -- bash -c 'umask 077 && exec "$0" bitmap "$1" new.png' "$nerav" \
  "$sample"
check umask-077-bitmap-mode test "$(mode new.png)" = 600
echo old > private.png && chmod 600 private.png
expect replace-private 0 "" -- "$nerav" bitmap "$sample" private.png halve-size
check replace-private-mode test "$(mode private.png)" = 600
chmod 640 release/U.jpg
expect replace-preview 0 "release/U.vxtheme
release/U.jpg" -- "$nerav" make "$sample" --name U
check replace-preview-mode test "$(mode release/U.jpg)" = 640
cd ..

# A run stopped while it holds the lock (Ctrl+Z): another run says after a second which
# process it waits for, and --wait 2 ends its wait with status 1.
set -m
"$nerav" make big.bmp --dir stopped >/dev/null 2>&1 &
holder=$!
set +m
check stopped-holder-pid test "$(wait_for_holder stopped)" = "$holder"
kill -STOP "$holder"
expect wait-bounded 1 "" -- "$nerav" make "$sample" --dir stopped --wait 2
check wait-names-holder stderr_has "another run (process $holder) is using the working folders in stopped/; waiting for it"
check wait-gives-up stderr_has "still using the working folders in stopped/ after 2 s"
# In Chinese (LANGUAGE) the wait is told in Chinese, still after the command's name.
if [ "${WINDOW:-1}" = 1 ]; then
  expect wait-bounded-chinese 1 "" -- env LANGUAGE=zh_CN "$nerav" make "$sample" --dir stopped --wait 2
  check wait-names-holder-chinese stderr_has "nerav make: 另一个正在运行的任务（进程 $holder）正在使用 stopped/ 中的工作文件夹；正在等待它结束"
fi
kill -CONT "$holder"
wait "$holder"
check stopped-holder-finishes test $? = 0
check lock-file-gone test ! -e stopped/release/.nerav.lock

# Ctrl+C, SIGTERM or SIGHUP during a run: status 130, the earlier package and preview as they
# were, no working or partial files left.
mkdir signals && cd signals
"$nerav" make "$sample" --name C >/dev/null
package=$(md5sum < release/C.vxtheme)
preview=$(md5sum < release/C.jpg)
for signal in INT TERM HUP; do
  set -m
  "$nerav" make ../big.bmp --name C >/dev/null 2>"$work/stderr.txt" &
  run=$!
  set +m
  wait_for_holder . >/dev/null
  kill -"$signal" "$run"
  wait "$run"
  check "sig$signal-status" test $? = 130
  check "sig$signal-said" stderr_has "nerav make: interrupted; nothing was replaced"
  check "sig$signal-package-kept" test "$(md5sum < release/C.vxtheme)" = "$package"
  check "sig$signal-preview-kept" test "$(md5sum < release/C.jpg)" = "$preview"
  check "sig$signal-no-working-files" test ! -e temp
  check "sig$signal-no-leftovers" no_leftovers
done
cd ..

# Paths on stdout are shown escaped, as in messages.
expect escaped-stdout 0 'dd\x1B[31m\u0085\xFF/release/1MySkin.vxtheme
dd\x1B[31m\u0085\xFF/release/1MySkin.jpg' -- "$nerav" make "$sample" --dir $'dd\e[31m\xc2\x85\xff'

finish
