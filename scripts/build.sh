#!/bin/bash
# build.sh DIR [cmake options...]: configures (once) and builds into DIR.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$1"; shift
if [ ! -f "$DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$DIR" "$@" >/dev/null
fi
cmake --build "$DIR" -j"$(nproc)"
