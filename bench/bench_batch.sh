#!/usr/bin/env bash
# The report over a folder of series as a user runs it on a shell's DIR/*.txt: FILES files of
# VALUES values each, with --jobs 1 and with --jobs on every core, both as whole processes. The
# two outputs must be the same bytes (standard output, standard error and status); then the
# medians of each and their ratio are printed (the goal on 2 cores: at most 0.6).
#
#   bench/bench_batch.sh
#
# Environment: BUILD (default build/), FILES (2000), VALUES (5000), JOBS (default the cores),
# RUNS (runs of each, alternated so that both meet the same load; default 3), OPTIONS (more
# report options, e.g. "--k 50 --format json"; default none).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
FILES=${FILES:-2000}
VALUES=${VALUES:-5000}
JOBS=${JOBS:-$(nproc)}
RUNS=${RUNS:-3}
OPTIONS=${OPTIONS:-}
APP=$BUILD/app/slucajnost
[[ -x $APP ]] || { echo "No $APP: build it first (cmake --build build --target slucajnost)." >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/series"
# Series files as the program saves them: an empty first line, then one value a line, CRLF.
awk -v files="$FILES" -v values="$VALUES" -v folder="$WORK/series" 'BEGIN {
  for (f = 1; f <= files; f++) {
    srand(f)
    name = sprintf("%s/serija%05d.txt", folder, f)
    printf "\r\n" > name
    for (i = 0; i < values; i++)
      printf "%.15g\r\n", (rand() - 0.5) * 10 + (f % 7) * i / values > name
    close(name)
  }
}'

model=$(lscpu 2>/dev/null | sed -n 's/^Model name:[[:space:]]*//p' | head -n1)
echo "Machine: ${model:-unknown processor}, $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Batch: $FILES files of $VALUES values, slucajnost --report ${OPTIONS:+$OPTIONS }DIR/*.txt"

# The peak memory of a process, where GNU time is there to tell it.
TIMER=()
[[ -x /usr/bin/time ]] && TIMER=(/usr/bin/time -f %M -o)

# One whole process; its wall time in milliseconds on standard output.
run() {   # jobs, output prefix
  local start end status=0
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  (cd "$WORK/series" && ${TIMER[@]:+"${TIMER[@]}" "$2.rss"} "$APP" --report --jobs "$1" $OPTIONS ./*.txt \
    >"$2.out" 2>"$2.err") || status=$?
  end=$(date +%s%N)
  echo "$status" >"$2.status"
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{ t[NR] = $1 } END { print (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2) }'; }

: >"$WORK/one.times"
: >"$WORK/many.times"
for ((r = 0; r < RUNS; r++)); do
  run 1 "$WORK/one" >>"$WORK/one.times"
  run "$JOBS" "$WORK/many" >>"$WORK/many.times"
  for stream in out err status; do
    if ! cmp -s "$WORK/one.$stream" "$WORK/many.$stream"; then
      echo "FAILED: --jobs $JOBS gives another standard ${stream/out/output} than --jobs 1" >&2
      cmp "$WORK/one.$stream" "$WORK/many.$stream" >&2 || true
      exit 1
    fi
  done
done
one=$(median <"$WORK/one.times")
many=$(median <"$WORK/many.times")
echo "Output: $(wc -c <"$WORK/one.out") bytes, the same with both (status $(cat "$WORK/one.status"))"
echo "Median of $RUNS whole processes each; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
rss() { [[ -r $1 ]] && echo ", peak memory $(( $(tail -n1 "$1") / 1024 )) MB"; }
awk -v one="$one" -v many="$many" -v jobs="$JOBS" -v r1="$(rss "$WORK/one.rss")" -v rn="$(rss "$WORK/many.rss")" 'BEGIN {
  printf "  --jobs 1   %8.0f ms%s\n", one, r1
  printf "  --jobs %-3d %8.0f ms%s\n", jobs, many, rn
  printf "  ratio      %8.2f   (goal on 2 cores: at most 0.60)\n", many / one
}'
