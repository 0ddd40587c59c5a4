#!/usr/bin/env bash
# starts_in_program_folder.sh <tunepack binary> <window_appears.sh>
# Copies tunepack into a fresh program folder whose settings.ini names a
# game folder, starts it on a virtual display and waits for its window.
set -euo pipefail
binary=$1
window_appears=$2
folder=$(mktemp -d "${TMPDIR:-/tmp}/tunepack start.XXXXXX")
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/game"
cp "$binary" "$folder/tunepack"
printf 'GameFolder=%s\r\n' "$folder/game" > "$folder/settings.ini"
"$window_appears" "$folder/tunepack" "S.T.A.L.K.E.R. Tunepack v.1.1" 60 "$folder"
# The start-up wrote the file back unchanged.
[ "$(cat "$folder/settings.ini")" = "$(printf 'GameFolder=%s\r' "$folder/game")" ]
