#!/usr/bin/env bash
# Runs one libFuzzer target for NERAV_FUZZ_SECONDS (default 15) over its seeds and the picture
# suites in tests/data: fuzz/run_target.sh TARGET CORPUS_DIR. Run by ctest (the fuzz preset).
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
if ! "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
    "$work" "$seeds" "$data/bmpsuite" "$data/pngsuite/png" >"$log" 2>&1; then
  tail -n 60 "$log"
  exit 1
fi
grep -E 'stat::number_of_executed_units|Done' "$log" | tail -n 2
