#!/usr/bin/env bash
# explore-maps.sh CAMPAIGN WORK
# A map for every run: seeds 1 to 6 at 20,000 moves each write a map.dot with its screens and
# moves, and a map.html that holds the drawing (when Graphviz is there) and a link per node.
set -euo pipefail
campaign=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
for seed in 1 2 3 4 5 6; do
  out="$work/seed-$seed"
  status=0
  "$campaign" explore --moves 20000 --seed "$seed" -j 2 --report "$out" >"$work/seed-$seed.out" 2>&1 || status=$?
  if [ "$status" -gt 1 ]; then echo "seed $seed: status $status"; cat "$work/seed-$seed.out"; exit 1; fi
  grep -q '^digraph explored' "$out/map.dot" || { echo "seed $seed: map.dot holds no map"; head -3 "$out/map.dot"; exit 1; }
  grep -q ' -> ' "$out/map.dot" || { echo "seed $seed: map.dot holds no move between screens"; exit 1; }
  grep -q 'URL="paths/' "$out/map.dot" || { echo "seed $seed: no node links to a path"; exit 1; }
  if command -v dot >/dev/null; then
    grep -q '<svg' "$out/map.html" || { echo "seed $seed: the page holds no drawing"; exit 1; }
  fi
done
echo "explore-maps: seeds 1-6 each drew their map"
