#!/usr/bin/env bash
# Mission 30's level, 600 logic frames each timed, in the browser (the web preset's bench.html in
# Debian's Chromium) and natively (the default preset's campaign_bench, BM_LevelFrameTimes600, the
# same code): the mean and worst frame of each, their ratio, and the size of the .wasm.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${CAMPAIGN_BUILD_JOBS:-3}"
port="${CAMPAIGN_BENCH_PORT:-8019}"
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs" --target campaign_bench
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/bench.html')" 2>/dev/null && break
  sleep 0.1
done

native=$(build/bin/campaign_bench --benchmark_filter='^BM_LevelFrameTimes600/' --benchmark_format=json)
browser=$(cd tests/web && node bench.js "http://127.0.0.1:$port/bench.html?frames=600")
wasm_bytes=$(stat -c %s build-web/site/campaign.wasm)
python3 - "$native" "$browser" "$wasm_bytes" <<'PY'
import json, sys
native = json.loads(sys.argv[1])["benchmarks"][0]
browser = json.loads(sys.argv[2])
wasm = int(sys.argv[3])
if not browser.get("asIntended"):
    sys.exit("web-bench: the browser's level was not in the state meant to be measured")
n_mean, n_worst = native["mean_frame_us"], native["worst_frame_us"]
b_mean, b_worst = browser["meanMicroseconds"], browser["worstMicroseconds"]
print("mission 30's level, 600 frames   mean frame   worst frame")
print(f"native (campaign_bench)          {n_mean:8.1f} us  {n_worst:8.1f} us")
print(f"browser (Chromium, WebAssembly)  {b_mean:8.1f} us  {b_worst:8.1f} us")
print(f"browser / native                 {b_mean / n_mean:8.2f}     {b_worst / n_worst:8.2f}")
print(f"campaign.wasm: {wasm} bytes ({wasm / 1024 / 1024:.2f} MiB)")
PY
