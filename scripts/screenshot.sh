#!/usr/bin/env bash
# Photographs the main window under a virtual display at the 120 pixels per
# inch it is designed for, after walking the road of one search: choose the
# first save, "Find Items", type TEXT into the search box, "Search". With
# SIZE (as 960x600, in pixels) the window is then grown to that size.
#   scripts/screenshot.sh OUT.png [GAME_DIR] [TEXT] [SIZE]
# The build must exist (./run.sh or ./test.sh makes it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:?usage: screenshot.sh OUT.png [GAME_DIR] [TEXT]}")"
game="$(cd "${2:-$here/sample-game}" && pwd)"
text="${3:-Long}"
size="${4:-}"
"$here/scripts/deps.sh" screenshot
bin="$here/build/default/tarnholt"
[[ -x "$bin" ]] || { echo "screenshot.sh: build the program first (./run.sh or ./test.sh)" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1280x960x24" bash -c '
  set -e
  # A 120-dpi screen: Qt shows the form at 1.25 device pixels to the point.
  (cd "$1" && QT_FONT_DPI=120 exec "$2") 2>/dev/null & pid=$!
  for _ in $(seq 50); do xdotool search --name "^Tarnholt$" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  # The window sits at its designed place, (22, 109) in points, (27, 136) in
  # pixels; at 120 dpi its controls sit at their designed pixels inside it.
  click() { xdotool mousemove $((27 + $1)) $((136 + $2)) click 1; sleep 0.3; }
  click 460 18                      # the first save
  click 104 420                     # Find Items
  click 300 238; xdotool key ctrl+a; xdotool type --delay 20 "$4"; sleep 0.2
  click 253 204                     # Search
  sleep 0.3
  win="$(xdotool search --name "^Tarnholt$" | head -n 1)"
  if [[ -n "$5" ]]; then xdotool windowsize "$win" "${5%x*}" "${5#*x}"; sleep 0.5; fi
  import -window "$win" "$3"
  kill $pid
' _ "$game" "$bin" "$out" "$text" "$size"
echo "$out"
