#!/usr/bin/env bash
# on_xvfb.sh <program> [args...]
#
# Runs <program> with Qt on its X11 platform, on a virtual X display of its
# own (Xvfb, 1280 x 1024, no window manager), and exits with the program's
# exit code; 2 when Xvfb is missing or gives no display. The display is
# ended afterwards.
set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 <program> [args...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null; then
  echo "$0: Xvfb is missing (scripts/setup.sh installs it)" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/xvfb_display.sh"
start_xvfb 1280x1024x24 "$work" $((SECONDS + 30)) || exit 2

env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
