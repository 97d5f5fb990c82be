#!/usr/bin/env bash
# Fetches the benchmarks' large photo: Kleiber_by_Lukas_Baubkus.jpg (6028 x 3391, 20.4 MP,
# baseline JPEG; (c) 2021 Lukas Baubkus, CC BY-SA 3.0) from Debian's lomiri-wallpapers-20.04,
# with `apt-get download`. Prints the photo's path. Usage: bench/fetch_photo.sh [CACHE_DIR]
set -euo pipefail
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/nerav}
photo=$cache/Kleiber_by_Lukas_Baubkus.jpg
if [ ! -s "$photo" ]; then
  mkdir -p "$cache"
  work=$(mktemp -d "$cache/fetch.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get download lomiri-wallpapers-20.04 >&2)
  dpkg-deb -x "$work"/lomiri-wallpapers-20.04_*.deb "$work/x"
  mv "$work/x/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg" "$photo"
fi
echo "$photo"
