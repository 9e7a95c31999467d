#!/usr/bin/env bash
# explore-signals.sh CAMPAIGN WORK
# Each stop signal to `campaign explore -j 4`: every search process ends with it, nothing is
# left in TMPDIR, the report of what was found so far is written and marked partial, and the
# status is 128 and the signal.
set -euo pipefail
campaign=$1 work=$2
rm -rf "$work"
mkdir -p "$work/tmp"
for signal in INT TERM HUP; do
  out="$work/report-$signal"
  TMPDIR="$work/tmp" "$campaign" explore -j 4 --seconds 600 --report "$out" >"$work/$signal.out" 2>&1 &
  pid=$!
  # Until its four search processes run (the wait is for them, not for a time).
  children=""
  for _ in $(seq 600); do
    children=$(cat "/proc/$pid/task/$pid/children" 2>/dev/null || true)
    [ "$(echo "$children" | wc -w)" -ge 4 ] && break
    sleep 0.05
  done
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  if [ "$status" -ne "$expected" ]; then echo "SIG$signal: status $status, not $expected"; cat "$work/$signal.out"; exit 1; fi
  for child in $children; do
    if kill -0 "$child" 2>/dev/null; then echo "SIG$signal: search process $child still runs"; exit 1; fi
  done
  grep -q "(partial)" "$work/$signal.out" || { echo "SIG$signal: not said to be partial"; cat "$work/$signal.out"; exit 1; }
  grep -q "<strong>Partial:</strong>" "$out/map.html" || { echo "SIG$signal: the map is not marked partial"; exit 1; }
  [ -f "$out/coverage.csv" ] || { echo "SIG$signal: no coverage written"; exit 1; }
  if [ -n "$(ls -A "$work/tmp")" ]; then echo "SIG$signal: left in TMPDIR: $(ls -A "$work/tmp")"; exit 1; fi
done
echo "explore-signals: SIGINT, SIGTERM and SIGHUP each ended every search and wrote a partial report"
