#!/usr/bin/env bash
# Saves a screenshot of the designer window without a display:
#   tools/screenshot/screenshot.sh [OUT.png [SCALE [--lang LANG] [--dark] [--sample | --picture FILE]
#     [--width N] [--top N] [--left N] [--size WxH]]]
# SCALE is the display scaling (1 for 100 %, 2 for 200 %); --sample previews a drawn landscape;
# LANG is en or zh_CN. The README's pictures are
# `tools/screenshot/screenshot.sh docs/window_en.png 1 --lang en --sample` (and zh_CN likewise).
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
