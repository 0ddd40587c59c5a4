#!/usr/bin/env bash
# uninstall_keeps_users_files.sh <build bin folder>
#
# ./scripts/install.sh and --uninstall over a table of homes (odd names
# included) with files of the user's beside ours, put there before and
# after the install: the uninstall removes only what the install placed,
# folders only when empty, and every file of the user's stays byte for
# byte (a menu entry the user edited, files in the file-type folder the
# install made, a file of the user's in place of one of ours). A home with
# a line break is refused by both, and nothing there changes. An install
# killed at each of its steps is uninstalled completely.
set -euo pipefail
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
install=$root/scripts/install.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/uninstall.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every path below a home with its file's checksum, NUL-safe.
state() {
  (cd "$1" && find . -print0 | sort -z | while IFS= read -r -d '' path; do
    if [ -f "$path" ] && [ ! -L "$path" ]; then printf '%s %s\n' "$(md5sum <"$path" | cut -c1-32)" "$path"
    elif [ -L "$path" ]; then printf 'link %s -> %s\n' "$path" "$(readlink "$path")"
    else printf 'dir %s\n' "$path"; fi
  done)
}

# user_files <home> <when>: the user's own files, before or after the install.
user_files() {
  local home=$1 share=$1/.local/share
  if [ "$2" = before ]; then
    mkdir -p "$home/.local/bin" "$share/applications" "$share/icons/hicolor/scalable/apps"
    echo 'echo mine' >"$home/.local/bin/mine"
    printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n' >"$share/applications/mine.desktop"
    echo '<svg/>' >"$share/icons/hicolor/scalable/apps/mine.svg"
  else
    # In the file-type folder the install made, beside the database.
    mkdir -p "$share/mime/application"
    echo 'my notes' >"$share/mime/README.mine"
    echo '<mime-type type="application/x-mine"/>' >"$share/mime/application/x-mine.xml"
    # Our menu entry, edited; our icon, replaced by one of the user's.
    echo 'Name[de]=Taskgen (meins)' >>"$share/applications/stalker-tools-taskgen.desktop"
    echo '<svg>my own</svg>' >"$share/icons/hicolor/scalable/apps/stalker-tools-tunepack.svg"
    echo 'notes' >"$share/stalker-tools/tunepack/notes.txt"
  fi
}

homes=(
  "$work/plain"
  "$work/a home \$1 \`x\` \"q\" 'q' %f \\n"
  "$work/home ending in blanks  "
  "$work/домашняя папка"
  "$work/glob * ? [ab]"
  "$work/-dash"
)
for home in "${homes[@]}"; do
  echo "home: $(printf '%q' "$home")"
  mkdir -p "$home"
  user_files "$home" before
  before=$(state "$home")
  HOME=$home "$install" --bin "$bin" >"$work/out" 2>&1 || { cat "$work/out" >&2; fail "install into $home"; }
  [ -x "$home/.local/share/stalker-tools/taskgen/taskgen" ] || fail "nothing installed in $home"
  user_files "$home" after
  mine=$(state "$home" | grep -E 'mine|meins|notes|stalker-tools-tunepack.svg|stalker-tools-taskgen.desktop' ||
         true)
  # A reinstall keeps the user's changes too.
  HOME=$home "$install" --bin "$bin" >"$work/out" 2>&1 || { cat "$work/out" >&2; fail "reinstall into $home"; }
  grep -q 'meins' "$home/.local/share/applications/stalker-tools-taskgen.desktop" ||
    fail "the reinstall replaced the edited menu entry in $home"
  HOME=$home "$install" --uninstall >"$work/out" 2>&1 || { cat "$work/out" >&2; fail "uninstall from $home"; }
  # The entries' cache stays, as it names the entry the user edited.
  grep -qx 'application/x-stalker-taskgen-quest=stalker-tools-taskgen.desktop;' \
    "$home/.local/share/applications/mimeinfo.cache" || fail "the entries' cache lost the kept entry in $home"
  after=$(state "$home" | grep -v '/mimeinfo.cache$')
  # Left: the home as it was, the user's files as they were, the folders
  # that hold them.
  expected=$( { printf '%s\n' "$before"
                printf '%s\n' "$mine" | grep -v '^dir '
                for dir in ./.local/share/mime ./.local/share/mime/application ./.local/share/stalker-tools \
                           ./.local/share/stalker-tools/tunepack; do echo "dir $dir"; done; } | LC_ALL=C sort -u)
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$after" | LC_ALL=C sort -u) ||
    fail "the uninstall from $(printf '%q' "$home") left or removed more than the user's files (above)"
done

# A home with a line break: refused with a clear message by the install and
# the uninstall, and the file beside it whose name the line's first part
# would give stays.
parent=$work/newline
mkdir -p "$parent/a"$'\n'"b"
echo 'not ours' >"$parent/a"
before=$(state "$parent")
for args in "--bin $bin" --uninstall; do
  # shellcheck disable=SC2086
  if HOME="$parent/a"$'\n'"b" "$install" $args >"$work/out" 2>&1; then fail "$args into a home with a line break"; fi
  grep -q 'HOME holds a line break' "$work/out" || { cat "$work/out" >&2; fail "no clear message for $args"; }
done
[ "$(state "$parent")" = "$before" ] || fail "something changed beside a home with a line break"

# An install killed at each of its steps (here: at files it places, from
# the first to the last of the ten, before a copy and during one) leaves a
# list, and the uninstall takes away all it placed.
mkdir -p "$work/killing"
cat >"$work/killing/install" <<'KILL'
#!/bin/bash
# Kills the installing script at the call numbered $KILL_AT, after copying
# the first $KILL_AFTER bytes (a kill during the copy) when that is set.
n=$(($(cat "$KILL_COUNT" 2>/dev/null || echo 0) + 1))
echo "$n" >"$KILL_COUNT"
if [ "$n" -eq "$KILL_AT" ]; then
  [ -n "${KILL_AFTER:-}" ] && head -c "$KILL_AFTER" -- "${@: -2:1}" >"${@: -1}"
  kill -9 "$PPID"
  exit 1
fi
exec /usr/bin/install "$@"
KILL
chmod +x "$work/killing/install"
for at in 1 2 4 6 8 10 1:100 5:100 10:50; do
  after=${at#*:}
  [ "$after" != "$at" ] || after=
  at=${at%%:*}
  home=$work/killed-at-$at-after-${after:-0}
  mkdir -p "$home"
  user_files "$home" before
  before=$(state "$home")
  rm -f "$work/count"
  # (Through sh, which does not report the kill as bash does.)
  if HOME=$home PATH="$work/killing:$PATH" KILL_AT=$at KILL_AFTER=$after KILL_COUNT=$work/count \
       sh -c '"$@"' sh "$install" --bin "$bin" >/dev/null 2>&1; then
    fail "the install was not killed at its step $at"
  fi
  HOME=$home "$install" --uninstall >"$work/out" 2>&1 || { cat "$work/out" >&2; fail "no uninstall after a kill at step $at"; }
  diff <(printf '%s\n' "$before") <(state "$home") || fail "the uninstall after a kill at step $at left more (above)"
done
echo "uninstalled from every home; the user's files kept"
