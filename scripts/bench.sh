#!/usr/bin/env bash
# Measures the reading core against its targets and prints each ratio with the
# figures it came from:
#   scripts/bench.sh [ROUNDS] [memory]     (default 7; "memory": the peak-memory rows only)
# Builds a Release tree in build/bench, writes generated save trees (100 MB,
# 10 MB and, for a moment, 1 GB) to a temporary directory and removes them
# afterwards. Every figure is the best of ROUNDS runs, taken in turns with what
# it is compared with, so a busy spell on a shared machine slows both sides.
# Fails when a ratio misses its target.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-7}"
memory_only=0
[[ "${2:-}" == memory ]] && memory_only=1
jobs="${JOBS:-$(nproc)}"
cd "$here"

scripts/deps.sh build bench
build="$here/build/bench"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARNHOLT_BENCH=ON -DTARNHOLT_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs" --target bench >/dev/null

make_tree="$build/bench/tarnholt_make_save_tree"
make_arena="$build/bench/tarnholt_make_arena"
measure="$build/bench/tarnholt_measure"
core_bench="$build/bench/tarnholt_bench"
window_bench="$build/bench/tarnholt_window_bench"
list_memory="$build/bench/tarnholt_list_memory"
cli="$build/cli/tarnholt-cli"
absent="Wand"   # in no record of the generated trees

work="$(mktemp -d "${TMPDIR:-/tmp}/tarnholt-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
need_kb=$(( (1024 + 100 + 100 + 10 + 10 + 64) * 1024 ))
free_kb=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if (( free_kb < need_kb )); then
  echo "bench.sh: $work needs $((need_kb / 1024)) MB free, has $((free_kb / 1024)) MB" >&2
  exit 1
fi

tree() { echo "$1/SAVE0/SAVETREE.DAT"; }
"$make_tree" "$work/g100" 100
"$make_tree" "$work/g10" 10
"$make_tree" "$work/g100r" 100 records
cat "$(tree "$work/g100")" "$(tree "$work/g10")" "$(tree "$work/g100r")" >/dev/null   # into the page cache
if grep -q -F "$absent" "$(tree "$work/g100")"; then
  echo "bench.sh: the generated tree holds '$absent'" >&2
  exit 1
fi

failed=0
row() {  # work, figures, ratio, target, within (1 or 0)
  local verdict=ok
  [[ "$5" == 1 ]] || { verdict=MISSED; failed=1; }
  printf '%-44s %-40s %-15s %-26s %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
ms() { awk -v a="$1" 'BEGIN { printf "%.1f ms", a }'; }
mb() { awk -v a="$1" 'BEGIN { printf "%.1f MB", a / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
within() { awk -v r="$1" -v op="$2" -v t="$3" 'BEGIN { print (op == "le" ? r <= t : r >= t) ? 1 : 0 }'; }

# The best time of each named benchmark, in milliseconds, as "NAME MS" lines.
bench_min() {
  local out="$work/bench.csv"
  "$@" --benchmark_out="$out" --benchmark_out_format=csv >/dev/null 2>&1
  awk -F, '$1 ~ /_min"$/ { name = $1; gsub(/"|\/.*/, "", name); print name, $3 }' "$out"
}
pick() { awk -v n="$1" '$1 == n { print $2 }'; }

echo "Tarnholt benchmarks: $(nproc) cores, best of $rounds, generated save trees"
printf '%-44s %-40s %-15s %-26s %s\n' "work" "figures" "ratio" "target" ""

if (( ! memory_only )); then
# The item scan as a whole program against reading the file once.
# tarnholt_measure prints "BEST_MS MAX_RSS_KB EXIT_CODE" per command.
m=($("$measure" "$rounds" "$cli" -C "$work/g100" items 0 \; cat "$(tree "$work/g100")"))
scan_ms=${m[0]} cat_ms=${m[3]}
r=$(ratio "$scan_ms" "$cat_ms")
row "item scan, 100 MB (tarnholt-cli items)" "$(ms "$scan_ms") vs cat $(ms "$cat_ms")" "${r}x" "at most 5x" "$(within "$r" le 5)"

# The core's scan against the plain byte-at-a-time reading, in one process.
core=$(bench_min "$core_bench" "$work/g100" --benchmark_filter='^BM_ScanItems(Plain)?/' --benchmark_repetitions="$rounds")
fast=$(pick BM_ScanItems <<<"$core")
plain=$(pick BM_ScanItemsPlain <<<"$core")
r=$(ratio "$plain" "$fast")
row "item scan vs the plain fgetc reading" "$(ms "$fast") vs $(ms "$plain")" "${r}x faster" "at least 20x faster" "$(within "$r" ge 20)"

# The record walk, and the list with the records' facts, against the scan
# alone on the same record-structured tree, their runs interleaved.
rec=$(bench_min "$core_bench" "$work/g100r" --benchmark_filter='^BM_(ScanItems|WalkRecords|ListItems)/' \
  --benchmark_repetitions="$rounds" --benchmark_enable_random_interleaving=true)
scan=$(pick BM_ScanItems <<<"$rec")
walk=$(pick BM_WalkRecords <<<"$rec")
list=$(pick BM_ListItems <<<"$rec")
r=$(ratio "$walk" "$scan")
row "record walk, 100 MB record tree" "$(ms "$walk") vs scan $(ms "$scan")" "${r}x" "at most 2x" "$(within "$r" le 2)"
r=$(ratio "$list" "$scan")
row "names with their records' facts, same tree" "$(ms "$list") vs scan $(ms "$scan")" "${r}x" "at most 3x" "$(within "$r" le 3)"

# A search that reads the whole file, against grep.
# grep takes the file for binary, which slows it; with -a it reads it as text,
# the harder comparison, shown beside the target's.
m=($("$measure" "$rounds" "$cli" -C "$work/g100" find 0 "$absent" \; \
  env LC_ALL=C grep -c -F "$absent" "$(tree "$work/g100")" \; env LC_ALL=C grep -a -c -F "$absent" "$(tree "$work/g100")"))
find_ms=${m[0]} grep_ms=${m[3]} grep_a_ms=${m[6]}
r=$(ratio "$find_ms" "$grep_ms")
row "search for absent text (tarnholt-cli find)" "$(ms "$find_ms") vs grep -c -F $(ms "$grep_ms")" "${r}x" "at most 2x" "$(within "$r" le 2)"
printf '%-44s %-40s %-15s %-26s %s\n' "  the same, for comparison" "$(ms "$find_ms") vs grep -a -c -F $(ms "$grep_a_ms")" \
  "$(ratio "$find_ms" "$grep_a_ms")x" "" ""

fi

# Peak memory on a small and a huge file, of the filler tree and of a tree of
# records; the huge ones exist only meanwhile. Each is also given as a ratio
# to the file's size.
peak_row() {  # what, label, small dir, big dir, command before the dir..., ';', after the dir...
  local what=$1 label=$2 small_dir=$3 big_dir=$4; shift 4
  local before=() after=()
  while [[ $# -gt 0 && "$1" != ";" ]]; do before+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  after=("$@")
  local small_mb big_mb
  small_mb=$(( $(stat -c %s "$(tree "$small_dir")") / 1048576 ))
  big_mb=$(( $(stat -c %s "$(tree "$big_dir")") / 1048576 ))
  # Standard error too goes, as `quests` names every record of the generated
  # trees that does not read as a quest.
  m=($("$measure" 3 "${before[@]}" "$small_dir" "${after[@]}" \; "${before[@]}" "$big_dir" "${after[@]}" 2>/dev/null))
  local small=${m[1]} big=${m[4]}
  ok=$(( small < 32768 && big < 32768 ))
  row "peak memory, $what, $label" "$(mb "$small") vs $(mb "$big")" \
    "$(awk -v a="$small" -v s="$small_mb" 'BEGIN { printf "%.3f", a / 1024 / s }') / $(awk -v a="$big" -v s="$big_mb" 'BEGIN { printf "%.4f", a / 1024 / s }')" \
    "under 32 MB" "$ok"
}
peak_rows() {  # label, small dir, big dir, tarnholt-cli commands (words of each in one argument)
  local label=$1 small_dir=$2 big_dir=$3; shift 3
  local cmd
  for cmd in "$@"; do
    read -r -a words <<<"$cmd"
    peak_row "${words[0]}${words[2]:+ ${words[2]}}" "$label" "$small_dir" "$big_dir" "$cli" -C \; "${words[@]}"
  done
  # The window's list: the core's rows in the table model, without the window.
  peak_row "the window's item list" "$label" "$small_dir" "$big_dir" "$list_memory"
  # The same less what the program takes with no list at all (its libraries).
  local empty
  empty=($("$measure" 3 "$list_memory" --empty))
  local small_above=$(( m[1] - empty[1] )) big_above=$(( m[4] - empty[1] ))
  printf '%-44s %-40s %-15s %-26s %s\n' "  the same, above $(mb "${empty[1]}") with no list" \
    "$(mb "$small_above") vs $(mb "$big_above")" "" "" ""
  # The shown window after a click on Find Items, beside the same window at
  # rest: what the table, its sorting proxy and its view add on top. The
  # window at rest is mostly Qt, its fonts and the platform, so this is
  # shown, not held to the target.
  local win=(env QT_QPA_PLATFORM=offscreen "$window_bench")
  m=($("$measure" 3 "${win[@]}" "$small_dir" --benchmark_filter=BM_FindItemsClick \; \
    "${win[@]}" "$big_dir" --benchmark_filter=BM_FindItemsClick \; "${win[@]}" "$big_dir" --benchmark_filter=NONE \
    2>/dev/null))
  printf '%-44s %-40s %-15s %-26s %s\n' "  the shown window after Find Items" \
    "$(mb "${m[1]}") vs $(mb "${m[4]}"), $(mb "${m[7]}") at rest" "" "" ""
}
"$make_tree" "$work/g1024" 1024
peak_rows "filler 10 MB vs 1 GB" "$work/g10" "$work/g1024" "items 0" "find 0 $absent"
rm -rf "$work/g1024"
"$make_tree" "$work/g10r" 10 records
"$make_tree" "$work/g1024r" 1024 records
peak_rows "records 10 MB vs 1 GB" "$work/g10r" "$work/g1024r" "items 0" "find 0 $absent" "find 0 Longsword" "records 0" \
  "quests 0"
rm -rf "$work/g1024r" "$work/g10r"

# The dungeon map beside ARENA2 archives of 10 MB and of 1 GB: the same
# records are read from both, so the peak is the same.
"$make_arena" "$work/a10" 10
"$make_arena" "$work/a1024" 1024
m=($("$measure" 3 "$cli" -C "$work/a10" map 0 \; "$cli" -C "$work/a1024" map 0 2>/dev/null))
small=${m[1]} big=${m[4]}
ok=$(( small < 32768 && big < 32768 && big <= small + 1024 ))
row "peak memory, map 0, ARENA2 10 MB vs 1 GB" "$(mb "$small") vs $(mb "$big")" \
  "$(awk -v a="$big" -v b="$small" 'BEGIN { printf "%.2f", a / b }')x" "under 32 MB, within 1 MB" "$ok"
rm -rf "$work/a10" "$work/a1024"

if (( ! memory_only )); then
# "Find Items" in the shown window, until the filled list is drawn.
win=$(bench_min env QT_QPA_PLATFORM=offscreen "$window_bench" "$work/g100" --benchmark_repetitions="$rounds")
click=$(pick BM_FindItemsClick <<<"$win")
alone=$(pick BM_ScanItems <<<"$win")
r=$(ratio "$click" "$alone")
row "Find Items in the window, 100 MB" "$(ms "$click") vs scan $(ms "$alone")" "${r}x" "at most 3x" "$(within "$r" le 3)"
# The same on the record-structured tree, where every name gets its facts.
win=$(bench_min env QT_QPA_PLATFORM=offscreen "$window_bench" "$work/g100r" --benchmark_repetitions="$rounds")
click=$(pick BM_FindItemsClick <<<"$win")
alone=$(pick BM_ScanItems <<<"$win")
r=$(ratio "$click" "$alone")
row "Find Items in the window, 100 MB records" "$(ms "$click") vs scan $(ms "$alone")" "${r}x" "at most 3x" "$(within "$r" le 3)"
fi

exit "$failed"
