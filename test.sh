#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks included) and runs every test.
# With --sanitize, builds into build-sanitize with the address and undefined-behaviour
# sanitizers and runs the suite under them. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
builddir=build
sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then
  shift
  builddir=build-sanitize
  sanitize=ON
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELLO_WERROR=$werror \
  -DTARVELLO_SANITIZE=$sanitize >/dev/null
cmake --build "$builddir" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$builddir" --output-on-failure --parallel "$(nproc)" "$@"
