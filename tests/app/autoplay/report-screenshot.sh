#!/usr/bin/env bash
# The report as a browser shows it: a default autoplay run's report.html, opened in headless
# Chromium from the file alone (no network), must render to a picture of its plots.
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
"$campaign" autoplay --quiet --report "$work/out"
# No network for the page: whatever it would fetch fails, so only what is in the file shows.
timeout 120 "$browser" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/browser-profile" \
  --proxy-server=127.0.0.1:9 --hide-scrollbars --window-size=1200,1600 --screenshot="$picture" \
  "file://$work/out/report.html" >"$work/browser.log" 2>&1 || { cat "$work/browser.log"; exit 1; }
signature=$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')
size=$(stat -c %s "$picture")
if [[ "$signature" != "89504e470d0a1a0a" || "$size" -lt 20000 ]]; then
  echo "the screenshot $picture is not a picture of the report ($size bytes)"
  exit 1
fi
echo "the report rendered to $picture ($size bytes)"
