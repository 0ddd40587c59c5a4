#!/usr/bin/env bash
# check-layers-catches.sh [source root]
# The layer check catches what it promises: each case below adds one
# forbidden #include to a copy of the tree, and check-layers.sh must fail
# on that copy, naming the rule the case breaks.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

# file | added include | the rule that must report it
cases=(
  'taskgen/logic/quest_record.cpp|platform/controls/form.h|the logic folders include nothing of platform/controls'
  'tunepack/music/conversion.cpp|platform/qtui/qt_face.h|the logic folders include nothing of platform/controls'
  'tunepack/gauge/paint_bar.cpp|platform/dialogs/file_dialogs.h|the logic folders include nothing of platform/controls'
  'taskgen/window/form1.cpp|platform/win32ui/win32_face.h|a face only in the faces, the start-ups'
  'platform/controls/form.cpp|platform/qtui/qt_face.h|platform/controls includes no face'
  'platform/string_list/string_list.cpp|taskgen/logic/quest_record.h|platform/ includes no tool'
  'taskgen/logic/quest_record.cpp|tunepack/music/track_files.h|taskgen includes nothing of tunepack'
  'tunepack/music/track_files.cpp|taskgen/logic/quest_record.h|tunepack includes nothing of taskgen'
  'tunepack/window/form1.cpp|QWidget|Qt only in the Qt face'
  'platform/controls/form.cpp|windows.h|windows.h only in the *_windows.cpp files and the Win32 face'
  'platform/win32ui/win32_edits.cpp|windows.h|the Win32 face includes windows.h only through'
  "tunepack/tests/window_test.cpp|platform/win32ui/win32_face.h|the Win32 face's headers (which bring windows.h)"
  'platform/file_io/whole_file.cpp|platform/controls/form.h|within platform/, a folder includes only folders on the floors below'
  'platform/ini/profile.cpp|platform/dialogs/file_dialogs.h|within platform/, a folder includes only folders on the floors below'
  # A new file, not yet added to git.
  'taskgen/logic/new_piece.cpp|platform/controls/form.h|the logic folders include nothing of platform/controls'
)

mkdir -p "$copy/tree"
(cd "$root" && git ls-files -z -- '*.h' '*.cpp' | xargs -0 cp --parents -t "$copy/tree")
(cd "$copy/tree" && git init -q && git add -A)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r file include rule <<<"$row"
  if [[ $include == */* ]]; then line="#include \"$include\""; else line="#include <$include>"; fi
  if [ -f "$root/$file" ]; then cp "$root/$file" "$copy/tree/$file"; fi
  printf '%s\n' "$line" >>"$copy/tree/$file"
  out=$("$root/scripts/check-layers.sh" "$copy/tree" 2>&1)
  st=$?
  if [ -f "$root/$file" ]; then cp "$root/$file" "$copy/tree/$file"; else rm "$copy/tree/$file"; fi
  if [ $st -eq 0 ] || ! grep -qF "Broken rule: $rule" <<<"$out"; then
    echo "Not caught: $line in $file (expected: $rule)"
    printf '%s\n' "$out" | sed 's/^/    /'
    failed=1
  else
    echo "Caught: $line in $file"
  fi
done
exit $failed
