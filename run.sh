#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
TVR_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$TVR_ROOT/tools/setup.sh"
tvr_install
tvr_build "$TVR_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$TVR_ROOT/build/tavrune"
