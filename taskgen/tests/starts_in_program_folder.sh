#!/usr/bin/env bash
# starts_in_program_folder.sh <taskgen binary> <config.ini> <window_appears.sh>
# Lays out a fresh program folder (the program, config.ini, work/, project/)
# and checks that the program started from there shows its window.
set -euo pipefail
binary=$1
config=$2
window_appears=$3

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/taskgen"
cp "$config" "$folder/config.ini"
mkdir "$folder/work" "$folder/project"
"$window_appears" "$folder/taskgen" "Taskgen" 60
