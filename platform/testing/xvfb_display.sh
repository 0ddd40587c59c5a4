# Sourced by the scripts that need a virtual X display of their own.
#
# start_xvfb <screen WxHxD> <work folder> <deadline>: starts Xvfb, which
# picks a free display itself and writes its number once it is ready, and
# waits for it until $SECONDS reaches <deadline>. Sets xvfb_pid and
# display; returns 1, saying why on the error output, when none came.
start_xvfb() {
  : >"$2/display"  # there before Xvfb writes it, for the reads below
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2/display" 2>"$2/xvfb.log" &
  xvfb_pid=$!
  display=
  while [ $SECONDS -lt "$3" ]; do
    display=$(tr -d '[:space:]' <"$2/display")
    [ -n "$display" ] && return 0
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "$0: Xvfb did not start:" >&2
      cat "$2/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "$0: Xvfb gave no display in time" >&2
  return 1
}
