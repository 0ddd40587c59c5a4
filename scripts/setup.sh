#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run,
# but only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  # The second compiler: a build with it keeps the tree free of warnings there too.
  clang
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  lame vorbis-tools
  xvfb xauth x11-utils
  fonts-dejavu-extra
  # The per-user install: its menu entries are checked, its file types registered.
  desktop-file-utils shared-mime-info
  # The Windows build and its tests under Wine, and the zip for users.
  g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine zip unzip
  # The Russian and English system settings the Windows suite runs under.
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
