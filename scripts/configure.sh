#!/usr/bin/env bash
# ./scripts/configure.sh <build folder> [cmake options...]
# Configures the tree into <build folder>, quietly. A new folder gets the
# Ninja generator when Ninja is there (it starts the compilers sooner than
# make and keeps every core busy); a folder configured before keeps the
# generator it has, since CMake refuses to change it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: $0 <build folder> [cmake options...]}
shift
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" "$@" >/dev/null
