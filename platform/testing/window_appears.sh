#!/usr/bin/env bash
# window_appears.sh <program> <title> [timeout-seconds [folder]]
#
# Starts <program> on a virtual X display of its own (Xvfb) and waits until a
# window titled <title> exists there. Exit 0 when it appeared; 1 when the
# program ended first, the display stopped being the one started here, or
# the time ran out (default 30 seconds); 2 for wrong use or a missing tool.
# With a folder, the program is ended only once none of its processes has
# a file below that folder open for writing (a settings file it rewrites at
# its start, say), so that ending it leaves no file half-written. The
# program and the display are ended afterwards.
set -u

program=${1:-}
title=${2:-}
timeout=${3:-30}
folder=${4:-}
if [ -z "$program" ] || [ -z "$title" ]; then
  echo "usage: $0 <program> <title> [timeout-seconds [folder]]" >&2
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
  if [ -n "$program_pid" ]; then
    # The program and what it started, by their ids.
    for pid in $(processes); do kill "$pid" 2>/dev/null; done
    wait "$program_pid" 2>/dev/null
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

deadline=$((SECONDS + timeout))
. "$(dirname "$0")/xvfb_display.sh"
start_xvfb 1024x768x24 "$work" "$deadline" || exit 1

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$display" "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The program's processes: it and all it started.
processes() {
  local pids=("$program_pid") i=0 child
  while [ $i -lt ${#pids[@]} ]; do
    for child in $(pgrep -P "${pids[i]}" 2>/dev/null); do pids+=("$child"); done
    i=$((i + 1))
  done
  printf '%s\n' "${pids[@]}"
}
# The files below the folder that a process of the program has open for
# writing (a file being written without a name, O_TMPFILE, included).
files_being_written() {
  local pid fd target flags
  for pid in $(processes); do
    for fd in /proc/"$pid"/fd/*; do
      target=$(readlink "$fd" 2>/dev/null) || continue
      case "$target" in "$folder"/*) ;; *) continue ;; esac
      flags=$(sed -n 's/^flags:[[:space:]]*//p' "/proc/$pid/fdinfo/${fd##*/}" 2>/dev/null) || continue
      [ -n "$flags" ] && [ $((8#$flags & 3)) -ne 0 ] && echo "$target"
    done
  done
}
# Waits, until the deadline, for the program to have no file below the
# folder open for writing; false, saying which, when the time ran out.
wait_for_files() {
  [ -n "$folder" ] || return 0
  folder=$(cd "$folder" && pwd -P)
  local writing
  while [ $SECONDS -lt $deadline ]; do
    writing=$(files_being_written)
    [ -z "$writing" ] && return 0
    sleep 0.1
  done
  echo "$0: $program was still writing when the time ran out:" >&2
  echo "$writing" >&2
  return 1
}

while [ $SECONDS -lt $deadline ]; do
  if ! xvfb_holds_display; then
    echo "$0: the display :$display is no longer the one started here (Xvfb $xvfb_pid ended):" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  if xwininfo -display ":$display" -root -tree 2>/dev/null | grep -qF "\"$title\""; then
    echo "window \"$title\" of $program appeared on :$display"
    wait_for_files || exit 1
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
