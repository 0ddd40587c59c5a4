#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the Linux
# suite in build/, then the Windows suite in build-windows/ under Wine with
# Russian system settings (Wine's code page 1251 for non-Unicode programs),
# and its window tests again with English ones (code page 1252, as on a
# Western Windows); scripts/setup.sh (run by build.sh) makes the two
# locales. Last, a build of the Linux tree with clang (build-clang/, no
# tests). Each step runs even when one before it fails; the exit code says
# whether all passed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

linux=1
if "$root/scripts/build.sh"; then
  (cd "$root/build" && ctest --output-on-failure -j"$jobs" --timeout 600) && linux=0
fi

# The name of the UTF-8 locale for lang (ru_RU, en_US) when it is installed
# (scripts/setup.sh makes both); empty when there is none.
utf8_locale() {
  locale -a 2>/dev/null | grep -qix "$1\.utf-\?8" && echo "$1.UTF-8"
}

windows=1
if "$root/scripts/build-windows.sh"; then
  russian=$(utf8_locale ru_RU) english=$(utf8_locale en_US)
  [ -n "$russian" ] || echo "No Russian locale (ru_RU.UTF-8): the Windows suite runs with the current one." >&2
  [ -n "$english" ] || echo "No English locale (en_US.UTF-8): the window tests run once." >&2
  ru=1 en=0
  (cd "$root/build-windows" && LC_ALL=${russian:-${LC_ALL:-}} ctest --output-on-failure -j"$jobs" --timeout 600) && ru=0
  if [ -n "$english" ]; then
    (cd "$root/build-windows" && LC_ALL=$english ctest --output-on-failure -j"$jobs" --timeout 600 \
      -R 'win32ui|win32_window|win32_run|window_appears_on_wine') || en=1
  fi
  [ $ru = 0 ] && [ $en = 0 ] && windows=0
fi

# The same Linux tree built with clang: a build only, its tests are the
# Linux suite's.
clang=1
"$root/scripts/build-clang.sh" && clang=0

[ $linux = 0 ] || echo "The Linux suite failed." >&2
[ $windows = 0 ] || echo "The Windows suite failed." >&2
[ $clang = 0 ] || echo "The clang build failed." >&2
[ $linux = 0 ] && [ $windows = 0 ] && [ $clang = 0 ]
