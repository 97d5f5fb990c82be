#!/usr/bin/env bash
# Fetches the benchmarks' photo into a cache folder and prints its path: the 6028 x 3391 baseline
# JPEG (20.4 megapixels, a real camera photo) of Debian's lomiri-wallpapers-20.04.
# Usage: bench/fetch_photo.sh [CACHE_DIR] (default ~/.cache/nerav-bench).
set -euo pipefail
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/nerav-bench}
package=lomiri-wallpapers-20.04
mkdir -p "$cache"
cd "$cache"
if ! ls "$package"_*.deb >/dev/null 2>&1; then
  apt-get download "$package" >/dev/null 2>&1 || { apt-get update -qq && apt-get download "$package" >/dev/null; }
fi
if [ ! -d extracted ]; then
  dpkg-deb -x "$(ls "$package"_*.deb | head -n 1)" extracted.part
  mv extracted.part extracted
fi
photo=$(find extracted -type f -name 'Kleiber_by_Lukas_Baubkus.jpg' | head -n 1)
[ -n "$photo" ] || { echo "no photo in $package" >&2; exit 1; }
realpath "$photo"
