#!/usr/bin/env bash
# How `campaign run -j N` scales over the project's scenario files: the best of five wall times
# at -j 1, 2 and 8, and each as a share of -j 1. A measurement, not a test: a loaded machine
# gives other figures.
#   scripts/run-jobs-bench.sh [path/to/campaign] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
campaign=${1:-build/bin/campaign}
rounds=${2:-5}
best() {
  local jobs=$1 best= i start end t
  for i in $(seq 1 "$rounds"); do
    start=$(date +%s%N)
    "$campaign" run -j "$jobs" tests/scenarios >/dev/null
    end=$(date +%s%N)
    t=$(((end - start) / 1000000))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}
files=$(find tests/scenarios -name '*.scn' | wc -l)
one=$(best 1)
echo "-j 1: $one ms over $files files"
for jobs in 2 8; do
  t=$(best "$jobs")
  echo "-j $jobs: $t ms, $(awk -v a="$t" -v b="$one" 'BEGIN { printf "%.2f", a / b }') of -j 1"
done
