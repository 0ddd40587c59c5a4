#!/usr/bin/env bash
# check-layers.sh [source root]
# The dependency rules of the tree, checked on every #include:
#   - platform/ knows no tool;
#   - the two tools share nothing but platform/;
#   - Qt is included only by the Qt face (platform/qtui, which also shows
#     the gauge) and the tests and benchmark that drive Qt widgets; every
#     logic folder, the forms, the gauge, the start-ups and the rest of the
#     platform are plain C++;
#   - windows.h is included only by the Windows implementation files (and
#     their tests), the *_windows.cpp files, and in the Win32 face
#     (platform/win32ui, built only on Windows) only by win32_api.h, which
#     undoes its colliding macros; the face's headers, which bring it in,
#     are included only by the face and the Windows files;
#   - the logic folders (taskgen/logic, tunepack/music, the gauge's core in
#     tunepack/gauge) include nothing of platform/controls, platform/dialogs
#     or a face: they work on plain values;
#   - a face (platform/qtui, platform/win32ui) is included only by the faces
#     themselves, the start-ups (main.cpp), the tests, their helpers
#     (platform/testing) and the benchmarks;
#   - platform/controls includes no face: the controls speak to a face only
#     through their face interface;
#   - within platform/, a folder includes only folders on the floors below
#     it (the README's layout section lists the floors); its tests and
#     fuzzers may use any floor.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# The sources under the given folders: those git tracks and those not yet
# added (a new file is checked before its first commit), less what git
# ignores.
sources() { git ls-files --cached --others --exclude-standard -- "$@" 2>/dev/null | grep -E '\.(h|cpp)$'; }
includes() {  # includes <pattern> <files...>: the #include lines matching pattern
  local pattern=$1; shift
  [ $# -eq 0 ] && return 0
  grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$@"
}

failed=0
broken() {  # broken <rule> <hits>
  [ -z "$2" ] && return 0
  echo "Broken rule: $1"
  printf '%s\n' "$2" | sed 's/^/    /'
  failed=1
}

# Files allowed to speak Qt.
qt_allowed='^(platform/qtui/|platform/testing/qt_|tunepack/gauge/tests/gauge_widget_test\.|tunepack/gauge/bench/|(taskgen|tunepack)/tests/window_test\.)'

mapfile -t platform_files < <(sources platform)
mapfile -t taskgen_files < <(sources taskgen)
mapfile -t tunepack_files < <(sources tunepack)
mapfile -t plain_files < <(sources platform taskgen tunepack | grep -vE "$qt_allowed")
if [ ${#platform_files[@]} -eq 0 ]; then
  echo "No sources found in $root: the check lists them with git, in a git work tree." >&2
  exit 2
fi

broken "platform/ includes no tool" "$(includes 'taskgen/|tunepack/' "${platform_files[@]}")"
broken "taskgen includes nothing of tunepack" "$(includes 'tunepack/' "${taskgen_files[@]}")"
broken "tunepack includes nothing of taskgen" "$(includes 'taskgen/' "${tunepack_files[@]}")"
broken "Qt only in the Qt face and the tests that drive its widgets" \
  "$(includes 'Q[A-Za-z]+(>|\.h)|Qt[A-Za-z]+/' "${plain_files[@]}")"

# windows.h defines macros (DeleteFile, CreateDirectory, RGB, TextOut, ...)
# that collide with our names: only the Windows implementation files see it,
# and the Win32 face sees it through win32_api.h, which undoes them.
windows_files='(_windows|_windows_test)\.cpp$'
face_files='^platform/win32ui/'
mapfile -t not_windows_files < <(sources platform taskgen tunepack | grep -vE "$windows_files|$face_files")
mapfile -t face_sources < <(sources platform/win32ui | grep -v '^platform/win32ui/win32_api\.h$')
broken "windows.h only in the *_windows.cpp files and the Win32 face" \
  "$(includes '(windows|winbase|winuser|wingdi|shlobj|commdlg)\.h' "${not_windows_files[@]}")"
broken "the Win32 face includes windows.h only through platform/win32ui/win32_api.h" \
  "$(includes '(windows|winbase|winuser|wingdi)\.h' "${face_sources[@]}")"
broken "the Win32 face's headers (which bring windows.h) only in the face and the Windows files" \
  "$(includes 'platform/win32ui/' "${not_windows_files[@]}")"

# The logic on plain values: no control, no dialog, no face.
face='platform/(qtui|win32ui)/'
logic_files() {
  sources taskgen/logic tunepack/music tunepack/gauge |
    grep -vE '^tunepack/gauge/(cm_KroGauges\.|tests/|bench/)'
}
mapfile -t logic < <(logic_files)
broken "the logic folders include nothing of platform/controls, platform/dialogs or a face" \
  "$(includes "platform/(controls|dialogs)/|$face" "${logic[@]}")"

face_allowed='^platform/(qtui|win32ui)/|^platform/testing/|(^|/)main\.cpp$|(^|/)tests/|(^|/)bench/'
mapfile -t not_face_files < <(sources platform taskgen tunepack | grep -vE "$face_allowed")
broken "a face only in the faces, the start-ups, the tests and the benchmarks" \
  "$(includes "$face" "${not_face_files[@]}")"

mapfile -t controls_files < <(sources platform/controls | grep -v '/tests/')
broken "platform/controls includes no face" "$(includes "$face" "${controls_files[@]}")"

# The platform's floors, as the README's layout section lists them.
floors='text=1 errors=1 canvas=1 file_io=2 app=2 file_tree=3 ini=3 string_list=3 process=3 dialogs=3
        controls=4 qtui=5 win32ui=5 testing=6'
mapfile -t floor_files < <(sources platform | grep -vE '/(tests|fuzz)/')
broken "within platform/, a folder includes only folders on the floors below it (a new folder needs its floor)" \
  "$(includes 'platform/' "${floor_files[@]}" | awk -v floors="$floors" '
    BEGIN { n = split(floors, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], p, "="); floor[p[1]] = p[2] } }
    {
      from = $0; sub(/^platform\//, "", from); sub(/\/.*/, "", from)
      line = $0; sub(/^[^#]*#/, "", line)
      match(line, /platform\/[a-z0-9_]+\//); to = substr(line, RSTART + 9, RLENGTH - 10)
      if (to != from && (!(from in floor) || !(to in floor) || floor[to] >= floor[from])) print
    }')"

[ $failed = 0 ] && echo "Layers hold: ${#plain_files[@]} plain C++ files, no rule broken."
exit $failed
