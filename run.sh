#!/usr/bin/env bash
# Builds Tarnholt (the window and tarnholt-cli) and starts the window on a game folder:
#   ./run.sh [GAME_DIR]          (JOBS=N to build with N cores rather than all)
# Without GAME_DIR it opens the sample game that comes with the project.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
folder="${1:-$here/sample-game}"
[[ -d $folder ]] || { echo "run.sh: $folder is no folder; name the game's DAGGER folder, or none for the sample game" >&2; exit 2; }
game="$(cd "$folder" && pwd)"
jobs="${JOBS:-$(nproc)}"

# Names any Debian package still missing before it installs it (as root), or
# says how to install them and stops.
"$here/scripts/deps.sh" build
(
  cd "$here"
  echo "== configuring (build/default)"
  cmake --preset default >/dev/null
  echo "== building tarnholt and tarnholt-cli with $jobs jobs"
  cmake --build --preset default --target tarnholt tarnholt-cli -j "$jobs"
)
echo "== starting build/default/tarnholt on $game"
exec "$here/build/default/tarnholt" "$game"
