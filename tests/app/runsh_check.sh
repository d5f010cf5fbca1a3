#!/usr/bin/env bash
# run.sh changes to its own folder before it starts the program: a relative document path
# given to it must reach the program resolved against the folder it was started from.
# The install script, cmake and the program are stand-ins that only record what they get.
set -euo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
repo="$work/repo"
mkdir -p "$repo/scripts" "$repo/build/src/app" "$work/bin" "$work/start/sub"
cp "$script" "$repo/run.sh"
printf '#!/bin/sh\nexit 0\n' > "$repo/scripts/install-deps.sh"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/cmake"
printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a"; done > "%s/args"\n' "$work" > "$repo/build/src/app/tarvello"
chmod +x "$repo/run.sh" "$repo/scripts/install-deps.sh" "$work/bin/cmake" "$repo/build/src/app/tarvello"
check() { # expected lines, then the arguments
  local expected="$1"; shift
  rm -f "$work/args"
  (cd "$work/start" && PATH="$work/bin:$PATH" "$repo/run.sh" "$@")
  [ "$(cat "$work/args")" = "$expected" ] || { echo "run.sh $*: got '$(cat "$work/args")', expected '$expected'"; exit 1; }
}
check "$work/start/sub/minta kft.xml" "sub/minta kft.xml"
check "/abs/minta.xml" "/abs/minta.xml"
check "" 
echo ok
