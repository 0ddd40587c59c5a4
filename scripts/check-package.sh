#!/usr/bin/env bash
# check-package.sh <work folder>
# Packs the Windows zip without its programs (package.sh --partial), unzips
# it and checks its layout: the empty folders are there, config.ini is the
# example byte for byte (1251, CR LF), and each tool's README.txt is there
# as Notepad reads it (UTF-8 with its byte order mark, CR LF line ends),
# tunepack's saying what to do about the outside programs, a hidden ".exe"
# ending and a game folder that cannot be written.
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
for readme in taskgen/README.txt tunepack/README.txt; do
  [ -f "$readme" ] || { echo "missing $readme"; status=1; continue; }
  [ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] \
    || { echo "$readme does not start with the UTF-8 byte order mark"; status=1; }
  [ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] \
    || { echo "$readme has lines without CR LF"; status=1; }
done
for said in lame.exe oggenc2.exe lame.sourceforge.io xiph.org lame.exe.exe "Run as administrator" \
            "Create music" "Запуск от имени администратора" "Cannot create file"; do
  grep -qF "$said" tunepack/README.txt || { echo "tunepack/README.txt does not say $said"; status=1; }
done
for said in work project config.ini; do
  grep -qF "$said" taskgen/README.txt || { echo "taskgen/README.txt does not say $said"; status=1; }
done
[ $status = 0 ] && echo "package layout holds"
exit $status
