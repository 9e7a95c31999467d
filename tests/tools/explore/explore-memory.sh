#!/usr/bin/env bash
# explore-memory.sh CAMPAIGN [SECONDS] [JOBS] [LIMIT_MB]
# Runs `campaign explore --seconds SECONDS -j JOBS` and samples the resident memory of each of
# its search processes twice a second from /proc: prints the peak of each, the largest at a
# quarter, a half and the end of the budget (flat after the first seconds), and the moves a
# second. Fails when a search process passes LIMIT_MB (512 by default).
set -euo pipefail
campaign=$1 seconds=${2:-60} jobs=${3:-1} limit=${4:-512}
out=$(mktemp -d "${TMPDIR:-/tmp}/explore-memory.XXXXXX")
trap 'rm -rf "$out"' EXIT
"$campaign" explore --seconds "$seconds" -j "$jobs" >"$out/summary" 2>&1 &
parent=$!
declare -A peak
start=$SECONDS
marks=""
while kill -0 "$parent" 2>/dev/null; do
  largest=0
  for child in $(cat "/proc/$parent/task/$parent/children" 2>/dev/null); do
    kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$child/status" 2>/dev/null || echo 0)
    [ -n "$kb" ] || kb=0
    if [ "$kb" -gt "${peak[$child]:-0}" ]; then peak[$child]=$kb; fi
    if [ "$kb" -gt "$largest" ]; then largest=$kb; fi
  done
  echo "$((SECONDS - start)) $largest" >>"$out/samples"
  sleep 0.5
done
wait "$parent" || true
worst=0
for child in "${!peak[@]}"; do
  echo "explore-memory: search process $child peaked at $((peak[$child] / 1024)) MB"
  if [ "${peak[$child]}" -gt "$worst" ]; then worst=${peak[$child]}; fi
done
for share in 4 2 1; do
  at=$((seconds * 3 / 4 / share))
  mb=$(awk -v t="$at" '$1 <= t {m = $2} END {print int(m / 1024)}' "$out/samples")
  echo "explore-memory: at ${at} s the largest search process held ${mb} MB"
done
grep -E "^explore: [0-9]+ moves" "$out/summary" || true
if [ $((worst / 1024)) -gt "$limit" ]; then
  echo "explore-memory: a search process passed ${limit} MB"
  exit 1
fi
echo "explore-memory: every search process within ${limit} MB"
