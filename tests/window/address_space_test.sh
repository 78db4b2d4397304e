#!/usr/bin/env bash
# Within a gibibyte of address space the game downloads a pack and opens one of its levels, in the driver and in a
# real window; below what a window needs it says so in one line. address_space_test.sh GAME DRIVE SERVE_SITE SITE.
# Needs a display of its own (xvfb-run).
set -euo pipefail
window_game=$1 drive=$2 serve_site=$3 site=$4
folders=$(mktemp -d)
game=
trap 'kill "$game" 2>/dev/null || true; rm -rf "$folders"' EXIT
source "$(dirname "$0")/waits.sh"
limited() { exec prlimit --as=$((1 << 30)) -- "$@"; }
options=(--size 1024x768 --built-in space)

coproc server { "$serve_site" "$site"; }
read -r url <&"${server[0]}"
tell_server() { echo "$*" >&"${server[1]}"; read -r got <&"${server[0]}"; echo "$got"; }
bundles() { tell_server count .bundle; }
# However fast the network, a gallery opens by itself only once the child has not touched the screen for two real
# seconds.
hold_bundles_while_idle() { sleep 2.5; tell_server release >/dev/null; }
tell_server hold .bundle >/dev/null

# The driver takes the journey, and finds where the taps go.
coproc driven { limited "$drive" --data-dir "$folders/driven" "${options[@]}" --services "$url" 2>/dev/null; }
ask() { echo "$1" >&"${driven[1]}"; read -r answer <&"${driven[0]}"; }
hit() { ask "{\"do\":\"find\",\"name\":\"$1\"}"; grep -o '"hit":\[[0-9.]*,[0-9.]*\]' <<<"$answer" | tr -d '"hit:[]' | tr , ' '; }
tap() { for phase in down up; do ask "{\"do\":\"touch\",\"id\":0,\"phase\":\"$phase\",\"x\":$1,\"y\":$2}"; done; }
# The network runs in real time.
step_until_scene() {
  local deadline=$((SECONDS + 30))
  while ask '{"do":"step","frames":6}'; [[ $answer != *"\"scene\":\"$1\""* ]]; do
    ((SECONDS < deadline)) || { echo "never reached $1: $answer"; return 1; }
  done
}
ask '{"do":"step","frames":300}'
read -r card_x card_y < <(hit card-animals)
tap "$card_x" "$card_y"
ask '{"do":"step","frames":6}'
hold_bundles_while_idle
step_until_scene Gallery
ask '{"do":"step","frames":240}'
read -r level_x level_y < <(hit level-1)
tap "$level_x" "$level_y"
step_until_scene animals-level-1
ask '{"do":"state"}'
[[ $answer == *'"faults":0'* ]] || { echo "driven: $answer"; exit 1; }
downloaded=$(bundles)
tell_server hold .bundle >/dev/null

# A real window runs in real time, so this has to wait.
click() {
  kill -0 "$game" || { wait "$game" || echo "the window ended with exit code $?"; tail "$log"; exit 1; }
  xdotool search --onlyvisible --name 'Vantoro Picture Book' mousemove --window %1 "${1%.*}" "${2%.*}" click 1
}
log=$folders/window.log
(limited "$window_game" --data-dir "$folders/window" "${options[@]}" --services "$url" --verbose 2>"$log") & game=$!
opened_level() { sed -n '/OPENING GALLERY SCENE/,$p' "$log" | grep -q 'animals-level-1.bundle: BUNDLE LOADED'; }
eventually eval 'click "$card_x" "$card_y"; (($(bundles) > downloaded))'
hold_bundles_while_idle
eventually grep -q "OPENING GALLERY SCENE" "$log" || { tail "$log"; exit 1; }
eventually eval 'click "$level_x" "$level_y"; opened_level'
kill -TERM "$game"
end_of_game || { echo "window: exit code $?"; tail "$log"; exit 1; }
game=

# Too little for the driver's threads is told before it is asked, in the same line whatever the driver.
said=$(prlimit --as=$((512 << 20)) -- "$window_game" --data-dir "$folders/small" 2>&1) && exit 1
[[ $said == "vantoro: A window needs "*" MiB of address space"* && $said != *$'\n'* ]] || { echo "at 512 MiB: $said"; exit 1; }
