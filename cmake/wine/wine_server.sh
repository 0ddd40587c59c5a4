#!/bin/sh
# wine_server.sh up|down|prefix <wine folder>
#
# up:     makes the test prefix <wine folder>/prefix the first time (wineboot,
#         headless: no display, no network, Mono and Gecko switched off, the
#         null graphics driver), then starts one persistent Wine server for
#         it that every test program of the run shares.
# down:   ends that server and every Wine process of the prefix.
# prefix: only makes the prefix when it is not there yet, and leaves no
#         server behind (scripts/test.sh has it made while the Windows build
#         compiles).
set -u
what=${1:-}
dir=${2:-}
if [ -z "$dir" ] || { [ "$what" != up ] && [ "$what" != down ] && [ "$what" != prefix ]; }; then
  echo "usage: $0 up|down|prefix <wine folder>" >&2
  exit 2
fi
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

if [ "$what" = down ]; then
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  exit 0
fi

for tool in wine wineserver wineboot; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (scripts/setup.sh installs wine)" >&2
    exit 2
  fi
done
mkdir -p "$dir"

# A server left from a run that was cut short would hold an old state.
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null

# The prefix is made once; the stamp says it was made whole.
if [ ! -f "$dir/prefix.ready" ]; then
  rm -rf "$WINEPREFIX"
  start=$(date +%s)
  if ! timeout 300 wineboot --init >"$dir/wineboot.log" 2>&1; then
    echo "$0: wineboot could not make the prefix $WINEPREFIX:" >&2
    cat "$dir/wineboot.log" >&2
    wineserver -k 2>/dev/null
    exit 1
  fi
  timeout 120 wineserver -w
  if ! timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
      >>"$dir/wineboot.log" 2>&1; then
    echo "$0: cannot set the null graphics driver:" >&2
    cat "$dir/wineboot.log" >&2
    wineserver -k 2>/dev/null
    exit 1
  fi
  timeout 120 wineserver -w
  # Wine's own fonts ("MS Sans Serif" among them) are not always placed in
  # a new prefix; the Win32 face's tests need them there.
  fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -d /usr/share/wine/fonts ] && [ -z "$(ls -A "$fonts" 2>/dev/null)" ]; then
    mkdir -p "$fonts"
    cp -l /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || cp /usr/share/wine/fonts/* "$fonts/"
  fi
  touch "$dir/prefix.ready"
  echo "prefix made in $(( $(date +%s) - start )) s"
fi
if [ "$what" = prefix ]; then
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  exit 0
fi

# -p: the server stays when the last program ends, until "down". It runs on
# in the background: its output goes nowhere, or CTest would wait for it.
if ! wineserver -p </dev/null >/dev/null 2>&1; then
  echo "$0: the Wine server did not start" >&2
  exit 1
fi
# Wine's own services (services.exe, winedevice.exe, plugplay.exe ...) start
# with the first program and stay as long as the server. Started here, with
# their output going nowhere, they hold no test's output open: CTest would
# wait for that until the end of the run.
if ! timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1; then
  echo "$0: Wine cannot start a program in $WINEPREFIX" >&2
  wineserver -k 2>/dev/null
  exit 1
fi
echo "Wine server up for $WINEPREFIX"
