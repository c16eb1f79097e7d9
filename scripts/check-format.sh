#!/usr/bin/env bash
# Fails when any C++ file under src/ tests/ bench/ fuzz/ differs from what clang-format makes
# of it with the project's .clang-format. Prints the first differences of each such file.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --list   only name the files that would change
#   scripts/check-format.sh --fix    reformat those files in place
# clang-format versions disagree on details; this is checked with Debian 12's (14).
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format is not installed (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
# Tracked and new files (not ignored ones); outside a git checkout, every file of the folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard -- \
    'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'fuzz/*.cpp' 'fuzz/*.h' | sort -u)
else
  mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) |
    sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: found no C++ files to check" >&2
  exit 1
fi
changed=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! out=$("$format" --style=file --dry-run --Werror "$f" 2>&1); then
    changed+=("$f")
    if [ "${1:-}" = "--fix" ]; then
      "$format" --style=file -i "$f"
    elif [ "${1:-}" != "--list" ]; then
      echo "$out" | head -12 >&2
    fi
  fi
done
if [ "${1:-}" = "--fix" ]; then
  echo "check-format: reformatted ${#changed[@]} of ${#files[@]} files"
  exit 0
fi
if [ ${#changed[@]} -ne 0 ]; then
  printf '%s\n' "${changed[@]}"
  echo "check-format: ${#changed[@]} of ${#files[@]} files differ from clang-format's layout" \
    "(scripts/check-format.sh --fix applies it)" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
