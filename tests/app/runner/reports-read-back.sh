#!/usr/bin/env bash
# The run's reports read by tools nobody here wrote: jq over --json (serial and -j), xmllint
# with a JUnit schema over --junit, with file names that are not UTF-8, hold quotes and
# markup, and sit in folders; the fields read back; folders as arguments, globs and excludes.
#   reports-read-back.sh path/to/campaign path/to/junit.xsd work-folder
set -uo pipefail
campaign=$1
schema=$2
work=$3
fail() { echo "reports-read-back: $*" >&2; exit 1; }
for tool in jq xmllint; do command -v $tool >/dev/null || { echo "reports-read-back: no $tool"; exit 77; }; done
rm -rf "$work"
mkdir -p "$work/suite/spin" "$work/suite/menu" "$work/empty"
cd "$work"
printf 'load MainMenu\n' >suite/menu/pass.scn
printf 'load MainMenu\nexpect scene Nowhere\n' >suite/menu/fail.scn
printf 'load MainMenu\nfrobnicate\n' >suite/spin/error.scn
printf 'load MainMenu\n' >"suite/spin/caf$(printf '\351')-<&\">.scn"
printf 'load MainMenu\n' >suite/spin/notes.txt

# --json: every line of stdout is JSON, the last a summary; the people's line on stderr.
for jobs in 1 3; do
  "$campaign" run --json -j $jobs suite >json.out 2>json.err
  status=$?
  [ $status = 2 ] || fail "-j $jobs --json exited $status"
  jq -c . json.out >json.jq 2>jq.err || fail "-j $jobs: jq cannot read --json: $(cat jq.err)"
  [ "$(jq -s 'length' json.out)" = 5 ] || fail "-j $jobs: not 4 files and a summary: $(cat json.out)"
  [ "$(jq -s -c 'last' json.out)" = '{"kind":"summary","passed":2,"failed":2,"errors":1,"status":2}' ] ||
    fail "-j $jobs: the summary is $(jq -s -c last json.out)"
  grep -qx '2 passed, 2 failed' json.err || fail "-j $jobs: no closing line on stderr: $(cat json.err)"
done

# A folder runs its .scn files in sorted order, and only them.
"$campaign" run suite >text.out 2>&1
expected="suite/menu/fail.scn:2: expected scene Nowhere, got scene MainMenu
PASS suite/menu/pass.scn"
[ "$(head -2 text.out)" = "$expected" ] || fail "the folder's files ran otherwise: $(cat text.out)"
grep -q 'notes.txt' text.out && fail "a file that is no .scn ran"
"$campaign" run empty >empty.out 2>&1
[ $? = 2 ] && grep -q 'holds no .scn file' empty.out || fail "a folder without scenarios: $(cat empty.out)"

# Globs over the path's end, repeated filters, excludes.
check_files() {
  local want=$1
  shift
  got=$("$campaign" run "$@" suite 2>&1 | sed -n 's/^PASS //p; s/^\([^:]*\.scn\):.*/\1/p' | sort | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "run $*: ran \"$got\", not \"$want\""
}
check_files "suite/spin/error.scn " --filter 'spin/e*.scn'
check_files "suite/menu/fail.scn suite/spin/error.scn " --filter '*/fail.scn' --filter error
check_files "suite/menu/pass.scn " --filter 'menu/*' --exclude fail
"$campaign" run --filter 'nothing/*' suite >none.out 2>&1
[ $? = 2 ] || fail "a filter matching nothing did not stop the run"

# JUnit: valid against the schema whatever the names hold, and its fields read back.
for jobs in 1 3; do
  "$campaign" run -j $jobs --junit report.xml --suite-name "nightly <scenarios>" suite >/dev/null 2>&1
  xmllint --noout --schema "$schema" report.xml 2>xmllint.err || fail "-j $jobs: the report is not valid: $(cat xmllint.err)"
  x() { xmllint --xpath "$1" report.xml; }
  [ "$(x 'string(/testsuites/testsuite/@name)')" = "nightly <scenarios>" ] || fail "the suite is named $(x 'string(//testsuite/@name)')"
  [ "$(x 'string(//testsuite/@hostname)')" = "$(hostname)" ] || fail "the hostname is $(x 'string(//testsuite/@hostname)')"
  stamp=$(x 'string(//testsuite/@timestamp)')
  now=$(date -u +%s)
  then=$(date -u -d "$stamp" +%s) || fail "the timestamp $stamp is no date"
  [ $((now - then)) -ge 0 ] && [ $((now - then)) -lt 600 ] || fail "the timestamp $stamp is not the run's time"
  [ "$(x 'string(//testcase[failure]/@file)')" = suite/menu/fail.scn ] || fail "the failure's file: $(x 'string(//testcase[failure]/@file)')"
  [ "$(x 'string(//testcase[failure]/@line)')" = 2 ] || fail "the failure's line: $(x 'string(//testcase[failure]/@line)')"
  [ "$(x 'string(//testcase[failure]/@classname)')" = suite.menu ] || fail "the classname: $(x 'string(//testcase[failure]/@classname)')"
  [ "$(x 'string(//testcase[error]/@line)')" = 2 ] || fail "the error's line: $(x 'string(//testcase[error]/@line)')"
  [ "$(x 'string(//testcase[contains(@name, "caf")]/@name)')" = "suite/spin/caf�-<&\">.scn" ] ||
    fail "the name that is not UTF-8 reads $(x 'string(//testcase[contains(@name, "caf")]/@name)')"
  [ "$(x 'count(//testcase)')" = 4 ] || fail "not 4 test cases"
done
echo "reports-read-back: jq and xmllint read the reports; folders, globs and excludes pick the files"
