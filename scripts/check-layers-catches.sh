#!/usr/bin/env bash
# check-layers-catches.sh [source root]
# The layer check catches what it promises: each case below plants one
# forbidden #include in a copy of the tree, in every spelling and every
# kind of file the compiler takes (written from the root, relative, through
# another file, in a .hpp, .cc or .inl, a system header, through a macro),
# and check-layers.py must fail on that copy, naming the rule the case
# breaks. The last cases are ones only the compiler's own dependency list
# shows: they are compiled, and the check reads what the compiler wrote,
# for one file and for files compiled together as one.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
check=$root/scripts/check-layers.py
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

logic='the logic folders include nothing of platform/controls'
uses='within platform/, a folder uses only what its row of the floors table names'
# file | the planted line(s), \n between lines | the rule that must report it
cases=(
  # Written from the root.
  "taskgen/logic/quest_record.cpp|#include \"platform/controls/form.h\"|$logic"
  "tunepack/music/planted.cpp|#include \"platform/qtui/qt_face.h\"|$logic"
  "tunepack/gauge/planted.cpp|#include \"platform/dialogs/file_dialogs.h\"|$logic"
  "taskgen/window/form1.cpp|#include \"platform/win32ui/win32_face.h\"|a face only in the faces, the start-ups"
  "platform/controls/form.cpp|#include \"platform/qtui/qt_face.h\"|platform/controls includes no face"
  "platform/string_list/string_list.cpp|#include \"taskgen/logic/quest_record.h\"|platform/ includes no tool"
  "taskgen/logic/quest_record.cpp|#include \"tunepack/music/factions.h\"|taskgen includes nothing of tunepack"
  "tunepack/music/planted.cpp|#include \"taskgen/logic/quest_record.h\"|tunepack includes nothing of taskgen"
  "tunepack/window/form1.cpp|#include <QWidget>|Qt only in the Qt face"
  "platform/controls/form.cpp|#include <windows.h>|the Windows API headers only in the *_windows files"
  "platform/win32ui/win32_edits.cpp|#include <windows.h>|the Win32 face includes windows.h only through"
  "tunepack/tests/window_test.cpp|#include \"platform/win32ui/win32_face.h\"|the Win32 face's headers (which bring windows.h)"
  "platform/file_io/whole_file.cpp|#include \"platform/controls/form.h\"|$uses"
  "platform/ini/planted.cpp|#include \"platform/dialogs/file_dialogs.h\"|$uses"
  # Relative spellings.
  "platform/file_io/planted.cpp|#include \"../controls/form.h\"|$uses"
  "taskgen/logic/planted.cpp|#include \"../../tunepack/music/factions.h\"|taskgen includes nothing of tunepack"
  "platform/text/planted.cpp|#include \"./../../platform/canvas/../app/application.h\"|$uses"
  # Through another file: each include alone is allowed, together they are not.
  "tunepack/music/planted.cpp|#include \"tunepack/gauge/cm_KroGauges.h\"|$logic"
  "tunepack/window/planted.cpp|#include \"platform/testing/qt_drop.h\"|Qt only in the Qt face"
  # The logic and the test helpers.
  "taskgen/logic/planted.cpp|#include \"platform/testing/temp_folder.h\"|$logic"
  # Floors that hold but uses that the table does not name.
  "platform/qtui/planted.cpp|#include \"platform/process/command_line.h\"|$uses"
  "platform/file_io/planted.cpp|#include \"platform/canvas/color.h\"|$uses"
  # System headers of the Windows API beside windows.h.
  "platform/controls/planted.cpp|#include <winsock2.h>|the Windows API headers only in the *_windows files"
  "platform/controls/planted.cpp|#include <commctrl.h>|the Windows API headers only in the *_windows files"
  # Every kind of file the compiler takes.
  "platform/controls/planted.hpp|#include \"platform/qtui/qt_face.h\"|platform/controls includes no face"
  "tunepack/music/planted.cc|#include <QString>|Qt only in the Qt face"
  "taskgen/logic/planted.inl|#include \"platform/dialogs/file_dialogs.h\"|$logic"
  "taskgen/logic/planted.cpp|#include \"planted.inl\"\n|"
)

mkdir -p "$copy/tree"
(cd "$root" && git ls-files -z -- '*.h' '*.cpp' 'README.md' 'docs/*.md' | xargs -0 cp --parents -t "$copy/tree")
(cd "$copy/tree" && git init -q && git add -A)

failed=0
caught() {  # caught <description> <rule> <check's arguments...>
  local what=$1 rule=$2; shift 2
  local out st
  out=$("$check" "$@" "$copy/tree" 2>&1)
  st=$?
  if [ $st -ne 1 ] || ! grep -qF "Broken rule: $rule" <<<"$out"; then
    echo "Not caught: $what (expected: $rule)"
    printf '%s\n' "$out" | sed 's/^/    /'
    failed=1
  else
    echo "Caught: $what"
  fi
}

# The copy itself holds: what is caught below is caught for the planted line.
if ! out=$("$check" "$copy/tree" 2>&1); then
  echo "The unchanged copy does not hold:"; printf '%s\n' "$out" | sed 's/^/    /'
  exit 1
fi

# A row with an empty rule adds a helper line to the next case's file set.
extra_file="" extra_line=""
for row in "${cases[@]}"; do
  IFS='|' read -r file line rule <<<"$row"
  line=$(printf '%b' "$line")
  if [ -z "$rule" ]; then extra_file=$file extra_line=$line; continue; fi
  # A case plants into an existing file or makes a new one.
  [ -f "$copy/tree/$file" ] && cp "$copy/tree/$file" "$copy/saved"
  mkdir -p "$(dirname "$copy/tree/$file")"
  printf '%s\n' "$line" >>"$copy/tree/$file"
  caught "$line in $file" "$rule"
  if [ -f "$copy/saved" ]; then mv "$copy/saved" "$copy/tree/$file"; else rm -f "$copy/tree/$file"; fi
done

# A .inl brought in by a .cpp: the rule is broken in the .inl and reported
# for the .cpp that compiles it too.
mkdir -p "$copy/tree/taskgen/logic"
printf '#include "platform/controls/form.h"\n' >"$copy/tree/taskgen/logic/planted.inl"
printf '%s\n' "$extra_line" >"$copy/tree/$extra_file"
caught "$extra_line in $extra_file, whose .inl includes platform/controls/form.h" "$logic"
rm -f "$copy/tree/taskgen/logic/planted.inl" "$copy/tree/$extra_file"

# Through a macro: no text check sees it, the compiler's dependency list
# does. The planted file is compiled (preprocessed) into a build folder of
# its own, and the check reads the dependency list written there.
planted=taskgen/logic/planted_macro.cpp
printf '#define PLANTED_HEADER "platform/controls/form.h"\n#include PLANTED_HEADER\n' >"$copy/tree/$planted"
obj_dir=$copy/build/taskgen/CMakeFiles/taskgen_logic.dir
mkdir -p "$obj_dir"
if ! "${CXX:-c++}" -std=c++20 -I"$copy/tree" -M -MF "$obj_dir/planted_macro.cpp.o.d" \
    -MT "$obj_dir/planted_macro.cpp.o" "$copy/tree/$planted" 2>"$copy/cc.err"; then
  echo "Cannot compile $planted for its dependency list:"; sed 's/^/    /' "$copy/cc.err"
  failed=1
else
  if "$check" "$copy/tree" >/dev/null 2>&1; then
    echo "As expected, the sources alone do not show an include through a macro."
  fi
  caught "an include of platform/controls/form.h through a macro in $planted" "$logic" --build "$copy/build"
fi
rm -f "$copy/tree/$planted"

# Files compiled together as one (a unity build) leave one dependency list
# for the group. A window file's include of the controls is not blamed on
# the logic file beside it, and a logic file of the group that brings the
# controls in through a macro is caught: the check reads it alone, with
# the group's compile command.
group_dir=$copy/build/taskgen/CMakeFiles/taskgen_window.dir/Unity
mkdir -p "$group_dir"
group=$group_dir/unity_0_cxx.cxx
printf '[{"directory": "%s", "file": "%s", "command": "%s -std=c++20 -I%s -o %s.o -c %s"}]\n' \
  "$copy/build" "$group" "${CXX:-c++}" "$copy/tree" "$group" "$group" >"$copy/build/compile_commands.json"
compile_group() {  # compile_group <member>...: writes the group and its dependency list
  : >"$group"
  for member in "$@"; do printf '#include "%s"\n' "$copy/tree/$member" >>"$group"; done
  "${CXX:-c++}" -std=c++20 -I"$copy/tree" -M -MF "$group.o.d" -MT "$group.o" "$group" 2>"$copy/cc.err"
}
rm -f "$obj_dir/planted_macro.cpp.o.d"
if ! compile_group taskgen/logic/quest_record.cpp taskgen/window/form1.cpp; then
  echo "Cannot compile a group for its dependency list:"; sed 's/^/    /' "$copy/cc.err"
  failed=1
elif ! out=$("$check" --build "$copy/build" "$copy/tree" 2>&1); then
  echo "A window file and a logic file compiled together are blamed for each other's includes:"
  printf '%s\n' "$out" | sed 's/^/    /'
  failed=1
else
  echo "Held: a window file and a logic file compiled together."
  printf '#define PLANTED_HEADER "platform/controls/form.h"\n#include PLANTED_HEADER\n' >"$copy/tree/$planted"
  compile_group taskgen/window/form1.cpp "$planted" taskgen/logic/quest_record.cpp
  caught "an include of platform/controls/form.h through a macro in $planted, compiled together with a window file" \
    "$logic" --build "$copy/build"
fi
rm -f "$copy/tree/$planted"

exit $failed
