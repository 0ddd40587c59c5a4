#!/usr/bin/env bash
# make-pngs.sh <drawing.svg> <folder> <size>...
# Renders one of our SVG drawings into <folder>/<size>.png for each size (a
# square of that many pixels, with transparency), with rsvg-convert
# (librsvg2-bin): the window icon of a Linux program, which the program
# carries inside itself.
set -euo pipefail
svg=${1:?usage: $0 <drawing.svg> <folder> <size>...}
folder=${2:?usage: $0 <drawing.svg> <folder> <size>...}
shift 2
command -v rsvg-convert >/dev/null || { echo "$0: rsvg-convert is missing (scripts/setup.sh installs librsvg2-bin)" >&2; exit 2; }
mkdir -p "$folder"
for size in "$@"; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$folder/$size.png.part"
  mv "$folder/$size.png.part" "$folder/$size.png"
done
