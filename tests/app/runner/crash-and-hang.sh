#!/usr/bin/env bash
# A run over files whose game crashes or hangs, with and without -j: each such file is an error
# line with the line it reached, the files after it run, the summary and the JUnit report are
# written; SIGTERM ends a run whose game hangs, and no worker outlives it.
#   crash-and-hang.sh path/to/campaign_faulty work-folder
set -uo pipefail
campaign=$1
work=$2
rm -rf "$work"
mkdir -p "$work/files" "$work/tmp"
export TMPDIR=$work/tmp
fail() { echo "crash-and-hang: $*" >&2; exit 1; }

printf 'start\nexpect scene Boot\n' >"$work/files/a-pass.scn"
printf 'load Faulty\nwait 0.1\ncall FaultyPanel._Crash\nexpect scene Faulty\n' >"$work/files/b-crash.scn"
printf 'load Faulty\ncall FaultyPanel._Hang\n' >"$work/files/c-hang.scn"
printf 'start\nexpect scene Boot\n' >"$work/files/d-pass.scn"

for jobs in 1 2; do
  "$campaign" run -j "$jobs" --timeout 2 --junit "$work/report-$jobs.xml" "$work/files" >"$work/out-$jobs" 2>"$work/err-$jobs"
  status=$?
  [ "$status" = 2 ] || fail "-j $jobs: status $status, not 2: $(cat "$work/out-$jobs" "$work/err-$jobs")"
  want="PASS $work/files/a-pass.scn
$work/files/b-crash.scn:3: error: the run of this file ended on signal 11 (Segmentation fault)
$work/files/c-hang.scn:2: error: the run of this file took longer than 2 s and was ended
PASS $work/files/d-pass.scn
2 passed, 2 failed"
  [ "$(cat "$work/out-$jobs")" = "$want" ] || fail "-j $jobs printed:
$(cat "$work/out-$jobs")
instead of:
$want"
  grep -q 'b-crash.scn:3: error: the run of this file ended on signal 11' "$work/report-$jobs.xml" ||
    fail "-j $jobs: the JUnit report lacks the crash: $(cat "$work/report-$jobs.xml")"
done

# SIGTERM while the game hangs (its frame never ends, so it never sees the stop): the run ends
# by the signal and its worker goes with it.
mark=$work/hanging
FAULTY_HANG_MARK=$mark "$campaign" run --timeout 600 "$work/files/c-hang.scn" >"$work/out-term" 2>&1 &
pid=$!
for tries in $(seq 1 400); do [ -e "$mark" ] && break; sleep 0.05; done
[ -e "$mark" ] || fail "the hanging file never began to hang: $(cat "$work/out-term")"
workers=$(pgrep -P "$pid" | tr '\n' ' ')
kill -TERM "$pid"
wait "$pid"
status=$?
[ "$status" = 143 ] || fail "SIGTERM: status $status, not 143: $(cat "$work/out-term")"
for w in $workers; do kill -0 "$w" 2>/dev/null && fail "worker $w outlived the run"; done
[ -z "$(find "$TMPDIR" -mindepth 1 -maxdepth 1)" ] || fail "the run left $(ls "$TMPDIR") in the temporary folder"
exit 0
