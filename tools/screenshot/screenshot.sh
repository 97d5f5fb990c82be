#!/usr/bin/env bash
# Saves a screenshot of the designer window without a display:
#   tools/screenshot/screenshot.sh [OUT.png] [SCALE] [--dark]
# SCALE is the display scaling (1 for 100 %, 2 for 200 %). Builds in build-screenshot/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-docs/screenshot.png}")
scale=${2:-1}
shift $(( $# > 2 ? 2 : $# )) || true
dir=build-screenshot
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNERAV_TESTS=OFF >/dev/null
fi
cmake --build "$dir" --target nerav_screenshot >/dev/null
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" "$dir/designer/nerav_screenshot" "$out" "$@"
echo "$out"
