#!/usr/bin/env bash
# Installs what is missing, builds and starts the program, optionally with a document to open.
set -euo pipefail
# A relative document path means one in the folder the script was started from: resolve it
# before the script goes to its own folder.
args=()
for arg in "$@"; do
  case "$arg" in
    ""|/*|-*) args+=("$arg") ;;
    *) args+=("$PWD/$arg") ;;
  esac
done
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target tarvello
exec build/src/app/tarvello "${args[@]}"
