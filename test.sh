#!/usr/bin/env bash
# Builds Tarnholt and runs every test, once as released and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; fails on the first failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
jobs="$(nproc)"

scripts/deps.sh build package
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
