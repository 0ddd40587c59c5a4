# Sourced by the scripts that need a virtual X display of their own.
#
# start_xvfb <screen WxHxD> <work folder> <deadline>: starts Xvfb, which
# picks a free display itself and writes its number once it is ready, and
# waits for it until $SECONDS reaches <deadline>. Sets xvfb_pid and
# display; returns 1, saying why on the error output, when none came or
# when the display of that number is not the one this Xvfb holds: a test
# never runs its programs on a display it did not start.
start_xvfb() {
  # The file is there before Xvfb starts, so that reading it never fails
  # while the background start has not opened it yet.
  : >"$2/display"
  # -noreset: the server would otherwise reset each time its last client
  # (a look with xwininfo, say) goes, and a program connecting during a
  # reset, which takes long on a busy machine, is turned away.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$2/display" 2>"$2/xvfb.log" &
  xvfb_pid=$!
  display=
  while [ $SECONDS -lt "$3" ]; do
    display=$(tr -d '[:space:]' <"$2/display" 2>/dev/null || true)
    if [ -n "$display" ]; then
      if ! [[ $display =~ ^[0-9]+$ ]]; then
        echo "$0: Xvfb wrote \"$display\" as its display number" >&2
        return 1
      fi
      xvfb_holds_display && return 0
      echo "$0: display :$display is not the one Xvfb $xvfb_pid started; it is not used" >&2
      return 1
    fi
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

# xvfb_holds_display: true while the Xvfb started above is running and
# listens on the socket that X clients here reach first for its display
# (the abstract one, @/tmp/.X11-unix/X<n>): the socket's inode is among
# the server's open files.
xvfb_holds_display() {
  kill -0 "$xvfb_pid" 2>/dev/null || return 1
  local inode fd
  for inode in $(awk -v name="@/tmp/.X11-unix/X$display" '$8 == name { print $7 }' /proc/net/unix); do
    for fd in /proc/"$xvfb_pid"/fd/*; do
      [ "$(readlink "$fd" 2>/dev/null)" = "socket:[$inode]" ] && return 0
    done
  done
  return 1
}
