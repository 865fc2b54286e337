#!/usr/bin/env bash
# Cross-builds the core, tarnholt-cli and their tests for 64-bit Windows with
# mingw-w64 (the windows-cross preset) and runs every test as a Windows program
# under wine, side by side; then makes the zip that ships tarnholt-cli.exe.
#   scripts/test-windows.sh          (JOBS=N to use N cores rather than all)
# The wine prefix is the build folder's own (build/windows-cross/wineprefix),
# so nothing of the user's ~/.wine is touched, and only the wineserver started
# here is stopped again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
jobs="${JOBS:-$(nproc)}"

scripts/deps.sh windows

build="$here/build/windows-cross"
# The same settings as the windows-cross test preset.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installer, no menu entries and no display: a first run that
# would ask for any of them must not wait for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
export DISPLAY=
unset WAYLAND_DISPLAY

wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
[[ -x $wine && -x $wineserver ]] || { echo "test-windows.sh: wine64 not found" >&2; exit 1; }

# A native tarnholt-cli, when ./test.sh has built one, to compare answers with.
reference=()
if [[ -x build/default/cli/tarnholt-cli ]]; then
  reference=(-DTARNHOLT_REFERENCE_CLI="$here/build/default/cli/tarnholt-cli")
fi

echo "== windows-cross build"
cmake --preset windows-cross "${reference[@]}" >/dev/null
cmake --build --preset windows-cross -j "$jobs"

mkdir -p "$WINEPREFIX"
stop_wineserver() { "$wineserver" -k 2>/dev/null || true; }
trap stop_wineserver EXIT
# One persistent wineserver for all the tests, rather than one starting and
# stopping with every program. (One left running in this prefix is reused.)
"$wineserver" -p 2>/dev/null || true
# The first program of a session starts wine's own services, which live on
# with the server and keep the standard output they were given: started by a
# test, they would hold its pipe open and CTest would wait for them for ever.
# So wineboot starts them, with nothing to hold; on the first run it also
# makes the prefix.
[[ -f $WINEPREFIX/system.reg ]] || echo "== making the wine prefix"
timeout 600 "$wine" wineboot --init </dev/null >/dev/null 2>&1
# wineboot may return before the registry is written out.
timeout 120 bash -c 'until [[ -f $WINEPREFIX/system.reg ]]; do sleep 0.2; done'

echo "== windows-cross tests under wine"
ctest --preset windows-cross -j "$jobs" --timeout 600

echo "== windows-cross package"
(cd "$build" && cpack -G ZIP >/dev/null)
version="$(sed -n 's/^project(Tarnholt VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
zip="$build/tarnholt-cli-$version-windows-x86_64.zip"
contents="$(cmake -E tar tf "$zip")"
for file in tarnholt-cli.exe README.md THIRD-PARTY-NOTICES.txt; do
  grep -qx "tarnholt-cli-$version-windows-x86_64/$file" <<<"$contents" ||
    { echo "test-windows.sh: $file missing from $zip" >&2; exit 1; }
done
echo "$zip"
