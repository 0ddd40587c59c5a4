#!/usr/bin/env bash
# Times a whole Create-music run of 11 short tracks for one faction against
# a plain shell script that runs the same 22 lame/oggenc commands and 33
# copies and the same deletions.
#
#   music_run_bench.sh prepare <build dir> <work dir>
#       makes the tracks, a program folder with the launchers, and the two
#       runs: <work>/tunepack_run.sh and <work>/plain_run.sh
#   music_run_bench.sh compare <work dir> [pairs]
#       runs the two in turn (A B A B ...) and prints each wall time and
#       the ratio; the driver also prints its own processor time.
set -euo pipefail

faction=freedom
tracks=11
seconds=${TRACK_SECONDS:-20}

prepare() {
  local build work driver
  build=$(cd "$1" && pwd)
  mkdir -p "$2"
  work=$(cd "$2" && pwd)
  driver="$build/tunepack/bench/tunepack_bench_driver"
  rm -rf "$work/prog" "$work/plain" "$work/tracks" "$work/game_a" "$work/game_b"
  mkdir -p "$work/prog" "$work/plain" "$work/tracks" "$work/game_a" "$work/game_b"
  cp "$build/bin/tunepack/lame.exe" "$build/bin/tunepack/oggenc2.exe" "$work/prog/"

  local n mp3s=()
  for n in $(seq 1 $tracks); do
    "$driver" --make-wav "$work/tracks/tone.wav" $seconds "0.0$((n + 2))"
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
  chmod +x "$work/tunepack_run.sh" "$work/plain_run.sh"
  echo "A: $work/tunepack_run.sh"
  echo "B: $work/plain_run.sh"
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

compare() {
  local work pairs i t0 a b
  work=$(cd "$1" && pwd)
  pairs=${2:-5}
  for i in $(seq 1 "$pairs"); do
    t0=$(now_ms); "$work/tunepack_run.sh"; a=$(( $(now_ms) - t0 ))
    t0=$(now_ms); "$work/plain_run.sh"; b=$(( $(now_ms) - t0 ))
    echo "pair $i: tunepack ${a} ms, plain script ${b} ms, ratio $(awk "BEGIN{printf \"%.3f\", $a/$b}")"
  done
}

case "${1:-}" in
  prepare) prepare "$2" "$3" ;;
  compare) compare "$2" "${3:-5}" ;;
  *) echo "usage: $0 prepare <build dir> <work dir> | compare <work dir> [pairs]" >&2; exit 2 ;;
esac
