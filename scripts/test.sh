#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the Linux
# suite in build/, then the Windows suite in build-windows/ under Wine. Both
# suites run even when the first fails; the exit code says whether both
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

[ $linux = 0 ] || echo "The Linux suite failed." >&2
[ $windows = 0 ] || echo "The Windows suite failed." >&2
[ $linux = 0 ] && [ $windows = 0 ]
