#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run,
# but only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  # The second compiler: a build with it keeps the tree free of warnings there
  # too, and its libFuzzer runs the fuzzers (scripts/fuzz.sh).
  clang
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  lame vorbis-tools
  xvfb xauth x11-utils
  # The layer check (scripts/check-layers.py).
  python3
  fonts-dejavu-extra
  # The per-user install: its menu entries are checked, its file types registered.
  desktop-file-utils shared-mime-info
  # The Windows build and its tests under Wine, and the zip for users
  # (stripped with mingw-w64's binutils).
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 fonts-wine zip unzip
  # The programs' icons, drawn from icons/*.svg: rsvg-convert and convert.
  librsvg2-bin imagemagick
  # The Russian and English system settings the Windows suite runs under
  # (Wine's ANSI code pages 1251 and 1252).
  locales
)
# The locales those tests run under, made where missing (see the end).
locales=(ru_RU.UTF-8 en_US.UTF-8)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# locale -a spells ru_RU.UTF-8 as ru_RU.utf8.
for l in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8"; then
    echo "Making the locale $l"
    "${sudo[@]}" localedef -i "${l%%.*}" -f UTF-8 "$l"
  fi
done
