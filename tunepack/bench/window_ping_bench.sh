#!/usr/bin/env bash
# How long the window leaves a window manager's "are you alive?" unanswered
# during a whole Create-music run with a busy disk:
#
#   window_ping_bench.sh <build dir> <work dir>
#
# Makes 11 tracks (44.1 kHz stereo MP3s of TRACK_SECONDS, 120 unless told,
# each next one a second longer), a program folder with the real window
# (tunepack_window_run_driver), the launchers of Debian's lame and oggenc
# and a settings.ini, and runs one run for all six factions (198 copies) on
# an Xvfb of its own, pinned to two processors (taskset -c 0,1) while
# another program writes to the same disk without a pause (dd with fsync,
# BUSY=0 leaves it out). platform/testing/x11_ping asks the window with
# _NET_WM_PING every 10 ms meanwhile (one out at a time). It prints, for
# the conversion and for the copies (with the clean-up), the longest time
# within the stage that a ping stayed unanswered, the pings sent in it, and
# the ratio of the two longest times.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build dir> <work dir>}" && pwd)
mkdir -p "${2:?usage: $0 <build dir> <work dir>}"
# Everything goes into a fresh folder of its own inside the work folder, so
# that nothing already there is ever replaced or deleted.
work=$(mktemp -d "$(cd "$2" && pwd)/window_ping_bench.XXXXXX")
echo "Working in $work" >&2
seconds=${TRACK_SECONDS:-120}
busy=${BUSY:-1}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

cmake --build "$build" --target tunepack_bench_driver tunepack_window_run_driver >/dev/null
mkdir -p "$work/prog" "$work/game" "$work/tracks" "$work/busy"
cp "$build/bin/tunepack/lame.exe" "$build/bin/tunepack/oggenc2.exe" "$work/prog/"
cp "$build/tunepack/bench/tunepack_window_run_driver" "$work/prog/"
printf 'GameFolder=%s\r\n' "$work/game" > "$work/prog/settings.ini"
mp3s=()
for n in $(seq 1 11); do
  "$build/tunepack/bench/tunepack_bench_driver" --make-wav "$work/tracks/tone.wav" $((seconds + n - 1)) "0.0$((n + 2))"
  lame --silent -b 128 "$work/tracks/tone.wav" "$work/tracks/track $n.mp3"
  mp3s+=("$work/tracks/track $n.mp3")
done
rm -f "$work/tracks/tone.wav"

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

. "$root/platform/testing/xvfb_display.sh"
start_xvfb 1280x1024x24 "$work" $((SECONDS + 30))
pids+=("$xvfb_pid")
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

pin=()
command -v taskset >/dev/null && pin=(taskset -c 0,1)
"${pin[@]}" "$work/prog/tunepack_window_run_driver" "${mp3s[@]}" > "$work/phases" &
driver=$!
pids+=("$driver")
"$build/platform/testing/x11_ping" --name "S.T.A.L.K.E.R. Tunepack v.1.1" --log "$work/pings" > "$work/ping_summary" &
pinger=$!
pids+=("$pinger")
while [ ! -s "$work/pings" ]; do sleep 0.05; done

if [ "$busy" = 1 ]; then
  ( while :; do dd if=/dev/zero of="$work/busy/load" bs=1M count=256 conv=fsync status=none; done ) &
  pids+=("$!")
fi
touch "$work/prog/go"
wait "$driver"
kill "$pinger" 2>/dev/null || true
wait "$pinger" || true

# Per stage, the longest time a ping stayed unanswered within it: each
# ping's span from sending to answer (or to the end, when none came),
# cut to the stage.
awk -v phases="$work/phases" '
  function cut(a, b, from, to) { if (a < from) a = from; if (b > to) b = to; return b > a ? (b - a) / 1e6 : 0 }
  BEGIN {
    while ((getline line < phases) > 0) { split(line, f, " "); at[f[1]] = f[2] }
  }
  {
    t = cut($1, $2, at["run"], at["copies"]); if (t > m1) m1 = t
    if ($1 >= at["run"] && $1 < at["copies"]) n1++
    t = cut($1, $2, at["copies"], at["end"]); if (t > m2) m2 = t
    if ($1 >= at["copies"] && $1 < at["end"]) n2++
  }
  END {
    printf "conversion: %.1f s, %d pings sent, longest unanswered %.1f ms\n", (at["copies"] - at["run"]) / 1e9, n1, m1
    printf "copies:     %.1f s, %d pings sent, longest unanswered %.1f ms\n", (at["end"] - at["copies"]) / 1e9, n2, m2
    if (m1 > 0) printf "copies/conversion: %.2f\n", m2 / m1
  }' "$work/pings"
cat "$work/ping_summary"
