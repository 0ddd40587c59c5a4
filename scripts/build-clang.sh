#!/usr/bin/env bash
# ./scripts/build-clang.sh — builds the Linux programs, libraries,
# launchers and benchmarks once more with clang in build-clang/, every
# warning an error, so that the tree stays free of warnings with both
# compilers. A build only, and a quick one: no tests (they build and run
# with gcc in build/), no optimisation, no debug information. Installs what
# is missing first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-clang" \
  -DCMAKE_BUILD_TYPE= -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-clang" -j"$(nproc)"
