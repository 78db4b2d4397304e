#!/usr/bin/env bash
# What keeps the game from starting is told in one line: options_test.sh GAME.
set -u
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

# Leaves what was said in $said, for further checks.
expect() {
  local code=$1 words=$2
  shift 2
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" "$@" 2>&1)
  if [ $? != "$code" ] || [ "$(wc -l <<<"$said")" != 1 ] || [[ $said != *"$words"* ]]; then
    echo "$*: expected exit code $code and one line with '$words', got: $said"
    failed=1
  fi
}

refute() {
  if [[ $said == *"$1"* ]]; then
    echo "expected no '$1' in: $said"
    failed=1
  fi
}

for bad in "--size 12" "--size 0x0" "--dpi many" "--locale ../x" "--store corner-shop" "--built-in animals,cars" \
  "--services file:///etc" "--scene Nowhere" "--seed x" "--frobnicate"; do
  expect 2 "${bad%% *}" --data-dir "$data" $bad
done
expect 1 /proc/nowhere --data-dir /proc/nowhere
expect 1 display --data-dir "$data"

# An address never shows its user part, and one with an invisible character is refused without it.
expect 2 --services --data-dir "$data" --services user:secret@127.0.0.1:8000
refute secret
refute user
for mark in $'\xe2\x80\xae' $'\xe2\x80\x8b' $'\xef\xbb\xbf' $'\t'; do
  expect 2 --services --data-dir "$data" --services "http://127.0.0.1:8000/${mark}path"
  refute "$mark"
done
# A scheme in capitals is taken: the start goes on as far as the missing display.
expect 1 display --data-dir "$data" --services HTTP://127.0.0.1:8000

# A refused start writes nothing, and a long path is quoted short.
expect 2 --scene --data-dir "$data/fresh" --scene Nowhere
[ ! -e "$data/fresh" ] || { echo "--scene Nowhere made $data/fresh"; failed=1; }
expect 1 "Cannot make" --data-dir "$data/$(printf 'x%.0s' {1..5000})"
[ ${#said} -lt 200 ] || { echo "a long path gave ${#said} characters"; failed=1; }
exit $failed
