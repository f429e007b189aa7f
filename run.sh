#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
TVR_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$TVR_ROOT/tools/setup.sh"
tvr_install
# Only the game and its data: the tests are built by test.sh.
tvr_build "$TVR_ROOT/build" --target tavrune -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$TVR_ROOT/build/tavrune"
