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
play --commit-report-fd -1|campaign: --commit-report-fd: takes a whole number from 0 up, not "-1"
--bogus|campaign: unknown option "--bogus"; a sub-command comes first: run, play, autoplay, explore (campaign --help tells more)
bogus|campaign: unknown sub-command "bogus"; the sub-commands are run, play, autoplay, explore (campaign --help tells more)
run|campaign: run needs a scenario file or folder (campaign run --help tells more)
run --nope x.scn|campaign: The following argument was not expected: --nope
TABLE
usage=$("$campaign" run --help | grep '^Usage:')
[ "$usage" = "Usage: campaign run [OPTIONS] [FILE...]" ] || fail "the usage line reads \"$usage\""
echo "option-messages: every wrong option said plainly"
