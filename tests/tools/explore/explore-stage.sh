#!/usr/bin/env bash
# explore-stage.sh CAMPAIGN --seconds S|--moves N OUT [FLOOR]
# Explores the game, checks that every handler's path passes `campaign run` and that the handlers
# reached do not fall below FLOOR (by default the floor kept beside this script: raise it as the
# coverage grows).
set -euo pipefail
campaign=$1 budget=$2 amount=$3 out=$4
floor=${5:-$(cat "$(dirname "$0")/coverage-floor.txt")}
rm -rf "$out"
status=0
"$campaign" explore "$budget" "$amount" --seed 1 --report "$out" || status=$?
if [ "$status" -ne 0 ]; then echo "explore: the search ended with status $status (faults in $out/faults)"; exit 1; fi
reached=$(grep -c ',yes,' "$out/coverage.csv" || true)
"$campaign" run -j 2 "$out"/paths/*.scn | tail -1
if [ "$reached" -lt "$floor" ]; then echo "explore: $reached handlers reached, below the floor of $floor"; exit 1; fi
echo "explore: $reached handlers reached (floor $floor)"
