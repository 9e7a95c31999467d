#!/usr/bin/env bash
# A run stopped by SIGINT, SIGTERM, SIGHUP or SIGPIPE, serial and under -j: it ends by that
# signal, no worker outlives it, no campaign-run-* folder stays in the temporary folder, and the
# JUnit report is the earlier one, whole, with no temporary file beside it.
#   stop-signals.sh path/to/campaign work-folder
set -uo pipefail
campaign=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "stop-signals: $*" >&2; exit 1; }

# Files that run for minutes unless stopped.
for i in 1 2 3; do printf 'start\nwait 100000\nwait 100000\n' >"$work/long-$i.scn"; done

# Waits (bounded) until what the run makes is there: its workers, and in the run's folder the
# profile folder of each file under way.
ready() {
  local pid=$1 folders=$2 workers=$3 tries
  for tries in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || return 1
    [ "$(find "$TMPDIR" -mindepth 2 -maxdepth 2 -name 'campaign-run-*' | wc -l)" -ge "$folders" ] &&
      [ "$(pgrep -P "$pid" | wc -l)" -ge "$workers" ] && return 0
    sleep 0.05
  done
  return 1
}

for jobs in 1 2; do
  for signal in INT TERM HUP PIPE; do
    case=$work/$signal-j$jobs
    mkdir -p "$case/tmp"
    export TMPDIR=$case/tmp
    echo "the earlier report" >"$case/report.xml"
    # Job control off: a background job of a script ignores SIGINT unless its handler is set.
    "$campaign" run -j "$jobs" --junit "$case/report.xml" "$work"/long-*.scn >"$case/out" 2>"$case/err" &
    pid=$!
    # A worker for each job, each running a file on its profile.
    want_folders=$jobs want_workers=$jobs
    ready "$pid" "$want_folders" "$want_workers" || fail "-j $jobs: the run never got under way: $(cat "$case/err")"
    workers=$(pgrep -P "$pid" | tr '\n' ' ')
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    number=$(kill -l "$signal")
    [ "$status" = $((128 + number)) ] || fail "-j $jobs SIG$signal: exit status $status, not $((128 + number)): $(cat "$case/err")"
    for w in $workers; do
      kill -0 "$w" 2>/dev/null && fail "-j $jobs SIG$signal: worker $w outlived the run"
    done
    left=$(find "$TMPDIR" -mindepth 1 | head -3)
    [ -z "$left" ] || fail "-j $jobs SIG$signal: left in the temporary folder: $left"
    [ "$(cat "$case/report.xml")" = "the earlier report" ] || fail "-j $jobs SIG$signal: the report became: $(head -c 200 "$case/report.xml")"
    extra=$(find "$case" -maxdepth 1 -name '.report.xml*')
    [ -z "$extra" ] || fail "-j $jobs SIG$signal: a temporary report stayed: $extra"
    echo "stop-signals: -j $jobs SIG$signal: status $status, workers gone, nothing left behind"
  done
done
