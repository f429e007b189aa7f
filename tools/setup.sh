#!/usr/bin/env bash
# Installs what the game needs on a Debian machine, when it is missing. Sourced by run.sh and test.sh.
set -euo pipefail

TVR_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
              fonts-vlgothic fonts-ipafont-gothic fonts-motoya-l-maruberi xvfb xauth)
# What only the checks need (test.sh): the fuzzers' compiler and runtime, and a window manager with a pointer
# and key driver for looking at the game as a player would.
TVR_TEST_PACKAGES=(clang libclang-rt-14-dev openbox xdotool imagemagick)

tvr_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# tvr_install [--tests]: the game's packages, and with --tests those of the checks too.
tvr_install() {
  local wanted=("${TVR_PACKAGES[@]}")
  [ "${1:-}" = "--tests" ] && wanted+=("${TVR_TEST_PACKAGES[@]}")
  local missing
  missing=$(tvr_missing_packages "${wanted[@]}")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# tvr_build DIR [--target T] [cmake options...]: configures DIR and builds everything, or only target T.
tvr_build() {
  local dir=$1; shift
  local target=()
  if [ "${1:-}" = "--target" ]; then target=(--target "$2"); shift 2; fi
  cmake -S "$TVR_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}
