#!/usr/bin/env bash
# Runs one libFuzzer target for NERAV_FUZZ_SECONDS (default 15) over its seeds and the picture
# suites in tests/data: fuzz/run_target.sh TARGET CORPUS_DIR. Run by ctest (the fuzz preset).
# The targets run NERAV_FUZZ_JOBS at a time (default: one per processor, as scripts/test runs
# ctest); each may use at most its share of half the machine's memory, and never over 4 GiB, so
# that together they stay within half of it.
set -euo pipefail
target=$1
corpus=$2
seconds=${NERAV_FUZZ_SECONDS:-15}
data="$(dirname "$0")/../tests/data"
name=$(basename "$target")
seeds="$corpus/${name#fuzz_}"
work="$corpus/$name.work"
mkdir -p "$seeds" "$work"
log="$corpus/$name.log"
jobs=${NERAV_FUZZ_JOBS:-$(nproc)}
memory_mb=$(($(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) / 1024))
rss_limit_mb=$((memory_mb / 2 / jobs))
[ "$rss_limit_mb" -gt 4096 ] && rss_limit_mb=4096
if ! "$target" -max_total_time="$seconds" -rss_limit_mb="$rss_limit_mb" -timeout=30 \
    -print_final_stats=1 \
    "$work" "$seeds" "$data/bmpsuite" "$data/pngsuite/png" >"$log" 2>&1; then
  tail -n 60 "$log"
  exit 1
fi
grep -E 'stat::number_of_executed_units|Done' "$log" | tail -n 2
