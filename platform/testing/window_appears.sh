#!/usr/bin/env bash
# window_appears.sh <program> <title> [timeout-seconds]
#
# Starts <program> on a virtual X display of its own (Xvfb) and waits until a
# window titled <title> exists there. Exit 0 when it appeared; 1 when the
# program ended first or the time ran out (default 30 seconds); 2 for wrong
# use or a missing tool. The program and the display are ended afterwards.
set -u

program=${1:-}
title=${2:-}
timeout=${3:-30}
if [ -z "$program" ] || [ -z "$title" ]; then
  echo "usage: $0 <program> <title> [timeout-seconds]" >&2
  exit 2
fi
for tool in Xvfb xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 2
  fi
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

deadline=$((SECONDS + timeout))
. "$(dirname "$0")/xvfb_display.sh"
start_xvfb 1024x768x24 "$work" "$deadline" || exit 1

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$display" "$program" >"$work/program.log" 2>&1 &
program_pid=$!

while [ $SECONDS -lt $deadline ]; do
  if xwininfo -display ":$display" -root -tree 2>/dev/null | grep -qF "\"$title\""; then
    echo "window \"$title\" of $program appeared on :$display"
    exit 0
  fi
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    echo "$0: $program ended (exit code $?) before its window appeared:" >&2
    cat "$work/program.log" >&2
    program_pid=
    exit 1
  fi
  sleep 0.2
done
echo "$0: no window \"$title\" within $timeout seconds; output of $program:" >&2
cat "$work/program.log" >&2
exit 1
