#!/usr/bin/env bash
# ./scripts/package.sh [--partial] [--out DIR] [--bin DIR]
#
# Makes DIR/stalker-tools-windows-x64.zip (DIR is dist/ by default) from the
# programs of the Windows build (--bin: the build's bin/ folder, by default
# build-windows/bin):
#   taskgen/   taskgen.exe, README.txt, config.ini (code page 1251, CR LF),
#              work/, project/
#   tunepack/  tunepack.exe, README.txt (the outside programs, the ".exe"
#              ending, a game folder that cannot be written)
# The empty folders are stored as folder entries, so they survive unzipping.
# The programs go in stripped of their debugging information, which is kept
# beside the zip in DIR/symbols/<program>.exe.debug (for gdb's symbol-file).
#
# Without --bin the Windows programs are built first (scripts/build-windows.sh)
# when they are missing or older than the sources, so that a fresh clone
# makes the zip with this script alone. With --bin a program that is not
# there is an error; --partial packs without it (for trying the layout
# before the programs exist) and builds nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
partial=0
out="$root/dist"
default_bin="$root/build-windows/bin"
bin=$default_bin
while [ $# -gt 0 ]; do
  case "$1" in
    --partial) partial=1 ;;
    --out) out=${2:?--out needs a folder}; shift ;;
    --bin) bin=${2:?--bin needs a folder}; shift ;;
    *) echo "usage: $0 [--partial] [--out DIR] [--bin DIR]" >&2; exit 2 ;;
  esac
  shift
done
command -v zip >/dev/null || { echo "$0: zip is missing (scripts/setup.sh installs it)" >&2; exit 2; }

# stale <program> <folder>: the build's program is missing or older than a
# source it is made from.
stale() {
  local exe="$bin/$2/$1"
  [ -f "$exe" ] || return 0
  [ -n "$(find "$root/CMakeLists.txt" "$root/cmake" "$root/icons" "$root/platform" "$root/taskgen" \
    "$root/tunepack" -type f -newer "$exe" -print -quit)" ]
}
if [ $partial = 0 ] && [ "$bin" = "$default_bin" ]; then
  if stale taskgen.exe taskgen || stale tunepack.exe tunepack; then
    echo "$0: building the Windows programs first" >&2
    "$root/scripts/build-windows.sh" taskgen tunepack
  fi
fi
strip_tool=x86_64-w64-mingw32-strip
objcopy_tool=x86_64-w64-mingw32-objcopy
for tool in "$strip_tool" "$objcopy_tool"; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# put <program> <folder>: the built program into its folder of the package.
put() {
  local exe="$bin/$2/$1"
  if [ -f "$exe" ]; then
    mkdir -p "$out/symbols"
    "$objcopy_tool" --only-keep-debug "$exe" "$out/symbols/$1.debug"
    "$strip_tool" --strip-all -o "$stage/$2/$1" "$exe"
  elif [ $partial = 1 ]; then
    echo "$0: $1 is not built yet; packing without it (--partial)" >&2
  else
    echo "$0: $exe is missing: build it first (./scripts/build-windows.sh)" >&2
    exit 1
  fi
}

mkdir -p "$stage/taskgen/work" "$stage/taskgen/project" "$stage/tunepack" "$out"
put taskgen.exe taskgen
cp "$root/taskgen/program_folder/config.ini" "$stage/taskgen/config.ini"
cp "$root/taskgen/program_folder/README.txt" "$stage/taskgen/README.txt"
put tunepack.exe tunepack
cp "$root/tunepack/program_folder/README.txt" "$stage/tunepack/README.txt"

zip_file="$(cd "$out" && pwd)/stalker-tools-windows-x64.zip"
rm -f "$zip_file"
# Folders first, each named explicitly (-D would drop the folder entries).
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort | zip -q "$zip_file" -@ \
  && find . -type f | sed 's|^\./||' | sort | zip -q "$zip_file" -@)
echo "made $zip_file"
