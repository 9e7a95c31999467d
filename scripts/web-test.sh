#!/usr/bin/env bash
# The browser tests: installs what they need (Debian's packages, then Playwright from the npm
# registry at the versions of tests/web/package-lock.json; no browser is downloaded, the tests
# drive Debian's chromium), builds the web preset and runs tests/web/*.test.js in headless
# Chromium against build-web/site/ served on 127.0.0.1. Screenshots land in build-web/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"${CAMPAIGN_BUILD_JOBS:-3}"
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
mkdir -p build-web/screenshots
cd tests/web
exec npx playwright test "$@"
