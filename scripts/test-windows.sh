#!/usr/bin/env bash
# Cross-builds the window, tarnholt-cli and every test for 64-bit Windows with
# mingw-w64 (the windows-cross preset) against Qt built by
# scripts/build-qt-windows.sh, runs every test as a Windows program under wine
# (the window tests on Qt's offscreen platform), then makes the zip a player
# unpacks and the installer a player runs, and checks each on its own: the
# installer in a wine prefix of its own, installed, upgraded and uninstalled.
#   scripts/test-windows.sh          (JOBS=N to use N cores rather than all)
# The wine prefix is the build folder's own (build/windows-cross/wineprefix),
# so nothing of the user's ~/.wine is touched, and only the wineserver started
# here is stopped again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
jobs="${JOBS:-$(nproc)}"

scripts/deps.sh windows
qt="$(scripts/build-qt-windows.sh)"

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

# Where the built programs find Qt's and the compiler's DLLs; the zip's own
# check runs without this.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
runtime=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  runtime+=("$(winpath "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")")
done
export WINEPATH="$(winpath "$qt/bin");${runtime[0]};${runtime[1]}"

# A native tarnholt-cli, when ./test.sh has built one, to compare answers with.
reference=()
if [[ -x build/default/cli/tarnholt-cli ]]; then
  reference=(-DTARNHOLT_REFERENCE_CLI="$here/build/default/cli/tarnholt-cli")
fi

mkdir -p "$WINEPREFIX"
# The installer's check has a prefix, and so a wineserver, of its own.
msi_prefix="$build/msi-prefix"
stop_wineserver() {
  "$wineserver" -k 2>/dev/null || true
  [[ ! -d $msi_prefix ]] || WINEPREFIX="$msi_prefix" "$wineserver" -k 2>/dev/null || true
}
trap stop_wineserver EXIT
# One persistent wineserver for the build's test listing and all the tests,
# rather than one starting and stopping with every program. (One left running
# in this prefix is reused.)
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

# Wine hands no QT_* variable of this shell to a Windows program, so Qt's are
# the prefix's own. The offscreen platform on Windows finds fonts only in one
# folder; QTest writes to the debugger rather than to stderr unless told.
fonts="$build/fonts"
mkdir -p "$fonts"
for font in /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation2/*.ttf; do
  [[ -f $font ]] && ln -sf "$font" "$fonts/"
done
setenv() {
  timeout 120 "$wine" reg add 'HKCU\Environment' /v "$1" /t REG_SZ /d "$2" /f </dev/null >/dev/null 2>&1
}
setenv QT_QPA_FONTDIR "$(winpath "$fonts")"
setenv QT_FORCE_STDERR_LOGGING 1

echo "== windows-cross build (Qt in $qt)"
cmake --preset windows-cross "${reference[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
# The first Qt program of a fresh prefix stalls for half a minute; one program
# pays for it here, before any listing or test has a limit on it.
cmake --build --preset windows-cross -j "$jobs" --target tarnholt_wine_warmup
timeout 300 "$wine" "$build/tests/tarnholt_wine_warmup.exe" </dev/null >/dev/null 2>&1 || true
cmake --build --preset windows-cross -j "$jobs"

echo "== windows-cross tests under wine"
# Under load wine now and then fails to start a program at all: it ends in
# milliseconds having written nothing. Only such a test runs a second time,
# named here; a test that wrote anything and failed fails the run.
never_started() {
  python3 - "$build/Testing/Temporary" <<'PY'
import re, sys
folder = sys.argv[1]
failed = [line.split(":", 1)[1].strip() for line in open(f"{folder}/LastTestsFailed.log") if ":" in line]
log = open(f"{folder}/LastTest.log", encoding="utf-8", errors="replace").read()
silent = []
for name in failed:
    block = re.search(r"^\d+/\d+ Test: " + re.escape(name) + r"\n.*?\nOutput:\n-+\n(.*?)<end of output>", log, re.S | re.M)
    if not block or block.group(1).strip():
        sys.exit(1)
    silent.append(name)
print("\n".join(silent))
PY
}
if ! ctest --preset windows-cross -j "$jobs"; then
  silent="$(never_started)" || { echo "test-windows.sh: tests failed under wine" >&2; exit 1; }
  echo "== wine started these with no output at all; once more:"
  echo "$silent"
  ctest --preset windows-cross -j "$jobs" --rerun-failed
fi

echo "== windows-cross zip"
(cd "$build" && cpack -G ZIP >/dev/null)
version="$(sed -n 's/^project(Tarnholt VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
zip="$build/tarnholt-$version-win64.zip"
[[ -f $zip ]] || { echo "test-windows.sh: cpack made no $zip" >&2; exit 1; }
# The zip unpacked into an empty folder, started with no other DLL reachable;
# its window must come up on the sample game.
# The windows platform needs a display: a virtual one of its own.
WINEPATH= DISPLAY= xvfb-run -a -s "-screen 0 1280x1024x24" cmake "-DZIP=$zip" "-DWINE=$wine" "-DGAME=$here/sample-game" "-DWORK=$build/zip-check" \
  "-DCHECK=$build/tests/windowcheck.exe" "-DWANT=title: Tarnholt — ;game;Player east-west: 123456;Player up-down: 768;Player north-south: -654321" \
  -P "$here/packaging/windows/check_zip.cmake"
echo "$zip"

echo "== windows-cross installer"
cmake --build --preset windows-cross --target tarnholt-msi
msi="$build/tarnholt-$version-win64.msi"
[[ -f $msi ]] || { echo "test-windows.sh: the build made no $msi" >&2; exit 1; }
# The same files as the next version, to upgrade to.
newer="${version%.*}.$((${version##*.} + 1))"
newer_msi="$build/msi-newer/tarnholt-$newer-win64.msi"
cmake "-DSETTINGS=$build/packaging/msi-settings.cmake" "-DVERSION=$newer" "-DSTAGE=$build/msi-newer/stage" \
  "-DOUT=$newer_msi" -P "$here/packaging/windows/make_msi.cmake"
publisher="$(sed -n 's/^TARNHOLT_PUBLISHER:STRING=//p' "$build/CMakeCache.txt")"
WINEPREFIX="$msi_prefix" WINEPATH= DISPLAY= xvfb-run -a -s "-screen 0 1280x1024x24" cmake "-DWINE=$wine" \
  "-DMSI=$msi" "-DVERSION=$version" "-DNEWER=$newer_msi" "-DNEWER_VERSION=$newer" \
  "-DSTAGE=$build/packaging/msi-stage" "-DPUBLISHER=$publisher" "-DGAME=$here/sample-game" "-DWORK=$build/msi-check" \
  "-DCHECK=$build/tests/windowcheck.exe" "-DWANT=title: Tarnholt — ;game;Player east-west: 123456;Player up-down: 768;Player north-south: -654321" \
  -P "$here/packaging/windows/check_msi.cmake"
echo "$msi"
