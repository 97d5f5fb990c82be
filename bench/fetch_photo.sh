#!/usr/bin/env bash
# Fetches the benchmarks' large photo: Kleiber_by_Lukas_Baubkus.jpg (6028 x 3391, 20.4 MP,
# baseline JPEG; (c) 2021 Lukas Baubkus, CC BY-SA 3.0) from Debian's lomiri-wallpapers-20.04,
# with `apt-get download`. Prints the photo's path. With --all, keeps the package's three other
# photos too (Fossa 4096 x 2304, Infinite-Sea 4096 x 4096 progressive, Painting-Colors
# 6000 x 4000) and prints the four paths, one a line.
# Usage: bench/fetch_photo.sh [--all] [CACHE_DIR]
set -euo pipefail
all=false
if [ "${1:-}" = --all ]; then
  all=true
  shift
fi
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/nerav}
photos=(Kleiber_by_Lukas_Baubkus.jpg)
$all && photos+=(Fossa_by_Jasper_Roks.jpg Infinite-Sea_by_Aury88.jpg
  Painting-Colors_by__herobrine7gamer.jpg)
for name in "${photos[@]}"; do
  [ -s "$cache/$name" ] && continue
  mkdir -p "$cache"
  work=$(mktemp -d "$cache/fetch.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get download lomiri-wallpapers-20.04 >&2)
  dpkg-deb -x "$work"/lomiri-wallpapers-20.04_*.deb "$work/x"
  for wanted in "${photos[@]}"; do
    mv "$work/x/usr/share/backgrounds/$wanted" "$cache/$wanted"
  done
  break
done
for name in "${photos[@]}"; do echo "$cache/$name"; done
