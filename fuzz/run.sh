#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them for SECONDS (60 when not given).
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   targets: conversions formula seriesfile
#   delimited spreadsheet report
# Inputs that reach new code are kept in build-fuzz/corpus/<target>/, so a later run goes on
# from there; a failing input lands in build-fuzz/artifacts/<target>/ and the run fails.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${SLUCAJNOST_FUZZ_BUILD:-$ROOT/build-fuzz}
seconds=${1:-60}
[ $# -gt 0 ] && shift
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: fuzz/run.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(conversions formula seriesfile delimited spreadsheet report)

source "$ROOT/tools/install.sh"
install_missing clang-14 libclang-rt-14-dev cmake ninja-build libboost-dev libfftw3-dev pkg-config

cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$BUILD"

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
passed=0
failed=0
for target in "${targets[@]}"; do
  corpus=$BUILD/corpus/$target
  artifacts=$BUILD/artifacts/$target
  log=$BUILD/$target.log
  mkdir -p "$corpus" "$artifacts"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$artifacts/")
  [ -f "$ROOT/fuzz/$target.dict" ] && options+=(-dict="$ROOT/fuzz/$target.dict")
  # New inputs go to the first folder; the seeds in the source tree stay as they are.
  if "$BUILD/fuzz_$target" "${options[@]}" "$corpus" "$ROOT/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, nothing found"
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "fuzz_$target FAILED (log: $log)"
    grep -A 30 -E 'property failed|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$log" | head -n 60 || tail -n 60 "$log"
    ls -l "$artifacts"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
