#!/usr/bin/env bash
# --tuning in `campaign run` and `campaign play`: the game a tester scripts and a designer plays
# sells at the tuning's price, in every -j worker too; a wrong tuning stops before anything runs.
#   tuning-reaches-the-game.sh path/to/campaign work-folder
set -uo pipefail
campaign=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail() { echo "tuning-reaches-the-game: $*" >&2; exit 1; }

printf '%s\n' '{"weapons": {"AK47": {"price": "900 cash"}}}' >cheap-ak47.json
printf '%s\n' '{"weapons": {"AK47": {"price": "nine hundred"}}}' >wrong.json
buy() {
  printf '%s\n' 'start' 'wait 3.5' 'press MainMenuManager._CollectFirstTimeRewardButton' 'profile set CASH 2200' \
    'press MainMenuManager._WeaponShopButton' 'press WeaponShopManager._BuyButton AK47' 'expect profile AK47 1' \
    "expect profile CASH $1"
}
buy 1300 >tuned.scn
buy 700 >fixed.scn

"$campaign" run --tuning cheap-ak47.json tuned.scn >tuned.out 2>&1 || fail "the tuned price was not the one paid: $(cat tuned.out)"
"$campaign" run fixed.scn >fixed.out 2>&1 || fail "without --tuning the game's own price changed: $(cat fixed.out)"
"$campaign" run --tuning cheap-ak47.json fixed.scn >/dev/null 2>&1 && fail "--tuning changed nothing the scenario sees"
# Each -j worker plays the tuned game, from a tuning named relative to where the run started.
cp tuned.scn tuned-2.scn
cp tuned.scn tuned-3.scn
"$campaign" run -j 2 --tuning cheap-ak47.json tuned.scn tuned-2.scn tuned-3.scn >parallel.out 2>&1 ||
  fail "the workers of -j did not play the tuning: $(cat parallel.out)"
grep -qx '3 passed, 0 failed' parallel.out || fail "-j with --tuning: $(cat parallel.out)"

# A wrong tuning names its path, status 2, and no file runs.
"$campaign" run --tuning wrong.json tuned.scn >wrong.out 2>&1
[ $? -eq 2 ] || fail "a wrong tuning did not stop with status 2: $(cat wrong.out)"
grep -q 'weapons.AK47.price' wrong.out || fail "the error does not name the key: $(cat wrong.out)"
grep -q 'PASS' wrong.out && fail "a file ran under a wrong tuning: $(cat wrong.out)"
"$campaign" run --tuning missing.json tuned.scn >missing.out 2>&1
[ $? -eq 2 ] || fail "a missing tuning file did not stop with status 2"

# The prompt plays the tuned game, and leaves the profile alone under a wrong tuning.
session='press MainMenuManager._CollectFirstTimeRewardButton
profile set CASH 2200
press MainMenuManager._WeaponShopButton
press WeaponShopManager._BuyButton AK47
profile show'
printf '%s\n' "$session" | "$campaign" play --profile tuned.db --clock "2026-06-01 10:00:00" --seed 1 \
  --tuning cheap-ak47.json >play.out 2>&1 || fail "campaign play --tuning failed: $(tail -5 play.out)"
grep -qx 'CASH = 1300' play.out || fail "the prompt did not sell at the tuned price: $(grep CASH play.out)"
printf '%s\n' "$session" | "$campaign" play --profile wrong.db --tuning wrong.json >play-wrong.out 2>&1
[ $? -eq 2 ] || fail "campaign play with a wrong tuning did not stop with status 2"
[ -e wrong.db ] && fail "campaign play made a profile under a wrong tuning"
echo "tuning-reaches-the-game: run, run -j and play sell at the tuned price; wrong tunings stop with status 2"
