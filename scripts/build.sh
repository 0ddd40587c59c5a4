#!/usr/bin/env bash
# ./scripts/build.sh [taskgen|tunepack]
# Installs what is missing, then configures and builds in build/: with a
# tool's name only that tool and what it starts (tunepack's launchers of
# lame and oggenc), after installing only what that needs; without,
# everything, the tests included. JOBS=<n> builds with n jobs in place of
# one for each core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-}
case "$tool" in
  ''|taskgen|tunepack) ;;
  *) echo "usage: $0 [taskgen|tunepack]" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
# Optimised (-O2), with debugging information that holds functions and
# lines (-g1): enough for gdb's backtraces and breakpoints and for a crash
# report, in five sixths of the time full information takes. For a session
# that prints variables: cmake -DCMAKE_BUILD_TYPE=Debug on a folder of its own.
build_type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
"$root/scripts/setup.sh" $tool
if [ -n "$tool" ]; then
  # A folder made for one tool builds no tests (GoogleTest may be missing);
  # one configured by the full build keeps them.
  testing=()
  [ -f "$root/build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
  "$root/scripts/configure.sh" "$root/build" "${build_type[@]}" "${testing[@]}"
  cmake --build "$root/build" -j"$jobs" --target "$tool"
else
  "$root/scripts/configure.sh" "$root/build" "${build_type[@]}" -DBUILD_TESTING=ON
  cmake --build "$root/build" -j"$jobs"
fi
