#!/usr/bin/env bash
# Fetches the 20-megapixel photo, builds bench_designer and times the user's two waits beside
# their floors: bench/run_designer_bench.sh [BUILD_DIR [BENCHMARK OPTIONS...]].
# The machine is shared and noisy: compare the ratios within one run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-bench}
shift || true
photo=$("$root/bench/fetch_photo.sh")
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNERAV_BENCH=ON \
    -DNERAV_TESTS=OFF >/dev/null
fi
cmake --build "$dir" --target bench_designer >/dev/null
QT_QPA_PLATFORM=offscreen NERAV_PHOTO="$photo" "$dir/bench/bench_designer" "$@"
