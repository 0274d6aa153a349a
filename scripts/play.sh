#!/bin/bash
# Installs what is missing, builds the game and the data generator, generates the placeholder data tree if
# needed, and starts the game. TYRN_RUN_DIR puts the run folder (data tree and user files) elsewhere.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUN="${TYRN_RUN_DIR:-$ROOT/run}"
bash "$ROOT/scripts/deps.sh"
bash "$ROOT/scripts/build.sh" "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release --targets tyrn datagen
# The game reads "../data/" relative to its working folder and writes its user files there.
mkdir -p "$RUN/game"
# Regenerated when the generator has changed since the tree was written.
if [ ! -f "$RUN/data/.complete" ] || [ "$ROOT/build/release/datagen" -nt "$RUN/data/.complete" ]; then
  "$ROOT/build/release/datagen" "$RUN/data"
fi
cd "$RUN/game"
exec "$ROOT/build/release/tyrn"
