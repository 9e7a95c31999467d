#!/usr/bin/env bash
# Builds the game's page with the web preset (Debian's emscripten) and serves it on 127.0.0.1 with
# scripts/site-server.js, which sends the build's precompressed copies with cache headers. The
# folder build-web/site/ is the whole site: any static server serves it.
#   ./scripts/web.sh [PORT]     (default 8017; Ctrl-C stops the server)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8017}"
./scripts/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"${CAMPAIGN_BUILD_JOBS:-3}"
echo "web: the game is at http://127.0.0.1:${port}/ (mission 30's frame times at http://127.0.0.1:${port}/bench.html)"
exec node scripts/site-server.js build-web/site "$port"
