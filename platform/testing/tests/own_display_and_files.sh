#!/usr/bin/env bash
# own_display_and_files.sh
#
# The display helpers keep to what a test started itself:
# - start_xvfb's display is the one its Xvfb holds, and xvfb_holds_display
#   says no for another server's display and once its own Xvfb ended; no
#   program is turned away while others connect and go;
# - window_appears.sh with a folder ends the program only after it has
#   finished the file it writes there: a program that shows its window and
#   only then finishes writing a file (as a tool rewriting its settings
#   might) leaves the whole file and no temporary one.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/own display.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$here/xvfb_display.sh"
mkdir "$work/first" "$work/second"
start_xvfb 320x240x24 "$work/first" $((SECONDS + 60)) || fail "no first display"
first_pid=$xvfb_pid first=$display
pids+=("$first_pid")
start_xvfb 320x240x24 "$work/second" $((SECONDS + 60)) || fail "no second display"
second_pid=$xvfb_pid second=$display
pids+=("$second_pid")
[ "$first" != "$second" ] || fail "two servers on one display :$first"
xvfb_holds_display || fail "the second Xvfb does not hold its display :$second"
# Programs connecting while short looks come and go are never turned away
# (a server that resets when its last client goes turns away those that
# connect meanwhile).
turned_away=0
for round in $(seq 100); do
  xwininfo -display ":$second" -root >/dev/null 2>&1 &
  xdpyinfo -display ":$second" >/dev/null 2>&1 || turned_away=$((turned_away + 1))
done
wait $(jobs -p | grep -vxF -e "$first_pid" -e "$second_pid") 2>/dev/null || true
[ $turned_away = 0 ] || fail "$turned_away of 100 connections to :$second were turned away"
display=$first
! xvfb_holds_display || fail "display :$first taken for the one of Xvfb $second_pid"
xvfb_pid=$first_pid display=$first
xvfb_holds_display || fail "the first Xvfb does not hold its display :$first"
kill "$first_pid"
wait "$first_pid" 2>/dev/null || true
! xvfb_holds_display || fail "display :$first still taken for its own once its Xvfb ended"

# A program that finishes its file after its window is seen.
folder="$work/program folder"
mkdir "$folder"
cat >"$work/writer" <<WRITER
#!/usr/bin/env bash
exec 3>"$folder/.~settings.ini.tmp"
echo -n 'GameFolder=' >&3
xmessage -title "Writer window" hello 3>&- &
until xwininfo -root -tree 2>/dev/null | grep -q '"Writer window"'; do sleep 0.1; done
sleep 2
echo 'C:\\Game' >&3
exec 3>&-
mv "$folder/.~settings.ini.tmp" "$folder/settings.ini"
wait
WRITER
chmod +x "$work/writer"
"$here/window_appears.sh" "$work/writer" "Writer window" 60 "$folder" >/dev/null || fail "no window of the writer"
[ "$(ls -A "$folder")" = settings.ini ] || fail "the writer was ended while writing: $(ls -A "$folder")"
[ "$(cat "$folder/settings.ini")" = 'GameFolder=C:\Game' ] || fail "settings.ini is not whole"
echo "own displays told apart; the program ended after its file was written"
