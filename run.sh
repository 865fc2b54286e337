#!/usr/bin/env bash
# Builds Tarnholt (the window and tarnholt-cli) and starts the window on a game folder:
#   ./run.sh [GAME_DIR]
# Without GAME_DIR it opens the sample game that comes with the project.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
game="$(cd "${1:-$here/sample-game}" && pwd)"

"$here/scripts/deps.sh" build
(
  cd "$here"
  cmake --preset default >/dev/null
  cmake --build --preset default --target tarnholt tarnholt-cli -j "$(nproc)" >/dev/null
)
exec "$here/build/default/tarnholt" "$game"
