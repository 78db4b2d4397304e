#!/usr/bin/env bash
# A quit signal ends the game as its own quit does from the moment it starts: quit_signals_test.sh SHOWCASE
# SIGNAL_AT_START. Needs a display of its own (xvfb-run).
set -euo pipefail
showcase=$1 signal_at_start=$2
folders=$(mktemp -d)
game=
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$folders"' EXIT
source "$(dirname "$0")/waits.sh"

# Before the window is open, and however soon after the start.
for signal in TERM HUP INT; do
  "$signal_at_start" "$signal" "$showcase" --data-dir "$folders/$signal" --size 640x360
done

# A game started to ignore SIGHUP, as nohup starts it, keeps ignoring it.
caught_by_game() {
  [ "$(readlink "/proc/$game/exe")" -ef "$showcase" ] &&
    (((16#$(awk "/^$1:/ { print \$2 }" "/proc/$game/status") >> ($2 - 1)) & 1))
}
(
  trap '' HUP
  exec "$showcase" --data-dir "$folders/nohup" --size 640x360
) &
game=$!
eventually caught_by_game SigCgt 15
caught_by_game SigIgn 1 || { echo "the game started to ignore SIGHUP stopped ignoring it"; exit 1; }
kill -HUP "$game"
kill -TERM "$game"
end_of_game || { echo "SIGTERM after an ignored SIGHUP: exit code $?"; exit 1; }
