#!/bin/bash
# Installs what is missing, builds optimised and sanitized, and runs every test in both builds.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
bash "$ROOT/scripts/build.sh" "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
bash "$ROOT/scripts/build.sh" "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTYRN_SANITIZE=ON -DTYRN_BENCH=OFF
for b in release asan; do
  echo "== tests ($b)"
  (cd "$ROOT/build/$b" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)")
done
if [ -x "$ROOT/scripts/fuzz.sh" ]; then
  bash "$ROOT/scripts/fuzz.sh"
fi
