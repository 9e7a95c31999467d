#!/usr/bin/env bash
# campaign run's --list, --shard I/N, -x and --durations N, each read back from what it prints.
#   run-options.sh path/to/campaign work-folder
set -uo pipefail
campaign=$1
work=$2
rm -rf "$work"
mkdir -p "$work/files"
fail() { echo "run-options: $*" >&2; exit 1; }
f=$work/files
for name in a b c d e; do printf 'profile set A 1\nexpect profile A 1\n' >"$f/$name.scn"; done
printf 'profile set A 1\nexpect profile A 2\n' >"$f/b.scn"

out=$("$campaign" run --list "$f") || fail "--list: status $?"
[ "$out" = "$f/a.scn
$f/b.scn
$f/c.scn
$f/d.scn
$f/e.scn" ] || fail "--list printed: $out"

out=$("$campaign" run --list --shard 2/2 "$f") || fail "--shard: status $?"
[ "$out" = "$f/b.scn
$f/d.scn" ] || fail "--list --shard 2/2 printed: $out"
"$campaign" run --shard 3/2 "$f" >/dev/null 2>&1 && fail "--shard 3/2 was taken"

out=$("$campaign" run -x "$f")
[ $? = 1 ] || fail "-x: status not 1"
[ "$out" = "PASS $f/a.scn
$f/b.scn:2: expected profile A 2, got 1
1 passed, 1 failed" ] || fail "-x printed: $out"

out=$("$campaign" run --durations 2 "$f/a.scn" "$f/c.scn" "$f/e.scn") || fail "--durations: status $?"
[ "$(echo "$out" | sed -n 5p)" = "slowest 2 files:" ] || fail "--durations printed: $out"
[ "$(echo "$out" | sed -n '6,7p' | grep -cE "^  [0-9]+\.[0-9]{3} s  $f/[ace]\.scn$")" = 2 ] || fail "--durations lines: $out"
exit 0
