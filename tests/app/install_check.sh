#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that the program, its desktop
# entry and its icons land in place and that the entry is valid.
set -euo pipefail
build="$1"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null
root="$dest/usr/local"
for f in bin/tarvello share/applications/tarvello.desktop share/icons/hicolor/scalable/apps/tarvello.svg \
         share/icons/hicolor/256x256/apps/tarvello.png; do
  [ -e "$root/$f" ] || { echo "missing: $f"; exit 1; }
done
[ -x "$root/bin/tarvello" ] || { echo "bin/tarvello is not executable"; exit 1; }
desktop-file-validate "$root/share/applications/tarvello.desktop"
grep -qx 'Exec=tarvello %f' "$root/share/applications/tarvello.desktop"
grep -qx 'Icon=tarvello' "$root/share/applications/tarvello.desktop"
echo ok
