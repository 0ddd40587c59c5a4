#!/usr/bin/env bash
# install_keeps_mp3_player.sh <build bin folder>
#
# A user has a music player whose entry lists MP3s (audio/mpeg) and no
# mimeapps.list that names a default: after ./scripts/install.sh into a
# fresh home, a double-clicked MP3 still goes to the player, as both
# `gio mime audio/mpeg` and `xdg-mime query default audio/mpeg` say, with the
# player installed for the user alone and for the whole system; tunepack is
# no candidate for MP3s at all. The desktop's folders are the test's own
# (XDG_DATA_DIRS, XDG_CONFIG_DIRS), so the machine's programs play no part.
# Exit 77 (skipped) without gio or xdg-mime.
set -euo pipefail
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in gio xdg-mime update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# default_players <home> <system share>: what gio and xdg-mime name for MP3s.
default_players() {
  # gio's words are read below: in English, whatever the user's language.
  local env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u XDG_DATA_HOME -u XDG_CONFIG_HOME
             -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u LANGUAGE LC_ALL=C.UTF-8
             HOME="$1" XDG_DATA_DIRS="$2" XDG_CONFIG_DIRS="$work/no-config")
  printf 'gio: %s\n' "$("${env[@]}" gio mime audio/mpeg 2>&1 | sed -n 's/^Default application for .*: //p')"
  printf 'gio candidates: %s\n' "$("${env[@]}" gio mime audio/mpeg 2>&1 | sed -n '/^Registered/,$p' | grep -c tunepack || true)"
  printf 'xdg-mime: %s\n' "$("${env[@]}" xdg-mime query default audio/mpeg 2>&1)"
}

for where in user system; do
  home="$work/home-$where"
  system="$work/system-$where"
  mkdir -p "$home" "$system/applications"
  ln -s /usr/share/mime "$system/mime"
  case $where in
    user) player_dir="$home/.local/share/applications" ;;
    system) player_dir="$system/applications" ;;
  esac
  mkdir -p "$player_dir"
  cat >"$player_dir/player.desktop" <<'DESKTOP'
[Desktop Entry]
Type=Application
Name=Player
Exec=true %U
MimeType=audio/mpeg;audio/x-mp3;
DESKTOP
  update-desktop-database "$player_dir"
  expected=$(printf 'gio: player.desktop\ngio candidates: 0\nxdg-mime: player.desktop')
  [ "$(default_players "$home" "$system")" = "$expected" ] ||
    fail "the test's own player is not the default before the install ($where): $(default_players "$home" "$system")"

  HOME=$home "$root/scripts/install.sh" --bin "$bin" >/dev/null
  [ -f "$home/.local/share/applications/stalker-tools-tunepack.desktop" ] || fail "no tunepack entry ($where)"
  shown=$(default_players "$home" "$system")
  [ "$shown" = "$expected" ] ||
    fail "after the install, with the player installed for the $where:"$'\n'"$shown"$'\n'"expected:"$'\n'"$expected"
done
echo "MP3s stay the player's after the install, with the player installed for the user and for the system"
