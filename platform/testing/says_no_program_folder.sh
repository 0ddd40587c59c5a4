#!/usr/bin/env bash
# says_no_program_folder.sh <program>
#
# Starts <program> where its own path cannot be read: in a mount namespace
# of its own with an empty /proc, so the system cannot tell the program
# where it lies. The program must say that it cannot find its folder and
# end with exit code 1 before it reads or writes any file. Needs root (for
# the namespace); without it the test is skipped (exit code 77).
set -u
program=${1:?usage: $0 <program>}
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "cannot make a mount namespace here; skipped" >&2
  exit 77
fi
cwd=$(mktemp -d)
trap 'rm -rf "$cwd"' EXIT
cd "$cwd"
out=$(unshare --mount --propagation private sh -c \
  'mount -t tmpfs none /proc && exec timeout 20 "$0"' "$program" 2>&1 </dev/null)
rc=$?
if [ "$rc" -ne 1 ] || ! grep -q "Cannot find the program folder" <<<"$out"; then
  echo "exit code $rc, output:" >&2
  echo "$out" >&2
  exit 1
fi
# Nothing was written into the current folder in its place.
if [ -n "$(ls -A "$cwd")" ]; then
  echo "files were written into the current folder:" >&2
  ls -A "$cwd" >&2
  exit 1
fi
