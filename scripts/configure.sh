#!/usr/bin/env bash
# Configures one build folder with Ninja and the given options, quietly; prints CMake's
# output only when it fails. A folder configured earlier with another generator is reset,
# since CMake refuses to switch generators in place.
#   scripts/configure.sh FOLDER [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
generator=Ninja
command -v ninja >/dev/null 2>&1 || generator="Unix Makefiles"
if [ -f "$build/CMakeCache.txt" ] &&
   ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
mkdir -p "$build"
cmake -S "$root" -B "$build" -G "$generator" "$@" > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
