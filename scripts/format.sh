#!/usr/bin/env bash
# Formats the tracked C++ sources with the root .clang-format:
#   scripts/format.sh            rewrites every file that differs
#   scripts/format.sh --check    changes nothing; names each file that differs
#                                and fails, or says it is skipped when
#                                clang-format is not installed
#   scripts/format.sh [--check] FILE...   only those files
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
check=0
if [[ "${1:-}" == --check ]]; then check=1; shift; fi
format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$format" >/dev/null; then
  if ((check)); then
    echo "format.sh: $format is not installed; the format check is skipped (scripts/deps.sh format installs it)"
    exit 0
  fi
  scripts/deps.sh format
fi

files=("$@")
if [[ ${#files[@]} -eq 0 ]]; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

if ((check)); then
  differ=()
  for file in "${files[@]}"; do
    "$format" --style=file "$file" | cmp -s - "$file" || differ+=("$file")
  done
  if [[ ${#differ[@]} -gt 0 ]]; then
    printf 'format.sh: not as .clang-format lays it out: %s\n' "${differ[@]}" >&2
    echo "format.sh: scripts/format.sh rewrites them" >&2
    exit 1
  fi
  echo "format.sh: ${#files[@]} files as .clang-format lays them out"
  exit 0
fi
"$format" --style=file -i "${files[@]}"
