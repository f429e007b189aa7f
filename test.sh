#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test; then fuzzes every input the
# game reads from outside for a bounded time (tools/fuzz.sh, 30 s a target), and runs the tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer. `./test.sh --quick` skips the fuzzing and the sanitizer run.
set -euo pipefail
TVR_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$TVR_ROOT/tools/setup.sh"
tvr_install --tests

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test"
tvr_build "$TVR_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$TVR_ROOT/build" && ctest --output-on-failure -j "$jobs" -LE bench)

if [ "${1:-}" != "--quick" ]; then
  echo "== Fuzz the stage files, the save record, the store and the tile sheet"
  "$TVR_ROOT/tools/fuzz.sh" 30
fi

if [ "${1:-}" != "--quick" ]; then
  echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
  tvr_build "$TVR_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTVR_SANITIZE=ON
  (cd "$TVR_ROOT/build-sanitize" && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs" -LE bench)
fi
