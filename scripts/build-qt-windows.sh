#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source of the
# host Qt's version, with mingw-w64; prints the folder it lies in.
#   scripts/build-qt-windows.sh          (JOBS=N to use N cores; at most 8 by default)
# The result is cached outside the repository, keyed by the Qt version, the
# mingw-w64 version and this script, so a second run costs nothing. The source
# and the build tree (about 0.9 GB) are deleted again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
self="$here/scripts/build-qt-windows.sh"
cores="$(nproc)"
jobs="${JOBS:-$((cores < 8 ? cores : 8))}"

say() { echo "build-qt-windows.sh: $*" >&2; }

version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
mingw="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || true)"
[[ -n $version ]] || { say "the host Qt (qt6-base-dev) is not installed; run scripts/deps.sh build"; exit 1; }
[[ -n $mingw ]] || { say "mingw-w64 (g++-mingw-w64-x86-64-posix) is not installed; run scripts/deps.sh windows"; exit 1; }

key="$(printf '%s\n' "$version" "$mingw" | cat - "$self" | sha256sum | cut -c1-16)"
upstream="${version%%+*}"
upstream="${upstream%%-*}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tarnholt/qt-windows-$upstream-$key"
if [[ -f $cache/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
  echo "$cache"
  exit 0
fi

# apt-get source needs deb-src lines; as root they are added beside the deb
# lines apt already has, otherwise the user is told what to add.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  if [[ $(id -u) -ne 0 ]]; then
    say "apt has no source for qt6-base $version: add deb-src lines beside the deb lines in /etc/apt/sources.list(.d), run apt-get update, and run this again (or run it as root)"
    exit 1
  fi
  say "adding deb-src lines to apt's sources"
  list=/etc/apt/sources.list.d/tarnholt-deb-src
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f && $f != "$list.sources" ]] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done >"$list.sources"
  [[ -s $list.sources ]] || rm -f "$list.sources"
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$list.list"
    [[ -s $list.list ]] || rm -f "$list.list"
  fi
  apt-get update -qq
fi

mkdir -p "$(dirname "$cache")"
work="$(mktemp -d "$(dirname "$cache")/qt-windows-build.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
say "fetching qt6-base $version"
apt-get source -qq "qt6-base=$version" >/dev/null 2>&1 ||
  { say "apt-get source qt6-base=$version failed"; exit 1; }
src="$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
[[ -n $src ]] || { say "apt-get source left no source folder"; exit 1; }

say "building Qt $upstream for Windows with $jobs jobs (a few minutes on many cores, about 20 on two)"
started=$SECONDS
# Debian's repack drops the Wintab headers, so tablet events are off; Direct2D
# stays at its default, as the windows plugin does not link without it.
cmake -S "$src" -B build -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
  -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32 \
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
  -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DCMAKE_INSTALL_PREFIX="$work/install" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_icu=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_freetype=ON \
  >build.log 2>&1 || { tail -n 40 build.log >&2; say "configuring Qt failed"; exit 1; }
cmake --build build --parallel "$jobs" >>build.log 2>&1 ||
  { grep -m 20 -B2 -A8 'error' build.log >&2 || tail -n 40 build.log >&2; say "building Qt failed"; exit 1; }
cmake --install build --strip >>build.log 2>&1 ||
  { tail -n 40 build.log >&2; say "installing Qt failed"; exit 1; }
for plugin in platforms/qwindows.dll platforms/qoffscreen.dll platforms/qminimal.dll; do
  [[ -f install/plugins/$plugin ]] || { say "Qt built without plugins/$plugin"; exit 1; }
done
# The licence texts travel with the build, for the zip that ships its DLLs.
mkdir -p install/licenses
cp "$src"/LICENSES/*.txt install/licenses/ 2>/dev/null || true
cp "$src"/debian/copyright install/licenses/debian-copyright 2>/dev/null || true
rm -rf install/doc
mv install "$cache.tmp"
mv "$cache.tmp" "$cache"
say "built in $((SECONDS - started)) s, $(du -sh "$cache" | cut -f1) in $cache"
echo "$cache"
