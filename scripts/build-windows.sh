#!/usr/bin/env bash
# ./scripts/build-windows.sh [target...] — configures and builds the Windows
# build in build-windows/ with the mingw-w64 cross compiler (static .exe
# files): everything, or only the targets named (package.sh names the two
# programs). Installs what is missing first. JOBS=<n> builds with n jobs
# in place of one for each core (at most 8).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=${JOBS:-$(nproc)}  # JOBS: fewer on a shared machine
[ "$jobs" -gt 8 ] && jobs=8
# Optimised as the Linux programs are (-O2), but without debugging
# information: the programs ship stripped (scripts/package.sh), and GCC
# makes the same code with and without it, in about three quarters of the
# time without.
"$root/scripts/configure.sh" "$root/build-windows" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build-windows" -j"$jobs" "${targets[@]}"
