#!/usr/bin/env bash
# make-ico.sh <drawing.svg> <icon.ico>
# Renders one of our SVG drawings into a Windows icon holding the sizes
# Explorer, the title bar and the taskbar ask for (16 to 256 pixels, with
# transparency): each size drawn by rsvg-convert (librsvg2-bin) and
# gathered by ImageMagick's convert.
set -euo pipefail
svg=${1:?usage: $0 <drawing.svg> <icon.ico>}
ico=${2:?usage: $0 <drawing.svg> <icon.ico>}
for tool in rsvg-convert convert; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 20 24 32 40 48 64 256; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$size.png"
  pngs+=("$work/$size.png")
done
mkdir -p "$(dirname "$ico")"
convert "${pngs[@]}" "ICO:$ico.part"
mv "$ico.part" "$ico"
