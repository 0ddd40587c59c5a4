#!/usr/bin/env bash
# says_no_display.sh <program>
#
# Starts <program> where no window system can be reached: no display named
# at all, a window-system platform chosen without a display, and a display
# named that does not exist. Each time the program must end by itself with
# exit code 1 and say that there is no display, instead of crashing.
set -u
program=${1:?usage: $0 <program>}
status=0
check() {
  local what=$1
  shift
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" 2>&1 </dev/null)
  rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q "no display" <<<"$out"; then
    echo "$what: exit code $rc, output:" >&2
    echo "$out" >&2
    status=1
  fi
}
check "no display named"
check "xcb chosen without a display" QT_QPA_PLATFORM=xcb
check "a display that does not exist" DISPLAY=:987
exit $status
