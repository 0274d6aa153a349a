#!/bin/bash
# build.sh DIR [cmake options...] [--targets T...]: configures DIR with the options and builds every target, or
# only the targets named.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$1"; shift
OPTIONS=(); TARGETS=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--targets" ]; then shift; TARGETS=("$@"); break; fi
  OPTIONS+=("$1"); shift
done
cmake -S "$ROOT" -B "$DIR" "${OPTIONS[@]}" >/dev/null
if [ ${#TARGETS[@]} -gt 0 ]; then
  cmake --build "$DIR" -j"$(nproc)" --target "${TARGETS[@]}"
else
  cmake --build "$DIR" -j"$(nproc)"
fi
