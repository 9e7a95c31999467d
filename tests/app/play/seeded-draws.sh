#!/usr/bin/env bash
# `campaign play` seeds its draws from the machine at each start: new profiles at one clock win
# different free-spin prizes; --seed N draws the same twice; a recording keeps its seed and
# replays to the same prize.
#   seeded-draws.sh path/to/campaign work-folder
set -uo pipefail
campaign=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail() { echo "seeded-draws: $*" >&2; exit 1; }
spin='press MainMenuManager._CollectFirstTimeRewardButton
wait 1
press MainMenuManager._SpinWheelButton
wait 1
press SpinWheelManager._FreeButton
wait 8
press SpinWheelManager._CollectButton
profile show'
# The profile after one free spin, from a new profile at a fixed clock: only the draws differ.
session() {
  local name=$1
  shift
  printf '%s\n' "$spin" | "$campaign" play --profile "$name.db" --clock "2026-06-01 10:00:00" "$@" 2>&1 |
    sed -n '/^[A-Z_]* = /p' >"$name.profile"
}
for i in 1 2 3 4 5 6 7 8; do session "machine-$i"; done
distinct=$(for i in 1 2 3 4 5 6 7 8; do md5sum <"machine-$i.profile"; done | sort -u | wc -l)
[ "$distinct" -ge 2 ] || fail "eight sessions seeded by the machine all won the same: $(cat machine-1.profile)"
[ -s machine-1.profile ] || fail "no profile shown"

session seeded-a --seed 4242 --record seeded.scn
session seeded-b --seed 4242
cmp -s seeded-a.profile seeded-b.profile || fail "--seed 4242 drew otherwise twice"
grep -qx 'random seed 4242' seeded.scn || fail "the recording does not keep the seed: $(head -20 seeded.scn)"
"$campaign" run seeded.scn >replay.out 2>&1 || fail "the recording does not replay: $(cat replay.out)"
# The replay holds the prize: the same recording with another seed fails on it.
other=
for seed in 4243 4244 4245 4246 4247 4248; do
  sed "s/^random seed 4242\$/random seed $seed/" seeded.scn >other-seed.scn
  "$campaign" run other-seed.scn >/dev/null 2>&1 || { other=$seed; break; }
done
[ -n "$other" ] || fail "the recording passes whatever the seed: it does not check the prize"
echo "seeded-draws: $distinct different prizes in 8 sessions; --seed repeats; the recording replays its seed"
