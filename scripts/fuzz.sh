#!/usr/bin/env bash
# fuzz.sh [seconds per fuzzer] [build folder]
#
# Builds the libFuzzer targets with clang (every library instrumented, with
# UBSan and ASan) and runs each for the given time (default 60 seconds) on
# its corpus in <build folder>/corpus/<fuzzer>, which grows from run to run.
# Exits non-zero when a fuzzer finds a fault; the input that shows it is
# left in the build folder as crash-<hash>. Needs clang (scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}

CXXFLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DTOOLS_FUZZERS=ON >/dev/null
cmake --build "$build" -j4 --target typing_rules_fuzzer edit_field_fuzzer

status=0
for fuzzer in typing_rules_fuzzer edit_field_fuzzer; do
  program=$(find "$build" -type f -name "$fuzzer" | head -1)
  mkdir -p "$build/corpus/$fuzzer"
  echo "== $fuzzer, $seconds s"
  # Qt's font set-up keeps what fontconfig hands it for the whole run: not
  # a leak of ours, so the edit field's run does not look for leaks.
  leaks=1
  [ "$fuzzer" = edit_field_fuzzer ] && leaks=0
  rc=0
  ASAN_OPTIONS=detect_leaks=$leaks QT_QPA_PLATFORM=offscreen "$program" -max_total_time="$seconds" -max_len=256 \
    -artifact_prefix="$build/" "$build/corpus/$fuzzer" >"$build/$fuzzer.log" 2>&1 || rc=$?
  grep -E '^Done|ERROR|SUMMARY' "$build/$fuzzer.log" || true
  echo "corpus: $(find "$build/corpus/$fuzzer" -type f | wc -l) inputs"
  [ $rc = 0 ] || status=1
done
exit $status
