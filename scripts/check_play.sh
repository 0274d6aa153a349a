#!/bin/bash
# Runs the play command as a new user would, under a virtual display and with a run folder of its own: the game
# must start and keep running. When the build folder did not exist before (a clean clone), it must then hold
# the game and the data generator, and nothing else built.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build/release"
FRESH="${1:-0}"
RUN="$(mktemp -d)"
LOG="$RUN/play.log"

# In a process group of its own, so that the game, xvfb-run and its display end together.
setsid xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash -c 'echo $$ >"$1/pid"; exec env TYRN_RUN_DIR="$1" bash "$2/scripts/play.sh"' _ "$RUN" "$ROOT" \
  >"$LOG" 2>&1 &
GROUP=$!
finish() {
  kill -TERM -- "-$GROUP" 2>/dev/null || true
  wait "$GROUP" 2>/dev/null || true
  rm -rf "$RUN"
}
trap finish EXIT
fail() {
  echo "play check: $1"
  tail -30 "$LOG"
  exit 1
}

# The build comes first; the game has started once its user files are there.
for ((t = 0; t < 3600; t++)); do
  [ -f "$RUN/game/settings.dat" ] && break
  kill -0 "$GROUP" 2>/dev/null || fail "the play command ended before the game started"
  sleep 1
done
[ -f "$RUN/game/settings.dat" ] || fail "the game did not start within an hour"
sleep 5
PID="$(cat "$RUN/pid")"
[ "$(cat "/proc/$PID/comm" 2>/dev/null)" = "tyrn" ] || fail "the game did not keep running"
[ -f "$RUN/data/.complete" ] || fail "no complete data tree"

if [ "$FRESH" = 1 ]; then
  for f in tyrn datagen; do
    [ -x "$BUILD/$f" ] || fail "$f was not built"
  done
  for f in game_tests game_bench sound_writing_stress; do
    [ ! -e "$BUILD/$f" ] || fail "the play command built $f"
  done
  echo "play check: the play command built the game and the generator only, and the game runs"
else
  echo "play check: the game runs (the build folder existed, so what the play command builds was not checked)"
fi
