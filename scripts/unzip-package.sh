#!/usr/bin/env bash
# unzip-package.sh <bin folder> <work folder>
# Packs the Windows zip from the programs in <bin folder> (package.sh) into
# <work folder> and unzips it, fresh, into <work folder>/unzipped: the
# folders a user gets, for the tests that run the packaged programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:?usage: $0 <bin folder> <work folder>}
work=${2:?usage: $0 <bin folder> <work folder>}
rm -rf "$work"
mkdir -p "$work"
"$root/scripts/package.sh" --bin "$bin" --out "$work"
unzip -q "$work/stalker-tools-windows-x64.zip" -d "$work/unzipped"
echo "unzipped into $work/unzipped"
