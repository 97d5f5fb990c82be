#!/usr/bin/env bash
# Real processes sharing the working folders: a run killed mid-write, stray files and links in
# temp/prepare/, release/NAME.bmp, two runs at once, a FIFO as input, a read-only current folder,
# running out of memory and a name with a line break.
# Usage: NERAV=path/to/nerav SAMPLE=path/to/picture.png shared_folder_commands.sh (needs unzip)
sample=$(realpath "${SAMPLE:?set SAMPLE to a picture}")
. "$(dirname "$0")/../support/commands.sh"
entries() { unzip -Z1 "$1" | tr '\n' ' '; }
# Partial files: the private folders of runs, and names of the kind earlier versions used.
no_partial_files() { [ -z "$(find . -name '.nerav-staging-*' -o -name '*.part*')" ]; }
one_line() { [ "$(wc -l < "$work/stderr.txt")" = 1 ]; }
stderr_has() { grep -qF -- "$1" "$work/stderr.txt"; }

# noise_bmp FILE: a 4 x 50000 24-bit BMP of random bytes (600,054 bytes), whose PNG, at about
# 650,000 bytes, is larger than the BMP.
noise_bmp() {
  {
    printf 'BM\xf6\x27\x09\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
    printf '\x04\x00\x00\x00\x50\xc3\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00'
    printf '\xc0\x27\x09\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    head -c 600000 /dev/urandom
  } > "$1"
}

# A file-size limit reached while writing overlay.png (the working BMP fits under the limit, the
# PNG does not) is a write error: status 1, the cause named, nothing left behind.
mkdir killed && cd killed
noise_bmp noise.bmp
expect file-size-limit 1 "" -- bash -c 'ulimit -f 600; exec "$0" make noise.bmp' "$nerav"
check file-size-limit-cause stderr_has "file too large"
check file-size-limit-no-partial no_partial_files
check file-size-limit-no-working-files test ! -e temp/temp.bmp
expect after-limit 0 "release/1MySkin.vxtheme
release/1MySkin.jpg" -- "$nerav" make noise.bmp
check after-kill-two-entries test "$(entries release/1MySkin.vxtheme)" = "overlay.ini overlay.png "
check after-kill-no-partial no_partial_files
# A run killed with SIGKILL at whatever step it reached: the same.
"$nerav" make noise.bmp --keep-work >/dev/null 2>&1 &
pid=$!
# Killed once its working picture is there, whatever step it has reached by then (however slow
# the machine, it has begun; however fast, it may have ended, which the checks take too).
until [ -e temp/temp.bmp ] || ! kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
{
  kill -9 "$pid"
  wait "$pid"
} 2>/dev/null
expect after-sigkill 0 "release/1MySkin.vxtheme
release/1MySkin.jpg" -- "$nerav" make noise.bmp
check after-sigkill-two-entries test "$(entries release/1MySkin.vxtheme)" = "overlay.ini overlay.png "
check after-sigkill-no-partial no_partial_files
cd ..

# A link to a private file and a stray file in temp/prepare/ are not packed; the user's
# release/NAME.bmp survives.
mkdir stray && cd stray
mkdir -p temp/prepare release
echo "private" > ../secret.txt
ln -s ../../../secret.txt temp/prepare/notes.txt
echo "stray" > temp/prepare/stray.txt
echo "my own picture" > release/1MySkin.bmp
expect stray-run 0 "release/1MySkin.vxtheme
release/1MySkin.jpg" -- "$nerav" make "$sample"
check stray-two-entries test "$(entries release/1MySkin.vxtheme)" = "overlay.ini overlay.png "
check user-bmp-kept test "$(cat release/1MySkin.bmp)" = "my own picture"
check link-kept test -L temp/prepare/notes.txt
cd ..

# Two runs at once, with different options and the same name, again and again: every outcome is
# one complete package with its own JPEG. A run that fails changes neither.
mkdir shared && cd shared
left=(--align left --tone light --stretch-left 10)
right=(--align right --tone dark)
"$nerav" make "$sample" "${left[@]}" >/dev/null && jpeg_left=$(md5sum < release/1MySkin.jpg)
"$nerav" make "$sample" "${right[@]}" >/dev/null && jpeg_right=$(md5sum < release/1MySkin.jpg)
check previews-differ test "$jpeg_left" != "$jpeg_right"
consistent() {
  local overlay jpeg
  overlay=$(unzip -p release/1MySkin.vxtheme overlay.ini | grep -a '^overlay = ' | tr -d '\r')
  jpeg=$(md5sum < release/1MySkin.jpg)
  [ "$(entries release/1MySkin.vxtheme)" = "overlay.ini overlay.png " ] || return 1
  { [ "$overlay" = "overlay = 1" ] && [ "$jpeg" = "$jpeg_left" ]; } ||
    { [ "$overlay" = "overlay = 2" ] && [ "$jpeg" = "$jpeg_right" ]; }
}
for round in 1 2 3 4 5 6; do
  "$nerav" make "$sample" "${left[@]}" >/dev/null 2>&1 &
  first=$!
  "$nerav" make "$sample" "${right[@]}" >/dev/null 2>&1 &
  second=$!
  wait $first
  status=$?
  wait $second
  check "round-$round-both-succeed" test "$status$?" = 00
  check "round-$round-consistent" consistent
done
check shared-no-partial no_partial_files
package_before=$(md5sum < release/1MySkin.vxtheme)
jpeg_before=$(md5sum < release/1MySkin.jpg)
mkdir -p temp/prepare/overlay.png  # overlay.png cannot be written
expect failed-run 1 "" -- "$nerav" make "$sample" --align centre
check failed-run-one-line one_line
check failed-package-kept test "$(md5sum < release/1MySkin.vxtheme)" = "$package_before"
check failed-jpeg-kept test "$(md5sum < release/1MySkin.jpg)" = "$jpeg_before"
check failed-no-partial no_partial_files
cd ..

# Input that is not a regular file is refused at once (timeout only guards against a hang).
mkfifo pipe.png
for input in pipe.png /dev/zero .; do
  why="not a regular file"
  [ "$input" = . ] && why="it is a folder"
  expect "make-refuses-$input" 1 "" -- timeout 10 "$nerav" make "$input" --dir fifo
  check "make-says-$input" stderr_has "$why"
  expect "bitmap-refuses-$input" 1 "" -- timeout 10 "$nerav" bitmap "$input" - info
  check "bitmap-says-$input" stderr_has "$why"
done

# Reading needs nothing written: in a read-only current folder, which stays empty.
cp "$sample" picture.png
mkdir readonly && chmod 555 readonly
expect read-only-folder 0 "$("$nerav" bitmap picture.png - info)" -- \
  bash -c 'cd readonly && "$0" bitmap ../picture.png - info' "$nerav"
check read-only-stays-empty test -z "$(ls -A readonly)"
chmod 755 readonly

# A working folder that cannot be written is named, not the lock file kept in it (as nobody
# when run as root, who could write anyway).
mkdir -p locked/release && chmod 555 locked/release
as_user=()
[ "$(id -u)" = 0 ] && chmod 755 "$work" && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
expect unwritable-folder 1 "" -- "${as_user[@]}" "$nerav" make picture.png --dir locked
check unwritable-folder-named stderr_has "cannot write in the folder locked/release/: permission denied"
check unwritable-no-lock-named bash -c '! grep -q nerav.lock "$0"' "$work/stderr.txt"
# In Chinese the whole line is Chinese, the cause too (a build without the window speaks English).
if [ "${WINDOW:-1}" = 1 ]; then
  expect unwritable-folder-chinese 1 "" -- env LANGUAGE=zh_CN "${as_user[@]}" "$nerav" make \
    picture.png --dir locked
  check unwritable-folder-said-in-chinese \
    [ "$(cat "$work/stderr.txt")" = "nerav make: 无法写入文件夹 locked/release/：没有权限" ]
fi
chmod 755 locked/release

# Out of memory: status 1, one line, nothing left behind, no abort. (A sanitizer build cannot
# run under a virtual memory limit at all.)
if [ "${SANITIZED:-0}" != 1 ]; then
  expect oom-bitmap 1 "" -- bash -c 'ulimit -v 1500000; exec "$0" bitmap "$1" - set-size 8192 \
    8192 forward-fourier' "$nerav" "$sample"
  check oom-bitmap-one-line one_line
  check oom-bitmap-said stderr_has "not enough memory"
  mkdir oom && "$nerav" bitmap "$sample" oom/big.bmp scale 3391 6028  # 20 MP, 61 MB
  expect oom-make 1 "" -- bash -c 'cd oom && ulimit -v 200000 && exec "$0" make big.bmp' "$nerav"
  check oom-make-one-line one_line
  check oom-make-said stderr_has "not enough memory"
  check oom-make-no-partial bash -c 'cd oom && [ -z "$(find . -name ".nerav-staging-*")" ]'
fi

# A failed write names its cause: here a folder stands where the working BMP goes. (A file-size
# limit would stop the decoding child's shared memory first, and root ignores permissions.)
mkdir -p limited/temp/temp.bmp && cp killed/noise.bmp limited/
expect limited-write 1 "" -- bash -c 'cd limited && exec "$0" make noise.bmp' "$nerav"
check limited-write-cause stderr_has "cannot write temp/temp.bmp: is a directory"
check limited-write-no-partial bash -c 'cd limited && [ -z "$(find . -name ".nerav-staging-*")" ]'

# A name with a line break and an escape sequence: one line, shown escaped.
expect newline-name 1 "" -- "$nerav" make "$sample" --name $'a\nb\e[31m' --dir names
check newline-one-line one_line
check newline-escaped stderr_has 'a\nb\x1B[31m'
expect newline-picture 1 "" -- "$nerav" make $'no\nsuch.png' --dir names
check newline-picture-one-line one_line

finish
