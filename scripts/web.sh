#!/usr/bin/env bash
# Builds the game's page with the web preset (Debian's emscripten) and serves it on 127.0.0.1.
# The folder build-web/site/ is the whole site: any static server serves it.
#   ./scripts/web.sh [PORT]     (default 8017; Ctrl-C stops the server)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8017}"
./scripts/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"${CAMPAIGN_BUILD_JOBS:-3}"
echo "web: the game is at http://127.0.0.1:${port}/ (mission 30's frame times at http://127.0.0.1:${port}/bench.html)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
