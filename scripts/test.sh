#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the Linux
# suite in build/, then the Windows suite in build-windows/ under Wine, then
# a build of the Linux tree with clang (build-clang/, no tests). Each step
# runs even when one before it fails; the exit code says whether all
# passed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

linux=1
if "$root/scripts/build.sh"; then
  (cd "$root/build" && ctest --output-on-failure -j"$jobs" --timeout 600) && linux=0
fi

windows=1
if "$root/scripts/build-windows.sh"; then
  (cd "$root/build-windows" && ctest --output-on-failure -j"$jobs" --timeout 600) && windows=0
fi

# The same Linux tree built with clang: a build only, its tests are the
# Linux suite's.
clang=1
"$root/scripts/build-clang.sh" && clang=0

[ $linux = 0 ] || echo "The Linux suite failed." >&2
[ $windows = 0 ] || echo "The Windows suite failed." >&2
[ $clang = 0 ] || echo "The clang build failed." >&2
[ $linux = 0 ] && [ $windows = 0 ] && [ $clang = 0 ]
