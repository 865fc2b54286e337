#!/usr/bin/env bash
# Photographs the main window under a virtual display at the 120 pixels per
# inch it is designed for, after one of these scenes:
#   search      (the default) Find Items, type TEXT into the search box, Search
#   no-game     started in a home folder where no game is found
#   choose      started so, then the game chosen with "Game folder..."
#   saved-anew  a search, then the game saving slot 0 with the player 1000
#               units further east, which the window reads on its own
#   scripts/screenshot.sh [--scene=NAME] OUT.png [GAME_DIR] [TEXT] [SIZE]
# Without SIZE the window is shown at the size it opens at the first time;
# with SIZE (as 1100x720, in pixels) it is then grown to that size.
# The window speaks the language LANG names (LANG=de_DE.UTF-8 for German,
# fr_FR.UTF-8 for French). Each run has a scratch home and settings folder, so it neither reads nor
# writes the user's own settings; "saved-anew" saves into a scratch copy of
# GAME_DIR. The build must exist (./run.sh or ./test.sh makes it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scene=search
if [[ "${1:-}" == --scene=* ]]; then scene="${1#--scene=}"; shift; fi
out="$(realpath -m "${1:?usage: screenshot.sh [--scene=NAME] OUT.png [GAME_DIR] [TEXT]}")"
game="$(cd "${2:-$here/sample-game}" && pwd)"
text="${3:-Long}"
size="${4:-}"
"$here/scripts/deps.sh" screenshot
bin="$here/build/default/tarnholt"
[[ -x "$bin" ]] || { echo "screenshot.sh: build the program first (./run.sh or ./test.sh)" >&2; exit 1; }
case "$scene" in search|no-game|choose|saved-anew) ;; *) echo "screenshot.sh: no scene '$scene'" >&2; exit 2;; esac

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config"
if [[ "$scene" == saved-anew ]]; then
  cp -r "$game" "$scratch/game"
  game="$scratch/game"
fi

HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" xvfb-run -a -s "-screen 0 1280x960x24" bash -c '
  set -e
  scene=$1 game=$2 bin=$3 out=$4 text=$5 home=$6 size=$7
  args=("$game")
  [[ $scene == no-game || $scene == choose ]] && args=()
  # A 120-dpi screen: Qt shows the form at 1.25 device pixels to the point.
  (cd "$home" && QT_FONT_DPI=120 exec "$bin" "${args[@]}") 2>/dev/null & pid=$!
  main() { xdotool search --onlyvisible --name "^Tarnholt($| [^a-z])" | head -n 1; }
  # The access key of Find Items, in the language of the window.
  case ${LANG:-} in de*) find_items=alt+g ;; fr*) find_items=alt+l ;; *) find_items=alt+f ;; esac
  for _ in $(seq 50); do [[ -n "$(main 2>/dev/null)" ]] && break; sleep 0.1; done
  sleep 0.5
  # The window opens at a size and place of its own, so it is driven by its
  # keys, never by clicks at guessed places: a click on its empty corner gives
  # it the focus, then the access keys and the tab order do the rest.
  win="$(main)"
  xdotool mousemove --window "$win" 3 3 click 1; sleep 0.3
  key() { xdotool key --window "$win" "$@"; sleep 0.4; }
  search() {
    key $find_items                   # Find Items; the focus stays on the save list
    key ctrl+f                        # the search box, its text selected
    xdotool type --delay 20 "$text"; sleep 0.2
    key Return                        # Search
  }
  case $scene in
    search) search ;;
    choose)
      key ctrl+o; sleep 1               # Game folder...: the dialog, its name box focused
      xdotool key ctrl+a; xdotool type --delay 10 "$game"; xdotool key Return; sleep 1
      ;;
    saved-anew)
      search
      # The game writes the save anew: a new file renamed over the old one.
      tree=$(ls "$game"/SAVE0/SAVETREE.DAT)
      python3 - "$tree" <<"PY"
import os, struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
x, = struct.unpack_from("<i", data, 4)
struct.pack_into("<i", data, 4, x + 1000)
open(path + ".new", "wb").write(data)
os.replace(path + ".new", path)
PY
      sleep 1.5                         # the quiet period, and the read after it
      ;;
  esac
  sleep 0.3
  win="$(main)"
  if [[ -n "$size" ]]; then xdotool windowsize "$win" "${size%x*}" "${size#*x}"; sleep 0.5; fi
  import -window "$win" "$out"
  kill $pid
' _ "$scene" "$game" "$bin" "$out" "$text" "$scratch/home" "$size"
echo "$out"
