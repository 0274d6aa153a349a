#!/bin/bash
# Installs what is missing, builds the game, generates the placeholder data tree if needed, and starts the game.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"
bash "$ROOT/scripts/build.sh" "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
# The game reads "../data/" relative to its working folder and writes its user files there.
mkdir -p "$ROOT/run/game"
if [ ! -f "$ROOT/run/data/.complete" ] && [ -x "$ROOT/build/release/datagen" ]; then
  "$ROOT/build/release/datagen" "$ROOT/run/data"
fi
cd "$ROOT/run/game"
exec "$ROOT/build/release/tyrn"
