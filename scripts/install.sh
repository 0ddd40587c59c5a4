#!/usr/bin/env bash
# ./scripts/install.sh [--bin DIR] [--uninstall]
#
# Installs both tools for the current user, without root:
#   ~/.local/share/stalker-tools/taskgen/   taskgen, config.ini, work/, project/
#   ~/.local/share/stalker-tools/tunepack/  tunepack, lame.exe, oggenc2.exe
#                                           (settings.ini appears at its first start)
#   ~/.local/bin/taskgen, ~/.local/bin/tunepack   the commands (links to the programs)
#   ~/.local/share/applications/stalker-tools-{taskgen,tunepack}.desktop
#                                           menu entries: taskgen opens .qti files;
#                                           tunepack takes MP3 files given to it, but
#                                           offers itself for none (see its entry)
#   ~/.local/share/icons/hicolor/scalable/apps/stalker-tools-{taskgen,tunepack}.svg
#   ~/.local/share/mime/packages/stalker-tools-taskgen.xml   the .qti file type
# The programs come from build/bin (built first with ./scripts/build.sh), or
# from DIR with --bin (a build's bin folder, used as it is).
#
# What the user made is never replaced nor removed: an existing config.ini
# stays on reinstall (a new one is laid out only where there is none), and
# work/, project/ and settings.ini are not touched; nothing is written
# into a folder that stands where a file of ours goes. --uninstall removes
# what the install put in place (listed in
# ~/.local/share/stalker-tools/installed, also by an install that failed
# half-way) and keeps, in the program folders above: a config.ini that
# differs from the one shipped (or is a link of the user's), the fragments
# in work/, the projects in project/ and tunepack's settings.ini. Folders
# it made that are left empty are removed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=
uninstall=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=${2:?--bin needs a folder}; shift ;;
    --uninstall) uninstall=1 ;;
    *) echo "usage: $0 [--bin DIR] [--uninstall]" >&2; exit 2 ;;
  esac
  shift
done
: "${HOME:?HOME is not set}"

share=$HOME/.local/share
home=$share/stalker-tools
manifest=$home/installed
commands=$HOME/.local/bin
applications=$share/applications
icons=$share/icons/hicolor/scalable/apps
mime=$share/mime
shipped_config=$root/taskgen/program_folder/config.ini

# The desktop caches, refreshed when their tools are there.
refresh_caches() {
  if [ -d "$mime/packages" ] && command -v update-mime-database >/dev/null; then
    update-mime-database "$mime" >/dev/null 2>&1 || true
  fi
  if [ -d "$applications" ] && command -v update-desktop-database >/dev/null; then
    update-desktop-database "$applications" >/dev/null 2>&1 || true
  fi
}

# An argument of an Exec line: quoted, with the characters that quoting
# leaves special escaped, then escaped again as the entry's string value.
exec_argument() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//\`/\\\`}
  s=${s//\$/\\\$}
  s="\"$s\""
  s=${s//\\/\\\\}
  s=${s//%/%%}
  printf '%s' "$s"
}

# ---------------------------------------------------------------- uninstall
if [ $uninstall = 1 ]; then
  if [ ! -f "$manifest" ]; then
    echo "$0: nothing to uninstall (no $manifest)" >&2
    exit 1
  fi
  dirs=()
  cache_ours=0
  while IFS=' ' read -r kind path; do
    case "$kind" in
      file) rm -f -- "$path" ;;
      # A command is ours while it still names our program.
      link) if [ -L "$path" ]; then
              case "$(readlink -- "$path")" in "$home"/*) rm -f -- "$path" ;; esac
            fi ;;
      # The vocabulary goes only as it was shipped; an edited one stays, and
      # so does a link the user put in its place.
      config) if [ -f "$path" ] && [ ! -L "$path" ] && cmp -s -- "$path" "$shipped_config"; then
                rm -f -- "$path"
              fi ;;
      dir) dirs+=("$path") ;;
      cache) cache_ours=1 ;;
    esac
  done <"$manifest"
  rm -f -- "$manifest"
  # The file-type database and the entries' cache are made again from what
  # is left; a folder the install made that holds nothing else goes.
  if [ -d "$mime/packages" ] && [ -z "$(ls -A "$mime/packages")" ] &&
     printf '%s\n' "${dirs[@]}" | grep -qxF "$mime"; then
    rm -rf -- "$mime"
  fi
  refresh_caches
  # The entries' cache the install brought goes when it names no entry.
  if [ $cache_ours = 1 ] && [ -f "$applications/mimeinfo.cache" ] &&
     ! grep -q = "$applications/mimeinfo.cache"; then
    rm -f -- "$applications/mimeinfo.cache"
  fi
  # Deepest first, and only when empty: the user's files keep their folder.
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    rmdir -- "${dirs[i]}" 2>/dev/null || true
  done
  echo "Uninstalled. Kept where present: $home/taskgen/config.ini (when edited), work/ and project/;"
  echo "$home/tunepack/settings.ini."
  exit 0
fi

# ------------------------------------------------------------------ install
if [ -z "$bin" ]; then
  "$root/scripts/build.sh"
  bin=$root/build/bin
fi
for program in taskgen/taskgen tunepack/tunepack tunepack/lame.exe tunepack/oggenc2.exe; do
  if [ ! -x "$bin/$program" ]; then
    echo "$0: $bin/$program is missing: build it first (./scripts/build.sh)" >&2
    exit 1
  fi
done
for command in taskgen tunepack; do
  if [ -e "$commands/$command" ] || [ -L "$commands/$command" ]; then
    case "$(readlink -- "$commands/$command" || true)" in
      "$home"/*) ;;
      *) echo "$0: $commands/$command is there already and is not ours; it is left alone" >&2; exit 1 ;;
    esac
  fi
done

# A reinstall lists anew what it places; folders made earlier stay listed.
previous_dirs=()
cache_ours=0
if [ -f "$manifest" ]; then
  while IFS=' ' read -r kind path; do
    case "$kind" in
      dir) previous_dirs+=("$path") ;;
      cache) cache_ours=1 ;;
    esac
  done <"$manifest"
elif [ ! -e "$applications/mimeinfo.cache" ]; then
  cache_ours=1
fi
listed=()
# make_dir <folder>: made, and listed when this install (or an earlier one) made it.
make_dir() {
  local path=$1 missing=()
  while [ ! -d "$path" ]; do
    missing=("$path" "${missing[@]}")
    path=$(dirname -- "$path")
  done
  mkdir -p -- "$1"
  for path in "${missing[@]}"; do listed+=("dir $path"); done
}

make_dir "$home/taskgen/work"
make_dir "$home/taskgen/project"
make_dir "$home/tunepack"
make_dir "$commands"
make_dir "$applications"
make_dir "$icons"
make_dir "$mime/packages"
made_now=("${listed[@]}")
listed=()
for dir in "${previous_dirs[@]}"; do listed+=("dir $dir"); done
listed+=("${made_now[@]}")

# From here on the list says what is in place, so that --uninstall takes
# it away even after a failure (a file that cannot be written, say): then
# it holds what this run placed beside what an earlier install listed.
staged=$(mktemp -d)
finished=0
keep_list() {
  rm -rf "$staged"
  if [ $cache_ours = 1 ]; then listed+=("cache $applications/mimeinfo.cache"); fi
  if [ $finished = 0 ] && [ -f "$manifest" ]; then
    local earlier=()
    mapfile -t earlier <"$manifest"
    listed=("${earlier[@]}" "${listed[@]}")
  fi
  printf '%s\n' "${listed[@]}" | awk '!seen[$0]++' >"$manifest"
}
trap keep_list EXIT

# put <source> <target> [mode]: a file of ours, replaced on reinstall.
put() {
  install -T -m "${3:-644}" -- "$1" "$2"
  listed+=("file $2")
}

put "$bin/taskgen/taskgen" "$home/taskgen/taskgen" 755
# A link in its place is the user's too, also one whose file is not there
# now (on a drive not mounted, say).
if [ ! -e "$home/taskgen/config.ini" ] && [ ! -L "$home/taskgen/config.ini" ]; then
  install -T -m 644 -- "$shipped_config" "$home/taskgen/config.ini"
fi
listed+=("config $home/taskgen/config.ini")
put "$bin/tunepack/tunepack" "$home/tunepack/tunepack" 755
put "$bin/tunepack/lame.exe" "$home/tunepack/lame.exe" 755
put "$bin/tunepack/oggenc2.exe" "$home/tunepack/oggenc2.exe" 755

for command in taskgen tunepack; do
  ln -sfn -- "$home/$command/$command" "$commands/$command"
  listed+=("link $commands/$command")
  put "$root/icons/$command.svg" "$icons/stalker-tools-$command.svg"
done

cat >"$staged/stalker-tools-taskgen.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-stalker-taskgen-quest">
    <comment>Taskgen quest project</comment>
    <comment xml:lang="ru">Проект квеста Taskgen</comment>
    <sub-class-of type="text/plain"/>
    <generic-icon name="stalker-tools-taskgen"/>
    <glob pattern="*.qti"/>
  </mime-type>
</mime-info>
XML
put "$staged/stalker-tools-taskgen.xml" "$mime/packages/stalker-tools-taskgen.xml"

cat >"$staged/stalker-tools-taskgen.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Taskgen
GenericName=S.T.A.L.K.E.R. quest editor
GenericName[ru]=Редактор квестов S.T.A.L.K.E.R.
Comment=Fill in a typical quest and get its task, texts and article for the game
Comment[ru]=Заполните типовой квест и получите его задание, тексты и статью для игры
Exec=$(exec_argument "$home/taskgen/taskgen") %f
Icon=stalker-tools-taskgen
Terminal=false
Categories=Development;
MimeType=application/x-stalker-taskgen-quest;
StartupWMClass=taskgen
DESKTOP
# tunepack names no file type (no MimeType=audio/mpeg): an entry that names
# one is a candidate for that type's default program, and where the user's
# player has no mimeapps.list entry, a double-clicked MP3 could start
# tunepack. It takes MP3s from "Open with other application", the command
# line and its Exec line's %F all the same.
cat >"$staged/stalker-tools-tunepack.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Tunepack
GenericName=S.T.A.L.K.E.R. music installer
GenericName[ru]=Установщик музыки S.T.A.L.K.E.R.
Comment=Install your MP3 tracks as guitar music for the factions of the game
Comment[ru]=Установите свои MP3 как музыку у костра для группировок игры
Exec=$(exec_argument "$home/tunepack/tunepack") %F
Icon=stalker-tools-tunepack
Terminal=false
Categories=AudioVideo;Audio;
StartupWMClass=tunepack
DESKTOP
for command in taskgen tunepack; do
  put "$staged/stalker-tools-$command.desktop" "$applications/stalker-tools-$command.desktop"
done

finished=1
refresh_caches

echo "Installed in $home; the commands taskgen and tunepack are in $commands."
case ":$PATH:" in
  *":$commands:"*) ;;
  *) echo "Add $commands to PATH to start them by name; the menu entries work without." ;;
esac
