#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the Linux suite in build/ (g++);
#   2. the clang build in build-clang/ (every warning an error, with ASan
#      and UBSan), where the plain C++ tests (those without Qt) are built
#      and run again under the sanitizers;
#   3. the Windows suite in build-windows/ (mingw-w64) under Wine with
#      Russian system settings (Wine's code page 1251 for non-Unicode
#      programs), its window tests at the same time again with English ones
#      (code page 1252, as on a Western Windows) in a Wine of their own;
#      scripts/setup.sh (run by build.sh) makes the two locales.
# The builds take turns, each on every core; the first two suites run while
# the next build compiles, their output kept in a file and shown when they
# end; the Wine prefixes are made while the Windows build compiles, and the
# Windows suite runs last, by itself, with one test more at a time than
# there are cores (its tests often wait for Wine and for each other's turn
# on a desktop). Each step runs even when one before it fails; the exit
# code says whether all passed. JOBS=<n> uses n jobs in place of one for
# each core.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# suite <name> <command...>: runs the command in the background, its output
# into the log of that name and its exit code beside it.
suite() {
  local name=$1; shift
  ("$@" >"$logs/$name.log" 2>&1; echo $? >"$logs/$name.rc") &
}
# finished <name>: waits for that suite, shows its output; true when it passed.
finished() {
  while [ ! -f "$logs/$1.rc" ]; do sleep 1; done
  cat "$logs/$1.log"
  [ "$(cat "$logs/$1.rc")" = 0 ]
}

linux_suite() {
  cd "$root/build" && ctest --output-on-failure -j"$jobs" --timeout 600
}

# The name of the UTF-8 locale for lang (ru_RU, en_US) when it is installed
# (scripts/setup.sh makes both); empty when there is none.
utf8_locale() {
  locale -a 2>/dev/null | grep -qix "$1\.utf-\?8" && echo "$1.UTF-8"
}
# Wine's prefixes for the Windows suite (cmake/wine_tests.cmake): the
# Russian one and the English one of the window tests, each made under its
# own settings, while the Windows build compiles.
wine_prefixes() {
  local russian english
  russian=$(utf8_locale ru_RU) english=$(utf8_locale en_US)
  LC_ALL=${russian:-${LC_ALL:-}} "$root/cmake/wine/wine_server.sh" prefix "$root/build-windows/wine" || return 1
  if [ -n "$english" ]; then
    LC_ALL=$english "$root/cmake/wine/wine_server.sh" prefix "$root/build-windows/wine-en" || return 1
  fi
}
windows_suite() {
  local russian
  russian=$(utf8_locale ru_RU)
  [ -n "$russian" ] || echo "No Russian locale (ru_RU.UTF-8): the Windows suite runs with the current one."
  [ -n "$(utf8_locale en_US)" ] || echo "No English locale (en_US.UTF-8): the window tests run once."
  cd "$root/build-windows" || return 1
  LC_ALL=${russian:-${LC_ALL:-}} ctest --output-on-failure -j"$((jobs + 1))" --timeout 600
}

# The plain C++ tests once more, built by clang with the sanitizers.
sanitized_suite() {
  cd "$root/build-clang" && ctest --output-on-failure -j"$jobs" --timeout 600 -L plain
}

linux=1 windows=1 clang=1
if "$root/scripts/build.sh"; then
  suite linux linux_suite
else
  echo 1 >"$logs/linux.rc"; : >"$logs/linux.log"
fi
if "$root/scripts/build-clang.sh"; then
  suite clang sanitized_suite
else
  echo 1 >"$logs/clang.rc"; : >"$logs/clang.log"
fi
# The two Wine prefixes (about 12 s each) are made beside the compiler.
# Should one fail, the suite's own fixture tries again and says why.
mkdir -p "$root/build-windows"
suite prefixes wine_prefixes
windows_built=0
"$root/scripts/build-windows.sh" && windows_built=1
finished linux && linux=0
finished clang && clang=0
finished prefixes >/dev/null || true
# The Windows suite last, by itself: Wine's programs talk to their server
# at every step, and a compiler beside them makes each step wait for the
# processor (the suite then takes about twice as long, and its windows can
# miss their time on a busy machine).
if [ $windows_built = 1 ]; then
  windows_suite && windows=0
fi

[ $linux = 0 ] || echo "The Linux suite failed." >&2
[ $clang = 0 ] || echo "The clang build or its tests under the sanitizers failed." >&2
[ $windows = 0 ] || echo "The Windows suite failed." >&2
[ $linux = 0 ] && [ $windows = 0 ] && [ $clang = 0 ]
