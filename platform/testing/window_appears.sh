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
# With WINDOW_ICON=<picture.png> (32 x 32 pixels) in the environment, the
# window must also carry that picture as its 32 x 32 icon (_NET_WM_ICON),
# pixel for pixel where the picture is opaque.
set -u

program=${1:-}
title=${2:-}
timeout=${3:-30}
folder=${4:-}
if [ -z "$program" ] || [ -z "$title" ]; then
  echo "usage: $0 <program> <title> [timeout-seconds [folder]]" >&2
  exit 2
fi
tools=(Xvfb xwininfo)
[ -n "${WINDOW_ICON:-}" ] && tools+=(xprop convert)
for tool in "${tools[@]}"; do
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

# The opaque pixels of a 32 x 32 picture, one "index ARGB" line each.
opaque_pixels() {
  convert "$1" -depth 8 txt:- |
    awk 'NR > 1 { gsub(/[(),]/, " ", $2); split($2, c, " ");
                  if (c[4] == 255) print NR - 2, ((255 * 256 + c[1]) * 256 + c[2]) * 256 + c[3] }'
}
# The opaque pixels of the window's 32 x 32 icon, in the same form.
icon_pixels() {
  xprop -display ":$display" -len 100000000 -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null |
    tr ',=' '\n\n' | awk 'NR > 1 { v[n++] = $1 + 0 }
      END { p = 0
            while (p + 1 < n) { w = v[p]; h = v[p + 1]
              if (w == 32 && h == 32) {
                for (i = 0; i < 1024; i++) if (int(v[p + 2 + i] / 16777216) == 255) print i, v[p + 2 + i]
                exit }
              p += 2 + w * h } }'
}
[ -n "${WINDOW_ICON:-}" ] && opaque_pixels "$WINDOW_ICON" >"$work/icon.expected"

while [ $SECONDS -lt $deadline ]; do
  if ! xvfb_holds_display; then
    echo "$0: the display :$display is no longer the one started here (Xvfb $xvfb_pid ended):" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  # Qt makes more than one X window of that title (the frame's own among them).
  windows=$(xwininfo -display ":$display" -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}')
  if [ -n "$windows" ] && [ -z "${WINDOW_ICON:-}" ]; then
    echo "window \"$title\" of $program appeared on :$display"
    wait_for_files || exit 1
    exit 0
  fi
  for window in $windows; do
    icon_pixels "$window" >"$work/icon.shown"
    [ -s "$work/icon.shown" ] || continue
    if cmp -s "$work/icon.expected" "$work/icon.shown"; then
      echo "window \"$title\" of $program appeared on :$display with the icon $WINDOW_ICON"
      wait_for_files || exit 1
      exit 0
    fi
    break
  done
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    echo "$0: $program ended (exit code $?) before its window appeared:" >&2
    cat "$work/program.log" >&2
    program_pid=
    exit 1
  fi
  sleep 0.2
done
if [ -n "${windows:-}" ]; then
  [ -f "$work/icon.shown" ] || : >"$work/icon.shown"
  echo "$0: the window \"$title\" does not carry the icon $WINDOW_ICON" \
       "($(wc -l <"$work/icon.shown") of its 32 x 32 icon's pixels opaque, $(wc -l <"$work/icon.expected") expected);" \
       "output of $program:" >&2
else
  echo "$0: no window \"$title\" within $timeout seconds; output of $program:" >&2
fi
cat "$work/program.log" >&2
exit 1
