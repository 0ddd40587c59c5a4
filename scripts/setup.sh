#!/usr/bin/env bash
# ./scripts/setup.sh [taskgen|tunepack]
#
# Installs the Debian packages the project needs, but only those that are
# missing. Uses sudo when not run as root.
# With a tool's name: only what building and running that tool on Linux
# needs (the compiler, CMake, Ninja, Qt with its Russian translations,
# rsvg-convert for the window icons, a font; lame and vorbis-tools for
# tunepack), for ./scripts/run.sh. Without: everything to build, test and
# package (the second compiler, GoogleTest, Xvfb, mingw-w64, Wine, the icon
# tools, the locales of the Windows suite), for ./scripts/test.sh.
set -euo pipefail
for_tool=${1:-}
case "$for_tool" in
  ''|taskgen|tunepack) ;;
  *) echo "usage: $0 [taskgen|tunepack]" >&2; exit 2 ;;
esac

# What building and running the Linux programs needs.
run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  # Qt's own Russian texts for its dialogs and boxes, which the programs load.
  qt6-translations-l10n
  # rsvg-convert draws the programs' window icons from icons/*.svg at build
  # time; they carry them inside.
  librsvg2-bin
  fonts-dejavu-core
)
# What tunepack starts: Debian's MP3 decoder and Ogg Vorbis encoder.
music_packages=(lame vorbis-tools)
# The rest: what the tests, the second compiler, the Windows build and the
# package need.
test_packages=(
  make
  # The second compiler: a build with it keeps the tree free of warnings there
  # too, runs the plain tests under ASan and UBSan, and its libFuzzer runs
  # the fuzzers (scripts/fuzz.sh); the sanitizers' run-time libraries of
  # Debian 12's clang (14) come in a package of their own.
  clang libclang-rt-14-dev
  # LLVM's linker, which links the test programs in a fraction of GNU ld's
  # time (cmake/helpers.cmake).
  lld
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  # The ping program that asks a window whether it still answers (platform/testing/x11_ping.cpp).
  libx11-dev
  # The layer check (scripts/check-layers.py), which lists the sources
  # with git.
  python3 git
  fonts-dejavu-extra
  # The per-user install: its menu entries are checked, its file types registered.
  desktop-file-utils shared-mime-info
  # Which program a double-clicked MP3 goes to after the install, as the
  # desktop asks it (gio and xdg-mime).
  libglib2.0-bin xdg-utils
  # A real XML parser for the game's string tables and articles in the tests.
  libxml2-utils
  # The Windows build and its tests under Wine, and the zip for users
  # (stripped with mingw-w64's binutils).
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 fonts-wine zip unzip
  # A font with Chinese and Japanese letters, which Wine's fonts lack: the
  # Windows tests show paths with such letters in tunepack's track list.
  fonts-wqy-microhei
  # The Windows programs' icons, drawn from icons/*.svg: rsvg-convert (among
  # the packages above) and convert.
  imagemagick
  # The Russian and English system settings the Windows suite runs under
  # (Wine's ANSI code pages 1251 and 1252).
  locales
)
case "$for_tool" in
  taskgen) packages=("${run_packages[@]}") ;;
  tunepack) packages=("${run_packages[@]}" "${music_packages[@]}") ;;
  *) packages=("${run_packages[@]}" "${music_packages[@]}" "${test_packages[@]}") ;;
esac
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

[ -z "$for_tool" ] || exit 0
# locale -a spells ru_RU.UTF-8 as ru_RU.utf8.
for l in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8"; then
    echo "Making the locale $l"
    "${sudo[@]}" localedef -i "${l%%.*}" -f UTF-8 "$l"
  fi
done
