#!/usr/bin/env bash
# One run: scaling the 20 MP photo to 1920 columns against PIL (speed and PSNR), then
# `nerav make` at full size against `nerav make --width 1920`, as ratios.
# Usage: bench/resize_bench.sh BUILD_DIR   (configured with -DNERAV_BENCH=ON)
set -euo pipefail
build=$(realpath "${1:?usage: resize_bench.sh BUILD_DIR}")
here=$(dirname "$(realpath "$0")")
photo=$("$here/fetch_photo.sh")
/usr/bin/python3 "$here/resize_vs_pil.py" "$photo" "$build/bench/resample_tool"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds() { local s e; s=$(date +%s.%N); "$@" >/dev/null; e=$(date +%s.%N); echo "$e - $s" | bc; }
full=$(seconds "$build/app/nerav" make "$photo" --dir "$work/full")
narrow=$(seconds "$build/app/nerav" make "$photo" --dir "$work/narrow" --width 1920)
echo "nerav make full size $full s, --width 1920 $narrow s, ratio $(echo "scale=2; $full / $narrow" | bc)"
ls -l "$work/full/release/1MySkin.vxtheme" "$work/narrow/release/1MySkin.vxtheme" | awk '{print $5, $9}'
