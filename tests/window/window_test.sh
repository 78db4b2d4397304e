#!/usr/bin/env bash
# Plays the showcase in a real window: window_test.sh SHOWCASE DRIVE RESIZE_ON_MAP. Needs a display of its own
# (xvfb-run).
set -euo pipefail
showcase=$1 drive=$2 resize_on_map=$3
folders=$(mktemp -d)
game=
trap 'kill "$game" 2>/dev/null || true; rm -rf "$folders"' EXIT

source "$(dirname "$0")/waits.sh"
was_tapped() { grep -qa taps "$data"/*.db*; }
click_until_tapped() { xdotool mousemove --window "$window" "$1" "$2" click 1; was_tapped; }

# Without a GL driver, the game says so in a line of its own, not in Xlib's.
said=$(LIBGL_DRIVERS_PATH=/nonexistent "$showcase" --data-dir "$folders/no-gl" 2>&1) && exit 1
[[ $said == "vantoro: Cannot open a window: "* && $said != *$'\n'* ]] || { echo "without GL: $said"; exit 1; }

# Standard error as a pipe that nobody reads any more, as `| head -1` leaves it: opened with a reader, which then goes.
mkfifo "$folders/log"
exec {reader}<>"$folders/log" {unheard_log}>"$folders/log" {reader}<&-

# SIGTERM, and the SIGHUP of a closed terminal, end the game as its own quit does, with or without its log. The game
# logs each tap before it counts it.
for run in "TERM $unheard_log" "HUP 2"; do
  read -r signal log <<<"$run"
  data=$folders/$signal
  mkdir "$data"
  # The window is resized the moment it is shown, while the game may still be setting it up: the game must keep the
  # size.
  coproc resizer { timeout 60 "$resize_on_map" 'Vantoro Picture Book' 960 720; }
  read -r watching <&"${resizer[0]}"
  [ "$watching" = watching ]
  "$showcase" --data-dir "$data" --size 640x360 --verbose 2>&"$log" &
  game=$!
  read -r window <&"${resizer[0]}"
  # The button lies at this point only once the scene has followed the new size.
  eventually click_until_tapped 300 620 || { xdotool getwindowgeometry "$window"; exit 1; }

  kill -"$signal" "$game"
  end_of_game || { echo "SIG$signal: exit code $?"; exit 1; }
  echo '{"do":"prefs"}' | "$drive" --data-dir "$data" | grep -q '"taps":[1-9]'
done
