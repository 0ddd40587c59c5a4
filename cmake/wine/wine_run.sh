#!/bin/sh
# wine_run.sh <wine folder> <program.exe> [arguments...]
#
# Runs one Windows program under Wine for the tests: quiet (no Wine debug
# output), in the test prefix <wine folder>/prefix, with no Mono or Gecko
# installer prompts, and without an X display, so the prefix's null
# graphics driver (set by wine_server.sh) is all a program could draw on.
# The exit code is the program's.
dir=${1:?usage: $0 <wine folder> <program.exe> [arguments...]}
shift
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
