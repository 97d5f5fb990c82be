#!/usr/bin/env bash
# Both translation files are complete: lupdate, run over the designer's and the command line's
# sources into copies of them, finds no window text or message they lack (a new one comes in
# unfinished), and lrelease finds none unfinished or untranslated.
# Usage: LUPDATE=path LRELEASE=path SOURCES=folder:folder... TRANSLATIONS=folder-of-.ts-files
set -u
IFS=: read -ra sources <<<"${SOURCES:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in "${TRANSLATIONS:?}"/*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  if ! "${LUPDATE:?}" -silent -no-obsolete -locations none "${sources[@]}" -ts "$work/$name" \
    >"$work/lupdate.txt" 2>&1; then
    echo "FAIL $name: lupdate: $(cat "$work/lupdate.txt")"
    failed=1
    continue
  fi
  # The texts lupdate added or that were left untranslated, each with its context.
  missing=$(python3 - "$work/$name" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                or not (translation.text or translation.findall("numerusform")):
            print(f"  {context.findtext('name')}: {message.findtext('source')!r}")
PY
)
  if [ -n "$missing" ]; then
    echo "FAIL $name: texts without a translation:"
    echo "$missing"
    failed=1
  fi
  report=$("${LRELEASE:?}" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -q "(.* finished and 0 unfinished)" <<<"$report" || grep -q "Ignored" <<<"$report"; then
    echo "FAIL $name: lrelease: $report"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "both translation files complete"
exit "$failed"
