#!/bin/bash
# Builds the fuzz targets of the user-file readers with clang into build/fuzz and runs each for a few seconds;
# fails when one of them finds a crash.
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$ROOT/build/fuzz"
SECONDS_EACH="${FUZZ_SECONDS:-5}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

if [ ! -f "$DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTYRN_FUZZ=ON -DTYRN_SANITIZE=ON -DTYRN_BENCH=OFF >/dev/null
fi
TARGETS=""
for src in "$ROOT"/tests/fuzz/*_fuzz.cpp; do
  TARGETS="$TARGETS $(basename "$src" .cpp)"
done
cmake --build "$DIR" -j"$(nproc)" --target $TARGETS

# Small seeds: a well-formed file of each kind, so the fuzzer starts from the real formats.
seed() {  # seed TARGET NAME BYTES(printf format)
  mkdir -p "$DIR/corpus/$1"
  printf "$3" >"$DIR/corpus/$1/$2"
}
seed settings_fuzz generated '1\n0\n1\n0\n0\n1\n0\n1\n100\n100\n'
seed default_name_fuzz generated 'AAA\n1\n0\n'
seed pad_fuzz generated '0\n0\n30\n0\n1\n2\n3\n0\n'
seed replay_fuzz header 'TyrnBolvanev100\nABC\n500\n2\n3\n4\n\x8a\x1a\x0a0'
mkdir -p "$DIR/corpus/scores_fuzz"

mkdir -p "$DIR/artifacts"
status=0
for t in $TARGETS; do
  echo "== fuzz $t (${SECONDS_EACH}s)"
  mkdir -p "$DIR/corpus/$t"
  if ! "$DIR/$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
      -artifact_prefix="$DIR/artifacts/$t-" "$DIR/corpus/$t" >"$DIR/artifacts/$t.log" 2>&1; then
    echo "fuzz target $t failed; log: $DIR/artifacts/$t.log"
    tail -40 "$DIR/artifacts/$t.log"
    status=1
  fi
done
exit $status
