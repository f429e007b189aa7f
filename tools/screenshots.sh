#!/usr/bin/env bash
# Remakes the README's screenshots in docs/ from the real windows: builds the game and tvr_screenshots in
# build/, then plays the opening offscreen on a fixed seed and grabs the title, a prologue scene, the stage 1
# field and a battle's cut-in. `tools/screenshots.sh [build folder]`.
set -euo pipefail
TVR_ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$TVR_ROOT/build}
cmake -S "$TVR_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target tvr_screenshots -j4
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ./tvr_screenshots "$TVR_ROOT/docs"
