#!/usr/bin/env bash
# What keeps the game from starting is told in one line: options_test.sh GAME.
set -u
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

expect() {
  local code=$1 words=$2 said
  shift 2
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" "$@" 2>&1)
  if [ $? != "$code" ] || [ "$(wc -l <<<"$said")" != 1 ] || [[ $said != *"$words"* ]]; then
    echo "$*: expected exit code $code and one line with '$words', got: $said"
    failed=1
  fi
}

for bad in "--size 12" "--size 0x0" "--dpi many" "--locale ../x" "--store corner-shop" "--built-in animals,cars" \
  "--services file:///etc" "--scene Nowhere" "--seed x" "--frobnicate"; do
  expect 2 "${bad%% *}" --data-dir "$data" $bad
done
expect 1 /proc/nowhere --data-dir /proc/nowhere
expect 1 display --data-dir "$data"
exit $failed
