#!/usr/bin/env bash
# Saves a screenshot of the designer window without a display:
#   tools/screenshot/screenshot.sh [OUT.png [SCALE [--dark] [--sample | --picture FILE] [--width N] [--top N]]]
# SCALE is the display scaling (1 for 100 %, 2 for 200 %); --sample previews a drawn landscape.
# The README's picture is `tools/screenshot/screenshot.sh docs/window.png 1 --sample`.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-docs/window.png}")
scale=${2:-1}
shift $(( $# > 2 ? 2 : $# ))
dir=$root/build-screenshot
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNERAV_TESTS=OFF >/dev/null
fi
cmake --build "$dir" --target nerav_screenshot >/dev/null
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" "$dir/designer/nerav_screenshot" "$out" "$@"
echo "$out"
