#!/usr/bin/env bash
# Installs what is missing, builds and starts the program, optionally with a document to open.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target tarvello
exec build/src/app/tarvello "$@"
