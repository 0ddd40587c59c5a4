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
# into a folder that stands where a file of ours goes; a menu entry the
# user edited stays as it is. --uninstall removes what the install put in
# place, as listed in ~/.local/share/stalker-tools/installed (the list is
# written before each thing is placed, so an install that failed or was
# killed half-way is taken away too), each file only while it holds what
# was placed (its SHA-256 is listed), and keeps, in the program folders
# above: a config.ini that differs from the one shipped (or is a link of
# the user's), the fragments in work/, the projects in project/ and
# tunepack's settings.ini. Folders it made are removed only when empty.
# A HOME with a line break (or another control character) is refused: no
# line of the list could name its paths.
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
case "$HOME" in
  *[[:cntrl:]]*)
    echo "$0: HOME holds a line break or another control character: $(printf '%q' "$HOME")" >&2
    echo "$0: nothing is installed or removed there, as the list of installed files could not name such paths" >&2
    exit 1 ;;
esac

share=$HOME/.local/share
home=$share/stalker-tools
manifest=$home/installed
commands=$HOME/.local/bin
applications=$share/applications
icons=$share/icons/hicolor/scalable/apps
mime=$share/mime
shipped_config=$root/taskgen/program_folder/config.ini

# What update-mime-database writes at the top of the file-type folder.
mime_database=(XMLnamespaces aliases generic-icons globs globs2 icons magic mime.cache subclasses treemagic
               types version)
our_type_file=$mime/application/x-stalker-taskgen-quest.xml

# The file-type database made again from the packages. update-mime-database
# empties the type folders (application/ ...) before it writes them anew,
# so a file of the user's in one is put back when it did not come again.
refresh_mime() {
  [ -d "$mime/packages" ] && command -v update-mime-database >/dev/null || return 0
  local saved
  saved=$(mktemp -d)
  (cd "$mime" && find . -mindepth 2 -path ./packages -prune -o -type f -print0 |
     xargs -0 -r cp -a --parents -t "$saved") 2>/dev/null || true
  update-mime-database "$mime" >/dev/null 2>&1 || true
  (cd "$saved" && find . -type f -print0) | while IFS= read -r -d '' file; do
    file=${file#./}
    if [ ! -e "$mime/$file" ] && [ "$mime/$file" != "$our_type_file" ]; then
      mkdir -p -- "$(dirname -- "$mime/$file")"
      cp -a -- "$saved/$file" "$mime/$file"
    fi
  done
  rm -rf -- "$saved"
}

# The desktop caches, refreshed when their tools are there.
refresh_caches() {
  refresh_mime
  if [ -d "$applications" ] && command -v update-desktop-database >/dev/null; then
    update-desktop-database "$applications" >/dev/null 2>&1 || true
  fi
}

# A file's SHA-256, as the list holds it.
checksum() { sha256sum <"$1" | cut -d" " -f1; }

# read_list: the list's lines into kinds[] and paths[] (the rest of the
# line after the kind, byte for byte; for a placed file its checksum, a
# blank, the path).
read_list() {
  kinds=() paths=()
  local line
  while IFS= read -r line || [ -n "$line" ]; do
    [ -n "$line" ] || continue
    kinds+=("${line%% *}")
    paths+=("${line#* }")
  done <"$manifest"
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
  read_list
  # Every checksum listed for a file: an install killed between listing a
  # new version and placing it leaves the old one.
  declare -A placed_sums=()
  placed_order=()
  for ((i = 0; i < ${#kinds[@]}; i++)); do
    if [ "${kinds[i]}" = placed ]; then
      path=${paths[i]#* }
      [ -n "${placed_sums[$path]+set}" ] || placed_order+=("$path")
      placed_sums[$path]+=" ${paths[i]%% *} "
    fi
  done
  dirs=()
  cache_ours=0
  kept=()
  for path in "${placed_order[@]}"; do
    # A file goes only while it is the one placed: one the user edited (a
    # menu entry, say) or put in its place stays.
    if [ -f "$path" ] && [ ! -L "$path" ]; then
      case "${placed_sums[$path]}" in
        *" $(checksum "$path") "*) rm -f -- "$path" ;;
        *) kept+=("$path") ;;
      esac
    fi
  done
  for ((i = 0; i < ${#kinds[@]}; i++)); do
    path=${paths[i]}
    case "${kinds[i]}" in
      # A file listed by an earlier version of this script, without its checksum.
      file) rm -f -- "$path" ;;
      # A copy on its way to its place, left by an install killed meanwhile.
      copy) if [ -f "$path" ] && [ ! -L "$path" ]; then rm -f -- "$path"; fi ;;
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
  done
  # The file-type database: where the install made the folder and no
  # package is left in it, the database files go and so does our type's
  # file; otherwise it is made again from what is left.
  # (Looked up without a pipe: grep -q leaving early would fail the
  # pipeline by SIGPIPE now and then, under pipefail.)
  mime_ours=0
  for dir in "${dirs[@]}"; do [ "$dir" != "$mime" ] || mime_ours=1; done
  if [ $mime_ours = 1 ] && [ -d "$mime/packages" ] &&
     [ -z "$(ls -A -- "$mime/packages")" ]; then
    for name in "${mime_database[@]}"; do
      [ -f "$mime/$name" ] && [ ! -L "$mime/$name" ] && rm -f -- "$mime/$name"
    done
    rm -f -- "$our_type_file"
    rmdir -- "$mime/application" 2>/dev/null || true
    if [ -d "$applications" ] && command -v update-desktop-database >/dev/null; then
      update-desktop-database "$applications" >/dev/null 2>&1 || true
    fi
  else
    refresh_caches
  fi
  # The entries' cache the install brought goes when it names no entry.
  if [ $cache_ours = 1 ] && [ -f "$applications/mimeinfo.cache" ] &&
     ! grep -q = "$applications/mimeinfo.cache"; then
    rm -f -- "$applications/mimeinfo.cache"
  fi
  rm -f -- "$manifest"
  # Deepest first, and only when empty: the user's files keep their folder.
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    rmdir -- "${dirs[i]}" 2>/dev/null || true
  done
  for path in "${kept[@]}"; do echo "Kept, as it was changed after the install: $path"; done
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

# What an earlier install listed: its folders stay listed, and so does the
# entries' cache when it brought it; the checksums of the files it placed
# tell a file the user changed since.
previous=()
cache_ours=0
declare -A placed_before=()
if [ -f "$manifest" ]; then
  read_list
  for ((i = 0; i < ${#kinds[@]}; i++)); do
    case "${kinds[i]}" in
      dir) previous+=("dir ${paths[i]}") ;;
      cache) cache_ours=1 ;;
      placed) placed_before[${paths[i]#* }]+=" ${paths[i]%% *} " ;;
      # Listed by an earlier version of this script, without a checksum.
      file) placed_before[${paths[i]}]=" any " ;;
    esac
  done
elif [ ! -e "$applications/mimeinfo.cache" ]; then
  cache_ours=1
fi

# The list is written before each thing is placed, so that even an install
# killed half-way leaves a list of all it placed; this run's lines follow
# the earlier install's until it ends, when the list is written anew.
listed=("${previous[@]}")
if [ $cache_ours = 1 ]; then listed+=("cache $applications/mimeinfo.cache"); fi
note() {
  listed+=("$1")
  if [ -d "$home" ]; then printf '%s\n' "$1" >>"$manifest"; fi
}

# make_dir <folder>: made, each folder that was missing listed first.
make_dir() {
  local path=$1 missing=()
  while [ ! -d "$path" ]; do
    missing=("$path" "${missing[@]}")
    path=$(dirname -- "$path")
  done
  for path in "${missing[@]}"; do
    note "dir $path"
    mkdir -- "$path"
  done
}

# The list's own folder first: from then on each line reaches the list.
make_dir "$home"
# An earlier install's list stays as it is until this one ends.
[ -f "$manifest" ] || printf '%s\n' "${listed[@]}" >"$manifest"
make_dir "$home/taskgen/work"
make_dir "$home/taskgen/project"
make_dir "$home/tunepack"
make_dir "$commands"
make_dir "$applications"
make_dir "$icons"
make_dir "$mime/packages"

staged=$(mktemp -d)
finished=0
keep_list() {
  rm -rf "$staged"
  local lines=()
  if [ $finished = 0 ] && [ -f "$manifest" ]; then mapfile -t lines <"$manifest"; fi
  lines+=("${listed[@]}")
  printf '%s\n' "${lines[@]}" | awk '!seen[$0]++' >"$manifest.new" && mv -f -- "$manifest.new" "$manifest"
}
trap keep_list EXIT

# put <source> <target> [mode]: a file of ours, listed with its checksum
# before it is placed, and replaced on reinstall while it holds what was
# placed; one the user changed since (an edited menu entry, an icon of
# their own) or that was there before, not ours, stays as it is.
put() {
  if [ -f "$2" ] && [ ! -L "$2" ]; then
    local sum
    sum=$(checksum "$2")
    case "${placed_before[$2]-}" in
      *" $sum "* | " any ") ;;
      *) echo "Kept $2 as it is: it was changed after the install, or is not ours."
         # Still listed with what was placed, so that the uninstall keeps it too.
         for sum in ${placed_before[$2]-}; do note "placed $sum $2"; done
         return 0 ;;
    esac
  fi
  # Copied beside the target under a name of ours, then renamed over it, so
  # that a kill during the copy leaves no half file under the target's
  # name (its checksum would match nothing, and it would stay forever).
  local copy="$2.stalker-tools-new"
  note "placed $(checksum "$1") $2"
  note "copy $copy"
  install -T -m "${3:-644}" -- "$1" "$copy"
  mv -fT -- "$copy" "$2"
}

put "$bin/taskgen/taskgen" "$home/taskgen/taskgen" 755
# A link in its place is the user's too, also one whose file is not there
# now (on a drive not mounted, say).
note "config $home/taskgen/config.ini"
if [ ! -e "$home/taskgen/config.ini" ] && [ ! -L "$home/taskgen/config.ini" ]; then
  install -T -m 644 -- "$shipped_config" "$home/taskgen/config.ini"
fi
put "$bin/tunepack/tunepack" "$home/tunepack/tunepack" 755
put "$bin/tunepack/lame.exe" "$home/tunepack/lame.exe" 755
put "$bin/tunepack/oggenc2.exe" "$home/tunepack/oggenc2.exe" 755

for command in taskgen tunepack; do
  note "link $commands/$command"
  ln -sfn -- "$home/$command/$command" "$commands/$command"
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
