# shellcheck shell=bash
# The waits of the window tests, sourced by them. A real window runs in real time, so these are the tests that have
# to wait; each wait has a limit, so that a test fails rather than hangs. The test keeps its game's process id in $game.

# Tries a command every 0.2 s, for 30 s at most.
eventually() {
  for _ in $(seq 150); do "$@" && return; sleep 0.2; done
  echo "never came true: $*"
  return 1
}

# shellcheck disable=SC2154
game_ended() { ! kill -0 "$game" 2>/dev/null; }

# Gives the exit code of the game started as $game once it has ended. One that has not ended in time, as one that
# ignored its signal would not, is killed and fails.
end_of_game() {
  if ! eventually game_ended; then
    kill -KILL "$game"
    wait "$game" || true
    echo "the game did not end"
    return 1
  fi
  wait "$game"
}
