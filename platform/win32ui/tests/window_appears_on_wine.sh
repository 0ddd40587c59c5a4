#!/bin/sh
# window_appears_on_wine.sh <wine folder> <program.exe> <title> <program folder> [settings line]
#
# Starts the real Windows program under Wine on a virtual X display and
# waits until its window titled <title> is there (platform/testing/
# window_appears.sh). The program runs from a fresh copy of its program
# folder, in a folder whose name holds a blank, with settings.ini holding
# the settings line when one is given. Wine draws through its X11 driver
# in a prefix of its own, a linked copy of the test prefix (made by the
# wine_up fixture) whose graphics driver is x11; its own Wine server is
# ended afterwards.
set -u
wine_dir=$1 program=$2 title=$3 folder=$4 settings=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
appears=$here/../../testing/window_appears.sh
prefix=$wine_dir/x11-prefix

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX=$prefix
if [ ! -f "$wine_dir/x11-prefix.ready" ]; then
  rm -rf "$prefix"
  # The files are shared by hard links; the registry, which Wine rewrites,
  # is copied, with the X11 driver in place of the null one. Tests running
  # beside this one make and delete temporary files in the prefix while it
  # is copied, so a file that vanished on the way is no failure; the copy
  # counts when the registry files arrived.
  cp -al "$wine_dir/prefix" "$prefix" 2>/dev/null
  for reg in system.reg user.reg userdef.reg; do
    [ -f "$prefix/$reg" ] || { echo "$0: could not copy the Wine prefix" >&2; exit 1; }
  done
  for reg in "$prefix"/*.reg; do
    rm -f "$reg"
    cp "$wine_dir/prefix/$(basename "$reg")" "$reg"
  done
  sed -i 's/^"Graphics"="null"/"Graphics"="x11"/' "$prefix/user.reg"
  touch "$wine_dir/x11-prefix.ready"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/win start.XXXXXX")
cleanup() {
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program folder"
cp -r "$folder"/. "$work/program folder/"
cp "$program" "$work/program folder/"
exe="$work/program folder/$(basename "$program")"
if [ -n "$settings" ]; then
  mkdir -p "$work/game"
  printf '%s%s\r\n' "$settings" "$(winepath -w "$work/game" 2>/dev/null)" >"$work/program folder/settings.ini"
fi
cat >"$work/run.sh" <<RUN
#!/bin/sh
exec wine "$exe"
RUN
chmod +x "$work/run.sh"
"$appears" "$work/run.sh" "$title" 90 "$work/program folder"
