#!/usr/bin/env bash
# Times a whole Create-music run of 11 tracks (44.1 kHz stereo MP3s of 60 s
# and more, the last one the longest) for one faction against
#   - a plain shell script that runs the same 22 lame/oggenc commands one
#     after another, the 33 copies and the same deletions (serial);
#   - the decoder and the encoder of the longest track alone (chain): no run
#     can be quicker than that on a machine with 11 free processors.
#
#   music_run_bench.sh prepare <build dir> <work dir>
#       makes the tracks, a program folder with the launchers, and the three
#       runs: <work>/tunepack_run.sh, <work>/plain_run.sh, <work>/chain_run.sh
#   music_run_bench.sh compare <work dir> [rounds]
#       runs the three in turn and prints each wall time and the ratios of
#       tunepack's run to the others; the driver also prints its own
#       processor time. Pin it (taskset -c 0,1 ...) to see two processors.
set -euo pipefail

faction=freedom
tracks=11
seconds=${TRACK_SECONDS:-60}  # the first track; each next one a second longer

prepare() {
  local build work driver
  build=$(cd "$1" && pwd)
  mkdir -p "$2"
  work=$(cd "$2" && pwd)
  driver="$build/tunepack/bench/tunepack_bench_driver"
  cmake --build "$build" --target tunepack_bench_driver >/dev/null
  rm -rf "$work/prog" "$work/plain" "$work/chain" "$work/tracks" "$work/game_a" "$work/game_b"
  mkdir -p "$work/prog" "$work/plain" "$work/chain" "$work/tracks" "$work/game_a" "$work/game_b"
  cp "$build/bin/tunepack/lame.exe" "$build/bin/tunepack/oggenc2.exe" "$work/prog/"

  local n mp3s=()
  for n in $(seq 1 $tracks); do
    "$driver" --make-wav "$work/tracks/tone.wav" $((seconds + n - 1)) "0.0$((n + 2))"
    lame --silent -b 128 "$work/tracks/tone.wav" "$work/tracks/track $n.mp3"
    mp3s+=("\"$work/tracks/track $n.mp3\"")
  done
  rm -f "$work/tracks/tone.wav"

  {
    echo '#!/bin/sh'
    echo "exec \"$driver\" \"$work/prog\" \"$work/game_a\" $faction ${mp3s[*]}"
  } > "$work/tunepack_run.sh"

  local p="$work/plain" g="$work/game_b" v voices="human_01 human_02 human_03"
  local cv="$g/gamedata/sounds/characters_voice"
  {
    echo '#!/bin/sh'
    for n in $(seq 1 $tracks); do
      echo "lame --mp3input --decode \"$work/tracks/track $n.mp3\" \"$p/guitar_$n.wav\" >/dev/null 2>&1"
      echo "oggenc -b 32 --resample 44100 --downmix \"$p/guitar_$n.wav\" >/dev/null 2>&1"
      echo "rm -f \"$p/guitar_$n.wav\""
    done
    echo "mkdir -p \"$g/gamedata/sounds/characters_voice\""
    for v in $voices; do echo "mkdir -p \"$cv/$v/$faction/music\""; done
    for n in $(seq 1 $tracks); do
      for v in $voices; do echo "cp -p \"$p/guitar_$n.ogg\" \"$cv/$v/$faction/music/guitar_$n.ogg\""; done
    done
    for n in $(seq 1 $tracks); do
      echo "rm -f \"$p/guitar_$n.ogg\" \"$cv/human_03/stalker/music/guitar_$n.ogg\""
    done
    for n in $(seq 7 $tracks); do
      for v in $voices; do echo "rm -f \"$cv/$v/bandit/music/guitar_$n.ogg\""; done
    done
  } > "$work/plain_run.sh"
  {
    echo '#!/bin/sh'
    echo "lame --mp3input --decode \"$work/tracks/track $tracks.mp3\" \"$work/chain/guitar_$tracks.wav\" >/dev/null 2>&1"
    echo "oggenc -b 32 --resample 44100 --downmix \"$work/chain/guitar_$tracks.wav\" >/dev/null 2>&1"
    echo "rm -f \"$work/chain/guitar_$tracks.wav\" \"$work/chain/guitar_$tracks.ogg\""
  } > "$work/chain_run.sh"
  chmod +x "$work/tunepack_run.sh" "$work/plain_run.sh" "$work/chain_run.sh"
  echo "tunepack: $work/tunepack_run.sh"
  echo "serial:   $work/plain_run.sh"
  echo "chain:    $work/chain_run.sh"
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

ms_of() { local t0; t0=$(now_ms); "$@"; echo $(( $(now_ms) - t0 )); }

compare() {
  local work rounds i a b c
  work=$(cd "$1" && pwd)
  rounds=${2:-5}
  for i in $(seq 1 "$rounds"); do
    a=$(ms_of "$work/tunepack_run.sh")
    b=$(ms_of "$work/plain_run.sh")
    c=$(ms_of "$work/chain_run.sh")
    echo "round $i: tunepack ${a} ms, serial ${b} ms, chain ${c} ms," \
      "tunepack/serial $(awk "BEGIN{printf \"%.3f\", $a/$b}")," \
      "tunepack/chain $(awk "BEGIN{printf \"%.3f\", $a/$c}")"
  done
}

case "${1:-}" in
  prepare) prepare "$2" "$3" ;;
  compare) compare "$2" "${3:-5}" ;;
  *) echo "usage: $0 prepare <build dir> <work dir> | compare <work dir> [rounds]" >&2; exit 2 ;;
esac
