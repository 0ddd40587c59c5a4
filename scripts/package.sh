#!/usr/bin/env bash
# ./scripts/package.sh [--partial] [--out DIR] [--bin DIR]
#
# Makes DIR/stalker-tools-windows-x64.zip (DIR is dist/ by default) from the
# programs of the Windows build (--bin: the build's bin/ folder, by default
# build-windows/bin, which ./scripts/build-windows.sh makes):
#   taskgen/   taskgen.exe, config.ini (code page 1251, CR LF), work/, project/
#   tunepack/  tunepack.exe, README.txt (how to add lame.exe and oggenc2.exe)
# The empty folders are stored as folder entries, so they survive unzipping.
# A program that is not built yet is an error; --partial packs without it
# (for trying the layout before the programs exist).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
partial=0
out="$root/dist"
bin="$root/build-windows/bin"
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

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# put <program> <folder>: the built program into its folder of the package.
put() {
  local exe="$bin/$2/$1"
  if [ -f "$exe" ]; then
    cp "$exe" "$stage/$2/"
  elif [ $partial = 1 ]; then
    echo "$0: $1 is not built yet; packing without it (--partial)" >&2
  else
    echo "$0: $exe is missing: build it first (./scripts/build-windows.sh)" >&2
    exit 1
  fi
}

mkdir -p "$stage/taskgen/work" "$stage/taskgen/project" "$stage/tunepack"
put taskgen.exe taskgen
cp "$root/taskgen/program_folder/config.ini" "$stage/taskgen/config.ini"
put tunepack.exe tunepack
cp "$root/tunepack/program_folder/README.txt" "$stage/tunepack/README.txt"

mkdir -p "$out"
zip_file="$(cd "$out" && pwd)/stalker-tools-windows-x64.zip"
rm -f "$zip_file"
# Folders first, each named explicitly (-D would drop the folder entries).
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort | zip -q "$zip_file" -@ \
  && find . -type f | sed 's|^\./||' | sort | zip -q "$zip_file" -@)
echo "made $zip_file"
