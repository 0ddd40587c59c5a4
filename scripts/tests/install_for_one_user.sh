#!/usr/bin/env bash
# install_for_one_user.sh <build bin folder> [<build icons folder>]
#
# ./scripts/install.sh into a fresh home (a folder whose name holds a blank
# and a "$"): the desktop entries pass desktop-file-validate, the .qti file
# type names taskgen's entry and no type tunepack's, both tools start from
# their installed commands (with their own window icons, the build's
# <icons folder>/<tool>/32.png, when it is given) and from their menu
# entries' Exec lines given a file;
# a reinstall and an uninstall keep the user's edited config.ini, the
# fragments in work/, the projects and settings.ini, and the uninstall
# leaves the home as it was apart from those; a link the user put in place
# of config.ini is left alone; what an install that failed half-way placed
# is uninstalled too.
set -euo pipefail
bin=$(cd "$1" && pwd)
icons=${2:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
appears=$root/platform/testing/window_appears.sh

home=$(mktemp -d "${TMPDIR:-/tmp}/a home\$1.XXXXXX")
work=$(mktemp -d)
trap 'rm -rf "$home" "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Something of the user's own beside ours, before the install.
mkdir -p "$home/.local/bin" "$home/.local/share/applications"
echo 'echo mine' >"$home/.local/bin/mine"
find "$home" | sort >"$work/before"

HOME=$home "$root/scripts/install.sh" --bin "$bin"
tools=$home/.local/share/stalker-tools
apps=$home/.local/share/applications
for tool in taskgen tunepack; do
  entry=$apps/stalker-tools-$tool.desktop
  [ -f "$entry" ] || fail "no menu entry $entry"
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate $entry: $out"
  [ -z "$out" ] || fail "desktop-file-validate $entry says: $out"
  [ -f "$home/.local/share/icons/hicolor/scalable/apps/stalker-tools-$tool.svg" ] || fail "no icon of $tool"
  [ "$(readlink -f "$home/.local/bin/$tool")" = "$(readlink -f "$tools/$tool/$tool")" ] || fail "no command $tool"
done
[ -d "$tools/taskgen/work" ] && [ -d "$tools/taskgen/project" ] && [ -f "$tools/taskgen/config.ini" ] ||
  fail "taskgen's program folder is not laid out"
[ -x "$tools/tunepack/lame.exe" ] && [ -x "$tools/tunepack/oggenc2.exe" ] || fail "tunepack's launchers are missing"
if command -v update-mime-database >/dev/null; then
  grep -q ':application/x-stalker-taskgen-quest:\*\.qti$' "$home/.local/share/mime/globs2" ||
    fail ".qti is not known as our file type"
fi
grep -qx 'application/x-stalker-taskgen-quest=stalker-tools-taskgen.desktop;' "$apps/mimeinfo.cache" ||
  fail "the .qti type does not name taskgen's entry"
# MP3s stay the user's player's (install_keeps_mp3_player.sh): tunepack's
# entry offers itself for no file type.
! grep -q 'stalker-tools-tunepack' "$apps/mimeinfo.cache" || fail "tunepack's entry offers itself for a file type"

# The user's files, as the tools and the user make them.
printf 'GameFolder=%s\r\n' "$work" >"$tools/tunepack/settings.ini"
printf '[Qtm]\r\nquestID=from_the_menu\r\n' >"$tools/taskgen/project/quest one.qti"
printf 'fragment\r\n' >"$tools/taskgen/work/m_q_task.xml"
printf '; my own givers\r\n' >>"$tools/taskgen/config.ini"
touch "$work/Track one.mp3"

# start <name> <command...>: a script for window_appears.sh.
start() {
  local script=$work/$1
  shift
  printf '#!/bin/sh\nexport HOME=%q\nexec %s\n' "$home" "$*" >"$script"
  chmod +x "$script"
  printf '%s' "$script"
}
# The Exec line of an entry with its field code given file: the entry's
# string escapes undone, then the quoting is the shell's own.
exec_line() {
  local line
  line=$(sed -n 's/^Exec=//p' "$apps/stalker-tools-$1.desktop")
  line=${line//\\\\/\\}
  line=${line//%[fF]/$(printf '%q' "$2")}
  printf '%s' "${line//%%/%}"
}

# icon_of <tool>: WINDOW_ICON=... for window_appears.sh, when the icons are known.
icon_of() { [ -n "$icons" ] && printf 'WINDOW_ICON=%s' "$icons/$1/32.png" || printf 'WINDOW_ICON='; }
env "$(icon_of taskgen)" "$appears" "$(start taskgen-command "$(printf '%q' "$home/.local/bin/taskgen")")" Taskgen 60 "$home" ||
  fail "taskgen did not start from its command with its icon"
env "$(icon_of tunepack)" "$appears" "$(start tunepack-command "$(printf '%q' "$home/.local/bin/tunepack")")" \
  "S.T.A.L.K.E.R. Tunepack v.1.1" 60 "$home" || fail "tunepack did not start from its command with its icon"
"$appears" "$(start taskgen-entry "$(exec_line taskgen "$tools/taskgen/project/quest one.qti")")" Taskgen 60 "$home" ||
  fail "taskgen did not start from its menu entry with a .qti"
"$appears" "$(start tunepack-entry "$(exec_line tunepack "$work/Track one.mp3")")" \
  "S.T.A.L.K.E.R. Tunepack v.1.1" 60 "$home" || fail "tunepack did not start from its menu entry with an MP3"

snapshot() {
  for f in "$tools/taskgen/config.ini" "$tools/taskgen/work/m_q_task.xml" "$tools/taskgen/project/quest one.qti" \
           "$tools/tunepack/settings.ini"; do
    [ -f "$f" ] || fail "$f is gone"
    md5sum "$f"
  done
}
kept=$(snapshot)
HOME=$home "$root/scripts/install.sh" --bin "$bin" >/dev/null
[ "$(snapshot)" = "$kept" ] || fail "a reinstall changed the user's files"

HOME=$home "$root/scripts/install.sh" --uninstall
[ "$(snapshot)" = "$kept" ] || fail "the uninstall changed the user's files"
# Left: the home as it was, and the user's files in their folders.
{
  cat "$work/before"
  for path in "$home/.local/share" "$tools" "$tools/taskgen" "$tools/taskgen/config.ini" "$tools/taskgen/work" \
              "$tools/taskgen/work/m_q_task.xml" "$tools/taskgen/project" "$tools/taskgen/project/quest one.qti" \
              "$tools/tunepack" "$tools/tunepack/settings.ini"; do
    echo "$path"
  done
} | sort -u >"$work/expected"
find "$home" | sort | diff "$work/expected" - || fail "the uninstall left or removed more than the user's files (above)"

# A link of the user's in place of config.ini stays as it is: when its file
# is not there (a drive not mounted) and when it is the shipped one.
rm "$tools/taskgen/config.ini"
ln -s "$work/mod drive/config.ini" "$tools/taskgen/config.ini"
HOME=$home "$root/scripts/install.sh" --bin "$bin" >/dev/null
[ "$(readlink "$tools/taskgen/config.ini")" = "$work/mod drive/config.ini" ] || fail "the install replaced the user's link"
mkdir "$work/mod drive"
cp "$root/taskgen/program_folder/config.ini" "$work/mod drive/config.ini"
HOME=$home "$root/scripts/install.sh" --uninstall >/dev/null
[ "$(readlink "$tools/taskgen/config.ini")" = "$work/mod drive/config.ini" ] || fail "the uninstall removed the user's link"

# An install that fails half-way (at tunepack's menu entry, where a folder
# stands) lists what it placed, and the uninstall takes all of it away.
second="$work/second home"
mkdir -p "$second/.local/share/applications/stalker-tools-tunepack.desktop"
find "$second" | sort >"$work/second before"
! HOME=$second "$root/scripts/install.sh" --bin "$bin" >/dev/null 2>&1 || fail "the install wrote into a folder in the way of its menu entry"
HOME=$second "$root/scripts/install.sh" --uninstall >/dev/null
find "$second" | sort | diff "$work/second before" - || fail "the uninstall after a failed install left more (above)"
echo "installed, started, reinstalled and uninstalled; the user's files kept"
