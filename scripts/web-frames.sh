#!/usr/bin/env bash
# The page's frame gaps as a phone runs it: mission 30's level in first person at 390x844, its world
# drawn, 600 animation frames while the player turns a full circle and fires every sixth frame, as
# it runs here and with the CPU slowed 4x (the DevTools protocol's throttling), in Debian's Chromium
# against the web preset's site served by scripts/site-server.js.
# Prints the gaps' median, p95 and worst and the main thread's work per frame; fails when p95
# passes 20 ms as it runs or 33 ms slowed.
#   ./scripts/web-frames.sh [PORT]     (default 8034; builds the web preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8034}"
cmake --preset web >/dev/null
cmake --build --preset web -j"${CAMPAIGN_BUILD_JOBS:-3}"
[ -x tests/web/node_modules/.bin/playwright ] ||
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node scripts/site-server.js build-web/site "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  if node -e "require('http').get('http://127.0.0.1:$port/',r=>process.exit(r.statusCode===200?0:1)).on('error',()=>process.exit(1))"; then break; fi
  sleep 0.1
done
runs=$(cd tests/web && node frame-gaps.js "http://127.0.0.1:$port/" 600)
node -e '
const limits = { 1: 20, 4: 33 };
let ok = true;
console.log("mission 30, 390x844, 600 frames   gap median   gap p95   worst     late   script/frame  work/frame");
for (const line of process.argv[1].trim().split("\n")) {
  const r = JSON.parse(line);
  const what = r.cpuSlowdown === 1 ? "as it runs" : `CPU slowed ${r.cpuSlowdown}x`;
  console.log(`${what.padEnd(33)} ${r.medianMs.toFixed(1).padStart(7)} ms ${r.p95Ms.toFixed(1).padStart(6)} ms ${r.worstMs.toFixed(1).padStart(6)} ms ` +
    `${(r.lateShare * 100).toFixed(1).padStart(5)} % ${r.scriptMsPerFrame.toFixed(2).padStart(8)} ms ${r.taskMsPerFrame.toFixed(2).padStart(8)} ms`);
  if (r.levelRunningFrames < r.frames * 0.9) { ok = false; console.log("  the level was not running for most of the frames"); }
  if (r.p95Ms > limits[r.cpuSlowdown]) { ok = false; console.log(`  p95 over ${limits[r.cpuSlowdown]} ms`); }
}
process.exit(ok ? 0 : 1);
' "$runs"
