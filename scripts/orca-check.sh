#!/usr/bin/env bash
# Runs a program under the Orca screen reader on a virtual screen, driven by a
# steps file, and prints what Orca spoke after each step. A check by ear, by
# hand: it is no part of the test suite, and it needs the shared harness
# orca-speech.sh, which it looks for beside the checkout (or set ORCA_SPEECH).
#   scripts/orca-check.sh OUT_DIR STEPS PROGRAM [ARGS...]
#   scripts/orca-check.sh /tmp/orca scripts/orca-task.steps build/default/tarnholt sample-game
# The steps file's format is the harness's own (key, type, wait, run, tabto).
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,8p' "$0"; exit 2; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
harness="${ORCA_SPEECH:-}"
if [ -z "$harness" ]; then
  for up in "$here/.." "$here/../.."; do
    if [ -x "$up/shared/screen-reader/orca-speech.sh" ]; then
      harness="$up/shared/screen-reader/orca-speech.sh"
      break
    fi
  done
fi
if [ -z "$harness" ] || [ ! -x "$harness" ]; then
  echo "orca-check.sh: skipped, no orca-speech.sh found (set ORCA_SPEECH to its path)" >&2
  exit 0
fi
out="$1"
steps="$2"
shift 2
# The harness runs the program from elsewhere: paths given here, the program's
# and its arguments', are made absolute.
run=()
for arg in "$@"; do
  if [ -e "$arg" ]; then run+=("$(realpath "$arg")"); else run+=("$arg"); fi
done
"$harness" "$out" "$steps" "${run[@]}"
# What a player hears; Say All's speech is logged apart from the steps'.
cat "$out/speech.txt"
if [ -s "$out/run/said.txt" ]; then
  echo "=== everything spoken, Say All included"
  cat "$out/run/said.txt"
fi
