#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file where the desktop looks for it, the
# launcher and the AppStream description valid, the installed program runs, finds its
# translations and reads pictures through the decoding helper installed beside it. Usage: BUILD=build-dir install.sh
build=$(realpath "${BUILD:?set BUILD to the build folder}")
NERAV=$build/app/nerav
sample=$(realpath "$(dirname "$0")/../../samples/evening.png")
. "$(dirname "$0")/../support/commands.sh"
prefix=$work/prefix
share=$prefix/share

check "install" cmake --install "$build" --prefix "$prefix"
check "program" test -x "$prefix/bin/nerav"
check "decoding helper beside it" test -x "$prefix/bin/nerav-decode"
check "launcher" test -f "$share/applications/org.nerav.Nerav.desktop"
check "metainfo" test -f "$share/metainfo/org.nerav.Nerav.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/org.nerav.Nerav.png
  check "icon $size" test -f "$icon"
  side=$(printf '%08x' "$size")
  check "icon $size is $size pixels" [ "$(bytes "$icon" 16 8)" = "$side$side" ]
done
for language in en zh_CN; do
  check "translation $language" test -s "$share/nerav/translations/nerav_$language.qm"
done
check "completion" test -s "$share/bash-completion/completions/nerav"
check "completion loads" bash -c ". '$share/bash-completion/completions/nerav' && complete -p nerav"

check "launcher valid" desktop-file-validate "$share/applications/org.nerav.Nerav.desktop"
check "metainfo valid" appstreamcli validate --no-net "$share/metainfo/org.nerav.Nerav.metainfo.xml"
launcher=$share/applications/org.nerav.Nerav.desktop
check "launcher opens a file" grep -qx 'Exec=nerav %f' "$launcher"
check "launcher names the icon" grep -qx 'Icon=org.nerav.Nerav' "$launcher"
# Every format the converter recognises (platform/convert/sniff.cpp): BMP, JPEG, PNG, GIF, TIFF,
# WebP, HEIC (HEIF) and AVIF.
for type in image/jpeg image/png image/bmp image/gif image/tiff image/webp image/heif image/heic \
  image/avif; do
  check "launcher takes $type" grep -q "^MimeType=.*$type;" "$launcher"
done
metainfo=$share/metainfo/org.nerav.Nerav.metainfo.xml
check "metainfo names the launcher" grep -q '<launchable type="desktop-id">org.nerav.Nerav.desktop<' "$metainfo"
check "metainfo has a screenshot" grep -q '<screenshot type="default">' "$metainfo"
version=$("$prefix/bin/nerav" --version | cut -d' ' -f2)
check "metainfo release is the program's version" grep -q "<release version=\"$version\"" "$metainfo"
expect "installed program runs" 0 "nerav $version" -- "$prefix/bin/nerav" --version
write_sample_bmp in.bmp
expect "installed program reads pictures through its helper" 0 "2 3 0" -- \
  "$prefix/bin/nerav" bitmap in.bmp - info
expect "installed program builds a package" 0 $'release/Sample.vxtheme\nrelease/Sample.jpg' -- \
  "$prefix/bin/nerav" make "$sample" --name Sample
check "package written" test -s release/Sample.vxtheme

finish
