#!/usr/bin/env bash
# Installs what the game needs on a Debian machine, when it is missing. Sourced by run.sh and test.sh.
set -euo pipefail

TVR_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgl-dev
              fonts-vlgothic fonts-ipafont-gothic fonts-motoya-l-maruberi xvfb xauth)

tvr_missing_packages() {
  local missing=()
  for p in "${TVR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

tvr_install() {
  local missing
  missing=$(tvr_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

tvr_build() {
  local dir=$1; shift
  cmake -S "$TVR_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
