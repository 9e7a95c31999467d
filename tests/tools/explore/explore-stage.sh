#!/usr/bin/env bash
# explore-stage.sh CAMPAIGN --seconds S|--moves N OUT [FLOOR [EFFECTIVE_FLOOR [SCENE,HANDLER:MOVES...]]]
# Explores the game, checks that every handler's path passes `campaign run`, that neither the
# handlers made to do their work (a press that changed the game) nor those reached (a refused
# press counts there) fall below their floors (by default those kept beside this script: raise
# them as the coverage grows), and that each handler named last has a path of at most MOVES.
set -euo pipefail
campaign=$1 budget=$2 amount=$3 out=$4
here=$(dirname "$0")
floor=${5:-$(cat "$here/coverage-floor.txt")}
effectiveFloor=${6:-$(cat "$here/effective-floor.txt")}
rm -rf "$out"
status=0
"$campaign" explore "$budget" "$amount" --seed 1 --report "$out" || status=$?
if [ "$status" -ne 0 ]; then echo "explore: the search ended with status $status (faults in $out/faults)"; exit 1; fi
reached=$(awk -F, 'NR > 1 && $3 == "yes"' "$out/coverage.csv" | wc -l)
effective=$(awk -F, 'NR > 1 && $4 == "yes"' "$out/coverage.csv" | wc -l)
"$campaign" run -j 2 "$out"/paths/*.scn | tail -1
if [ "$reached" -lt "$floor" ]; then echo "explore: $reached handlers reached, below the floor of $floor"; exit 1; fi
if [ "$effective" -lt "$effectiveFloor" ]; then
  for bound in "${@:7}"; do
  handler=${bound%:*} most=${bound##*:}
  moves=$(awk -F, -v h="$handler" '$1 "," $2 == h && $3 == "yes" {print $5}' "$out/coverage.csv")
  if [ -z "$moves" ] || [ "$moves" -gt "$most" ]; then echo "explore: $handler's path is ${moves:-not there}, not at most $most moves"; exit 1; fi
done
echo "explore: $effective handlers made to do their work, below the floor of $effectiveFloor"
  exit 1
fi
for bound in "${@:7}"; do
  handler=${bound%:*} most=${bound##*:}
  moves=$(awk -F, -v h="$handler" '$1 "," $2 == h && $3 == "yes" {print $5}' "$out/coverage.csv")
  if [ -z "$moves" ] || [ "$moves" -gt "$most" ]; then echo "explore: $handler's path is ${moves:-not there}, not at most $most moves"; exit 1; fi
done
echo "explore: $effective handlers made to do their work (floor $effectiveFloor), $reached reached (floor $floor)"
