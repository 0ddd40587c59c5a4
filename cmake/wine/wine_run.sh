#!/bin/sh
# wine_run.sh <wine folder> <program.exe> [arguments...]
#
# Runs one Windows program under Wine for the tests: quiet (no Wine debug
# output), in the test prefix <wine folder>/prefix, with no Mono or Gecko
# installer prompts, and without an X display, so the prefix's null
# graphics driver (set by wine_server.sh) is all a program could draw on.
#
# As root it also lends the program a small disk: a 64 KiB tmpfs of its own,
# named to the program in SMALL_DISK as a Windows path (Wine's drive Z: is
# the Unix root), so that tests can fill a disk (platform/testing/small_disk.h).
# The program's output goes to a file first and is shown when the program
# has ended: Wine's own helpers (a console host, say) can outlive the
# program by a while on a busy machine, and one holding the test's output
# open would keep CTest waiting for the end of that output until the
# test's time ran out. The exit code is the program's.
#
# A start that fails having printed nothing at all (every test program
# prints at least its header) means the program never ran: on a busy
# machine Wine now and then fails a start so. It is started once more,
# and the output says so.
dir=${1:?usage: $0 <wine folder> <program.exe> [arguments...]}
shift
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY SMALL_DISK

disk=
if [ "$(id -u)" = 0 ]; then
  disk=$(mktemp -d "${TMPDIR:-/tmp}/winedisk.XXXXXX")
  if mount -t tmpfs -o size=64k,mode=0777 tmpfs "$disk" 2>/dev/null; then
    SMALL_DISK="Z:$(printf '%s' "$disk" | tr / '\\')"
    export SMALL_DISK
  else
    rmdir "$disk"
    disk=
  fi
fi
output=$(mktemp "${TMPDIR:-/tmp}/wine_run.XXXXXX")
cleanup() {
  rm -f "$output"
  if [ -n "$disk" ]; then
    umount -l "$disk" 2>/dev/null
    rmdir "$disk" 2>/dev/null
  fi
}
trap 'cat "$output"; cleanup; exit 143' TERM INT
wine "$@" >"$output" 2>&1
status=$?
if [ $status != 0 ] && [ ! -s "$output" ]; then
  echo "wine_run.sh: $1 ended at once with code $status and no output, before it ran; starting it once more."
  wine "$@" >"$output" 2>&1
  status=$?
fi
cat "$output"
cleanup
exit $status
