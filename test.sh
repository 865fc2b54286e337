#!/usr/bin/env bash
# Builds Tarnholt and runs every test, once as released and once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then checks that the C++
# sources are laid out as .clang-format says; fails on the first failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
jobs="$(nproc)"
presets=(default asan)

scripts/deps.sh build package
# The two builds run side by side: neither alone keeps every core busy, as
# each waits on its libraries before its tests can compile.
pids=()
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  echo "== $preset build (build/$preset.log)"
  cmake --build --preset "$preset" -j "$jobs" >"build/$preset.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!presets[@]}"; do
  if ! wait "${pids[$i]}"; then
    cat "build/${presets[$i]}.log"
    echo "== ${presets[$i]} build failed" >&2
    failed=1
  fi
done
((failed == 0)) || exit 1
for preset in "${presets[@]}"; do
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== format"
scripts/format.sh --check
