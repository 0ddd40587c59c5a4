#!/usr/bin/env bash
# ./scripts/build-clang.sh — builds the whole Linux tree once more with
# clang in build-clang/, every warning an error, so that the tree stays
# free of warnings with both compilers; the tests included, with
# AddressSanitizer and UndefinedBehaviorSanitizer, which stop a program at
# its first fault (scripts/test.sh runs the plain C++ tests there). A quick
# build: no optimisation, no debug information (the build type None adds
# no flags). Installs what is missing first. JOBS=<n> builds with n jobs
# in place of one for each core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
CC=clang CXX=clang++ "$root/scripts/configure.sh" "$root/build-clang" \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON \
  -DTOOLS_SANITIZERS=ON
cmake --build "$root/build-clang" -j"${JOBS:-$(nproc)}"
