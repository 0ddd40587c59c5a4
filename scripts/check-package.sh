#!/usr/bin/env bash
# check-package.sh <work folder>
# Packs the Windows zip without its programs (package.sh --partial), unzips
# it and checks its layout: the empty folders are there, config.ini is the
# example byte for byte (1251, CR LF), the note on the outside programs is
# in tunepack/ with CR LF line ends.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:?usage: $0 <work folder>}
rm -rf "$work" && mkdir -p "$work/unzipped"
"$root/scripts/package.sh" --partial --out "$work" 2>/dev/null || { echo "package.sh failed"; exit 1; }
unzip -q "$work/stalker-tools-windows-x64.zip" -d "$work/unzipped" || { echo "unzip failed"; exit 1; }
cd "$work/unzipped" || exit 1
status=0
for folder in taskgen taskgen/work taskgen/project tunepack; do
  [ -d "$folder" ] || { echo "missing folder $folder"; status=1; }
done
cmp -s taskgen/config.ini "$root/taskgen/program_folder/config.ini" || { echo "config.ini differs"; status=1; }
grep -q $'lame.exe' tunepack/README.txt && grep -q $'oggenc2.exe' tunepack/README.txt \
  || { echo "README.txt does not name lame.exe and oggenc2.exe"; status=1; }
[ "$(grep -c $'\r$' tunepack/README.txt)" = "$(wc -l <tunepack/README.txt)" ] \
  || { echo "README.txt has lines without CR LF"; status=1; }
[ $status = 0 ] && echo "package layout holds"
exit $status
