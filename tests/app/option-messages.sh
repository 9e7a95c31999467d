#!/usr/bin/env bash
# Every wrong option is refused with status 2 and one plain line in the program's own form:
# "campaign: ...", the program's name and no path to it, no floating-point limits.
#   option-messages.sh path/to/campaign
set -uo pipefail
campaign=$1
fail() { echo "option-messages: $*" >&2; exit 1; }
while IFS='|' read -r args want; do
  [ -n "$args" ] || continue
  # shellcheck disable=SC2086
  got=$("$campaign" $args 2>&1 >/dev/null)
  status=$?
  [ $status = 2 ] || fail "campaign $args: status $status"
  first=$(printf '%s\n' "$got" | head -1)
  [ "$first" = "$want" ] || fail "campaign $args: said \"$first\", not \"$want\""
  case $got in *"$campaign"*|*e+308*|*1797693*) fail "campaign $args: $got";; esac
done <<'TABLE'
run -j 0 x.scn|campaign: --jobs: takes a whole number from 1 up, not "0"
run -j abc x.scn|campaign: --jobs: takes a whole number from 1 up, not "abc"
run --jobs=-1 x.scn|campaign: --jobs: takes a whole number from 1 up, not "-1"
autoplay --runs 0|campaign: --runs: takes a whole number from 1 up, not "0"
autoplay --days 0|campaign: --days: takes a whole number from 1 up, not "0"
autoplay -j 2.5|campaign: --jobs: takes a whole number from 1 up, not "2.5"
play --commit-report-fd -1|campaign: --commit-report-fd: takes a whole number from 1 to 2147483647, not "-1"
play --commit-report-fd 0|campaign: --commit-report-fd: takes a whole number from 1 to 2147483647, not "0"
play --commit-report-fd 2147483648|campaign: --commit-report-fd: takes a whole number from 1 to 2147483647, not "2147483648"
autoplay --seed 18446744073709551616|campaign: --seed: takes a whole number from 0 to 18446744073709551615, not "18446744073709551616"
autoplay --seed 99999999999999999999999|campaign: --seed: takes a whole number from 0 to 18446744073709551615, not "99999999999999999999999"
autoplay --seed -1|campaign: --seed: takes a whole number from 0 to 18446744073709551615, not "-1"
autoplay --seed +5|campaign: --seed: takes a whole number from 0 to 18446744073709551615, not "+5"
autoplay --seed 18446744073709551615 --runs 2|campaign: --runs 2 from --seed 18446744073709551615 would take seeds past 18446744073709551615
explore --seed 18446744073709551616|campaign: --seed: takes a whole number from 0 to 18446744073709551615, not "18446744073709551616"
explore --seed -1|campaign: --seed: takes a whole number from 0 to 18446744073709551615, not "-1"
--bogus|campaign: unknown option "--bogus"; a sub-command comes first: run, play, autoplay, explore (campaign --help tells more)
bogus|campaign: unknown sub-command "bogus"; the sub-commands are run, play, autoplay, explore (campaign --help tells more)
run|campaign: run needs a scenario file or folder (campaign run --help tells more)
run --nope x.scn|campaign: The following argument was not expected: --nope
TABLE
# A descriptor open only for reading would take no report.
got=$("$campaign" play --commit-report-fd 5 5</dev/null 2>&1 >/dev/null </dev/null)
status=$?
[ $status = 2 ] || fail "a read-only --commit-report-fd: status $status"
[ "$got" = "campaign: --commit-report-fd 5 is open for reading only; the reports need a descriptor open for writing" ] ||
  fail "a read-only --commit-report-fd said \"$got\""
usage=$("$campaign" run --help | grep '^Usage:')
[ "$usage" = "Usage: campaign run [OPTIONS] [FILE...]" ] || fail "the usage line reads \"$usage\""
echo "option-messages: every wrong option said plainly"
