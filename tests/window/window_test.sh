#!/usr/bin/env bash
# Plays the showcase in a real window: window_test.sh SHOWCASE DRIVE RESIZE_ON_MAP. Needs a display of its own
# (xvfb-run).
set -euo pipefail
showcase=$1 drive=$2 resize_on_map=$3
folders=$(mktemp -d)
game=
trap 'kill "$game" 2>/dev/null || true; rm -rf "$folders"' EXIT

# A real window runs in real time, so this is the one test that has to wait.
eventually() {
  for _ in $(seq 150); do "$@" && return; sleep 0.2; done
  echo "never came true: $*"; return 1
}
was_tapped() { grep -qa taps "$data"/*.db*; }
click_until_tapped() { xdotool mousemove --window "$window" "$1" "$2" click 1; was_tapped; }

# Without a GL driver, the game says so in a line of its own, not in Xlib's.
said=$(LIBGL_DRIVERS_PATH=/nonexistent "$showcase" --data-dir "$folders/no-gl" 2>&1) && exit 1
[[ $said == "vantoro: Cannot open a window: "* && $said != *$'\n'* ]] || { echo "without GL: $said"; exit 1; }

# SIGTERM, and the SIGHUP of a closed terminal, end the game as its own quit does.
for signal in TERM HUP; do
  data=$folders/$signal
  mkdir "$data"
  # The window is resized the moment it is shown, while the game may still be setting it up: the game must keep the
  # size.
  coproc resizer { timeout 60 "$resize_on_map" 'Vantoro Picture Book' 960 720; }
  read -r watching <&"${resizer[0]}"
  [ "$watching" = watching ]
  "$showcase" --data-dir "$data" --size 640x360 & game=$!
  read -r window <&"${resizer[0]}"
  # The button lies at this point only once the scene has followed the new size.
  eventually click_until_tapped 300 620 || { xdotool getwindowgeometry "$window"; exit 1; }

  kill -"$signal" "$game"
  wait "$game" || { echo "SIG$signal: exit code $?"; exit 1; }
  echo '{"do":"prefs"}' | "$drive" --data-dir "$data" | grep -q '"taps":[1-9]'
done
