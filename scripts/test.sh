#!/bin/bash
# Installs what is missing, checks the play command, builds everything optimised (every compiler warning an
# error) and sanitized, and runs every test in both builds, then the fuzz targets.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The play command shares the optimised build folder; on a clean clone it is checked to build only what it runs,
# with the warnings-as-errors setting already in place.
FRESH=0
[ -f "$ROOT/build/release/CMakeCache.txt" ] || FRESH=1
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror >/dev/null
bash "$ROOT/scripts/check_play.sh" "$FRESH"
bash "$ROOT/scripts/build.sh" "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror
bash "$ROOT/scripts/build.sh" "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTYRN_SANITIZE=ON -DTYRN_BENCH=OFF
for b in release asan; do
  echo "== tests ($b)"
  (cd "$ROOT/build/$b" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)")
done
if [ -x "$ROOT/scripts/fuzz.sh" ]; then
  bash "$ROOT/scripts/fuzz.sh"
fi
