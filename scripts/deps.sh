#!/usr/bin/env bash
# Makes sure the Debian packages a step needs are installed:
#   scripts/deps.sh build [bench] [fuzz] [format] [screenshot] [package] [windows] [a11y]
# Each missing package is named first; as root they are then installed, with
# apt-get's own progress, otherwise the script fails, so that nothing
# half-builds.
set -euo pipefail

declare -A groups=(
  [build]="cmake g++ make util-linux qt6-base-dev libgtest-dev libgmock-dev libcli11-dev nlohmann-json3-dev fonts-dejavu-core fonts-liberation2 help2man qt6-l10n-tools qt6-translations-l10n"
  [bench]="libbenchmark-dev"
  [fuzz]="clang libclang-rt-14-dev"
  [format]="clang-format"
  [screenshot]="xvfb xauth imagemagick xdotool"
  [a11y]="xvfb xauth dbus at-spi2-core"
  [package]="desktop-file-utils dpkg-dev appstream man-db lintian"
  [windows]="cmake make ninja-build dpkg-dev g++-mingw-w64-x86-64-posix wine64 googletest libcli11-dev nlohmann-json3-dev xvfb xauth fonts-dejavu-core fonts-liberation2 wixl qt6-l10n-tools qt6-translations-l10n"
)

# What each group is for, as the messages name it.
declare -A purpose=(
  [build]="building Tarnholt and its tests"
  [bench]="the benchmarks"
  [fuzz]="fuzzing"
  [screenshot]="the screenshots"
  [a11y]="the accessibility events on an X screen"
  [package]="the Debian package and its checks"
  [windows]="the Windows build under wine"
)

missing=()
for group in "${@:-build}"; do
  [[ -n "${groups[$group]+x}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
  read -r -a list <<<"${groups[$group]}"
  lacking=()
  for pkg in "${list[@]}"; do
    [[ " ${missing[*]} " == *" $pkg "* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || lacking+=("$pkg")
  done
  if [[ ${#lacking[@]} -gt 0 ]]; then
    echo "deps.sh: for ${purpose[$group]}, these Debian packages are missing: ${lacking[*]}" >&2
    missing+=("${lacking[@]}")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "deps.sh: installing them now with apt-get (${#missing[@]} packages and what they need; a few minutes on a fresh machine)" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >&2
  apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
  echo "deps.sh: installed ${missing[*]}" >&2
else
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  echo "(or run this as root, and it installs them itself)" >&2
  exit 1
fi
