#!/usr/bin/env bash
# Makes sure the Debian packages a step needs are installed:
#   scripts/deps.sh build [bench] [fuzz] [format] [screenshot] [package] [windows]
# As root the missing ones are installed; otherwise they are named and the
# script fails, so that nothing half-builds.
set -euo pipefail

declare -A groups=(
  [build]="cmake g++ make util-linux qt6-base-dev libgtest-dev libgmock-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core fonts-liberation2 help2man"
  [bench]="libbenchmark-dev"
  [fuzz]="clang libclang-rt-14-dev"
  [format]="clang-format"
  [screenshot]="xvfb xauth imagemagick xdotool"
  [package]="desktop-file-utils dpkg-dev appstream man-db"
  [windows]="cmake make ninja-build dpkg-dev g++-mingw-w64-x86-64-posix wine64 googletest libcli11-dev nlohmann-json3-dev xvfb xauth fonts-dejavu-core fonts-liberation2"
)

wanted=()
for group in "${@:-build}"; do
  [[ -n "${groups[$group]+x}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
  read -r -a list <<<"${groups[$group]}"
  wanted+=("${list[@]}")
done

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Tarnholt needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
