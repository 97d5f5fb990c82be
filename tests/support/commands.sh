# Shared helpers of the command-line test scripts: sourced, never run. Sets `nerav` (from
# $NERAV), enters a fresh folder `work` removed at exit, and counts passed and failed checks.
set -u
nerav=$(realpath "${NERAV:?set NERAV to the nerav binary}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# FFTW wisdom and other cache files go to a cache folder of the test's own.
export XDG_CACHE_HOME="$work/cache"
passed=0
failed=0

# expect NAME STATUS EXPECTED_STDOUT -- COMMAND...: that exit status and exactly that output.
expect() {
  local name=$1 status=$2 stdout=$3
  shift 4
  local out rc
  out=$("$@" 2>"$work/stderr.txt")
  rc=$?
  if [ "$rc" = "$status" ] && [ "$out" = "$stdout" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s: status %s (want %s), stdout [%s] (want [%s]), stderr [%s]\n' \
      "$name" "$rc" "$status" "$out" "$stdout" "$(cat "$work/stderr.txt")"
  fi
}
# expect_ok NAME EXPECTED_STDOUT COMMAND...: status 0 and exactly that output.
expect_ok() {
  local name=$1 stdout=$2
  shift 2
  expect "$name" 0 "$stdout" -- "$@"
}
# check NAME CONDITION...: the condition holds.
check() {
  local name=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $name"; fi
}
# bytes FILE OFFSET COUNT: those bytes of the file in hexadecimal.
bytes() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }

# write_sample_bmp FILE: a 2 x 3 24-bit BMP; bottom row blue, green, red; top row white,
# black, grey 0x808080.
write_sample_bmp() {
  {
    printf 'BM\x4e\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
    printf '\x03\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00'
    printf '\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    printf '\xff\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00'
    printf '\xff\xff\xff\x00\x00\x00\x80\x80\x80\x00\x00\x00'
  } > "$1"
}

# finish: the closing count; the script's status says whether every check passed.
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
