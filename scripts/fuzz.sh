#!/usr/bin/env bash
# Fuzzes every reader with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, all targets side by side:
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 600)
# Each target also checks its answers against the plain byte-at-a-time
# reading. New inputs collect in build/fuzz/corpus-*; anything that fails is
# written to build/fuzz/crash-*.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
cd "$here"
scripts/deps.sh build fuzz

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -g -O1"
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNHOLT_FUZZ=ON -DTARNHOLT_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" >/dev/null
targets=(savename playerpos itemscan search records bsa dungeon block)
cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}" >/dev/null

pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus-$t"
  # A dungeon block's object lists start 9532 bytes in.
  max_len=4096
  [[ $t == block ]] && max_len=16384
  (
    cd build/fuzz
    "./fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="crash-$t-" "corpus-$t" "$here/fuzz/corpus/$t" >"fuzz-$t.log" 2>&1
  ) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/fuzz-$t.log" | grep -o '[0-9]*$' || echo '?')
  echo "$t: $result, $runs inputs run in ${seconds}s, corpus $(ls "build/fuzz/corpus-$t" | wc -l) files (log build/fuzz/fuzz-$t.log)"
done
exit $status
