#!/usr/bin/env bash
# The report as a browser shows it: a default autoplay run's report.html, and a stuck run's
# (--strategy none, the marksman on one day, stuck at mission 23), opened in headless Chromium from the file alone (no
# network), must render to pictures of their plots; the stuck run's lines end at its mission.
#   report-screenshot.sh CAMPAIGN WORK_DIR [PICTURE]
set -euo pipefail
campaign=$1
work=$2
picture=${3:-$work/report.png}
browser=$(command -v chromium || command -v chromium-browser || true)
if [[ -z "$browser" ]]; then
  echo "SKIPPED: chromium is not installed (scripts/setup.sh installs it); the report was not rendered"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/browser-profile"
# No network for the page: whatever it would fetch fails, so only what is in the file shows.
shoot() {
  local html=$1 png=$2
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/browser-profile" \
    --proxy-server=127.0.0.1:9 --hide-scrollbars --window-size=1200,1600 --screenshot="$png" \
    "file://$html" >"$work/browser.log" 2>&1 || { cat "$work/browser.log"; exit 1; }
  local signature size
  signature=$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')
  size=$(stat -c %s "$png")
  if [[ "$signature" != "89504e470d0a1a0a" || "$size" -lt 20000 ]]; then
    echo "the screenshot $png is not a picture of the report ($size bytes)"
    exit 1
  fi
  echo "the report rendered to $png ($size bytes)"
}
"$campaign" autoplay --quiet --report "$work/out"
shoot "$work/out/report.html" "$picture"

status=0
"$campaign" autoplay --quiet --strategy none --player marksman --days 1 --report "$work/stuck" >/dev/null || status=$?
[[ $status -eq 1 ]] || { echo "the run with --strategy none was expected stuck (status 1), got $status"; exit 1; }
html="$work/stuck/report.html"
# The cash line: 22 points, the missions completed, not 30 with zeros after the stuck mission.
points=$(sed -n '/<title>Cash after/,/<\/svg>/p' "$html" | grep -o '<polyline points="[^"]*"' | grep -o '[0-9.]*,[0-9.]*' | wc -l)
[[ $points -eq 22 ]] || { echo "the stuck run's cash line has $points points, not 22"; exit 1; }
grep -q 'a run stuck here' "$html" || { echo "the stuck run's mission is not marked"; exit 1; }
grep -q 'stuck after 12 attempts' "$html" || { echo "the stuck run's failed attempts are not in the table"; exit 1; }
shoot "$html" "${picture%.png}-stuck.png"
