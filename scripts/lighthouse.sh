#!/usr/bin/env bash
# Lighthouse 12.2.3 (tests/web's lock) on the built page as a phone, in Debian's Chromium, served by
# scripts/site-server.js on 127.0.0.1: prints the performance, accessibility and best-practices
# scores and fails when one is under 0.9, 0.95 or 1.0. The report lands in build-web/lighthouse/.
#   ./scripts/lighthouse.sh [PORT]     (default 8032; run scripts/web-test.sh or web.sh once first)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8032}"
site=build-web/site
[ -f "$site/campaign.wasm" ] || { echo "lighthouse: build the web preset first (scripts/web.sh)" >&2; exit 2; }
[ -x tests/web/node_modules/.bin/lighthouse ] ||
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
mkdir -p build-web/lighthouse
node scripts/site-server.js "$site" "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  if node -e "require('http').get('http://127.0.0.1:$port/',r=>process.exit(r.statusCode===200?0:1)).on('error',()=>process.exit(1))"; then break; fi
  sleep 0.1
done
report=build-web/lighthouse/report.json
CHROME_PATH="${CAMPAIGN_CHROMIUM:-/usr/bin/chromium}" tests/web/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
  --quiet --output=json --output-path="$report" --only-categories=performance,accessibility,best-practices \
  --chrome-flags="--headless=new --no-sandbox --disable-dev-shm-usage"
node -e '
const r = require(require("path").resolve(process.argv[1]));
const wanted = { performance: 0.9, accessibility: 0.95, "best-practices": 1.0 };
let ok = true;
for (const [id, least] of Object.entries(wanted)) {
  const score = r.categories[id].score;
  console.log(`lighthouse: ${id} ${score.toFixed(2)} (at least ${least})`);
  if (!(score >= least)) {
    ok = false;
    for (const a of Object.values(r.audits)) if (a.score !== null && a.score < 1 && r.categories[id].auditRefs.some((x) => x.id === a.id && x.weight > 0))
      console.log(`  ${a.id}: ${a.score} ${a.displayValue || ""}`);
  }
}
for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift"])
  console.log(`lighthouse: ${id} ${r.audits[id].displayValue}`);
process.exit(ok ? 0 : 1);
' "$report"
