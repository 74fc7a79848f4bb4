#!/usr/bin/env bash
# The program beside the scripts a user would write instead (../shared/peers), on one series file
# and in one run of the machine: medians in process (the pipeline benchmark against the numpy and
# R scripts with 20 repetitions each) and, where the program has --report, of whole processes:
# `slucajnost --report --tests window`, the peers' own work (the series' figures, the window's three
# tests and the moving average), beside each script run once, and `slucajnost --version`, the
# start alone. Every figure is shown as a ratio to
# ours, and for whole processes ours as a share of each peer's (the goal: at most 0.10). Installs
# nothing: a peer that is missing is skipped.
#
#   bench/peers.sh [FILE]      FILE defaults to the pipeline benchmark's own series of 65535 values
#
# Environment: BUILD (default build/), PEERS (default ../shared/peers beside the repository),
# RUNS (whole processes, default 20), REPS (in-process repetitions, default 20), HYPERFINE (the
# timer of whole processes, default hyperfine; without it each run is timed with date).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
PEERS=${PEERS:-$ROOT/../shared/peers}
RUNS=${RUNS:-20}
REPS=${REPS:-20}
HYPERFINE=${HYPERFINE:-hyperfine}
M=50
K=50

BENCH=$BUILD/bench/bench_pipeline
APP=$BUILD/app/slucajnost
if [[ ! -x $BENCH ]]; then
  echo "No $BENCH: build it first (./test.sh, or cmake --build build --target bench_pipeline)." >&2
  exit 1
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FILE=${1:-}
if [[ -z $FILE ]]; then
  FILE=$WORK/series.txt
  "$BENCH" --write-series="$FILE"
fi
[[ -r $FILE ]] || { echo "Cannot read $FILE" >&2; exit 1; }

# Everything runs on one core, the same one, so that no peer gains from the second.
PIN=()
if command -v taskset >/dev/null; then
  PIN=(taskset -c "$(( $(nproc) - 1 ))")
fi

# The numpy script needs a python3 with numpy and scipy; the one on PATH may be another.
PYTHON=
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import numpy, scipy' 2>/dev/null; then
    PYTHON=$(command -v "$candidate")
    break
  fi
done
# A tuned OpenBLAS core type or cache size may be set on this machine; the numpy measured here
# runs as it comes (in its own commands only).
NUMPY=(env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE "$PYTHON")

have_python() { [[ -n $PYTHON && -r $PEERS/peer_stats.py ]]; }
have_r() { command -v Rscript >/dev/null && [[ -r $PEERS/peer_stats.R ]]; }
NO_PYTHON="no python3 with numpy and scipy (python3-numpy, python3-scipy), or no $PEERS/peer_stats.py"
NO_R="no Rscript (r-base-core), or no $PEERS/peer_stats.R"
have_report() {
  [[ -x $APP ]] && timeout 20 env QT_QPA_PLATFORM=offscreen "$APP" --help 2>/dev/null | grep -q -- '--report'
}
skip() { printf '  %-22s skipped: %s\n' "$1" "$2"; }

model=$(lscpu 2>/dev/null | sed -n 's/^Model name:[[:space:]]*//p' | head -n1)
echo "Machine: ${model:-unknown processor}, $(nproc) cores; ${PIN[*]:-no taskset}"
echo "File: $FILE ($(( $(wc -l <"$FILE") - 1 )) lines after the first), m = $M, k = $K"
echo "Peers: ${PYTHON:-no python3 with numpy}$(have_python && "$PYTHON" -c 'import numpy; print(" with numpy", numpy.__version__)'), $(command -v Rscript >/dev/null && Rscript --version 2>&1 | head -n1 || echo "no R")"
echo

# ---- In process ----------------------------------------------------------------------------
echo "In process, median of $REPS (milliseconds):"
"${PIN[@]}" "$BENCH" --series="$FILE" --benchmark_repetitions="$REPS" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$WORK/bench.csv"
# Columns: name, ..., "double_ms", "exact_ms", "ratio", "values" (the counters, in that order).
awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i } next }
  $1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name)
    printf "  %-22s exact %8.2f   plain double %8.2f   ratio %5.2f\n", name, $col["exact_ms"], $col["double_ms"], $col["ratio"] }' \
  "$WORK/bench.csv"
ours=$(awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i } next }
  $1 == "\"WholePipeline_median\"" { print $col["exact_ms"] }' "$WORK/bench.csv")

peer_in_process() {   # name, command...
  local name=$1; shift
  local seconds
  seconds=$("${PIN[@]}" "$@" "$FILE" "$M" "$K" "$REPS")
  awk -v n="$name" -v s="$seconds" -v o="$ours" \
    'BEGIN { printf "  %-22s %8.2f ms, %5.2f times ours\n", n, s * 1000, s * 1000 / o }'
}
if have_python; then peer_in_process numpy "${NUMPY[@]}" "$PEERS/peer_stats.py"
else skip numpy "$NO_PYTHON"; fi
if have_r; then peer_in_process "R" Rscript "$PEERS/peer_stats.R"
else skip R "$NO_R"; fi
echo

# ---- Whole processes -----------------------------------------------------------------------
echo "Whole processes, median of $RUNS (milliseconds):"
if ! have_report; then
  skip "whole processes" "the program has no --report yet ($APP)"
  exit 0
fi
# Commands as words, as hyperfine -N splits them: the file's path must hold no blank here.
names=(ours start)
commands=("$APP --report --tests window --m $M --k $K $FILE" "$APP --version")
if have_python; then
  names+=(numpy); commands+=("${NUMPY[*]} $PEERS/peer_stats.py $FILE $M $K 1")
else skip numpy "$NO_PYTHON"; fi
if have_r; then
  names+=(R); commands+=("Rscript $PEERS/peer_stats.R $FILE $M $K 1")
else skip R "$NO_R"; fi

medians=()
if command -v "$HYPERFINE" >/dev/null; then
  args=()
  for i in "${!names[@]}"; do args+=(-n "${names[$i]}" "${commands[$i]}"); done
  if ! "${PIN[@]}" "$HYPERFINE" -N --style none --warmup 2 --runs "$RUNS" --export-csv "$WORK/whole.csv" \
    "${args[@]}" >/dev/null 2>"$WORK/hyperfine.txt"; then
    cat "$WORK/hyperfine.txt" >&2
    exit 1
  fi
  mapfile -t medians < <(awk -F, 'NR > 1 { print $4 * 1000 }' "$WORK/whole.csv")
else
  echo "  (no hyperfine: timed with date)"
  for command in "${commands[@]}"; do
    for ((r = 0; r < RUNS; r++)); do
      start=$(date +%s%N)
      # Split into words as hyperfine -N splits it.
      # shellcheck disable=SC2086
      "${PIN[@]}" $command >/dev/null 2>&1
      echo $(( $(date +%s%N) - start ))
    done | sort -n | awk '{ t[NR] = $1 } END { print (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2) / 1e6 }' \
      >>"$WORK/whole.txt"
  done
  mapfile -t medians <"$WORK/whole.txt"
fi
for i in "${!names[@]}"; do
  awk -v n="${names[$i]}" -v t="${medians[$i]}" -v o="${medians[0]}" -v first="$i" \
    'BEGIN { if (first == 0) printf "  %-22s %8.2f ms\n", n, t
             else if (n == "start") printf "  %-22s %8.2f ms, the start alone (--version): %.2f of ours\n", n, t, t / o
             else printf "  %-22s %8.2f ms, %5.2f times ours; ours is %.3f of it (goal: at most 0.10)\n", n, t, t / o, o / t }'
done
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
