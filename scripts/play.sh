#!/usr/bin/env bash
# Sets up, builds and starts the game at its interactive prompt. Extra arguments go to `campaign play`.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/bin/campaign play "$@"
