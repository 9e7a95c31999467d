#!/usr/bin/env bash
# Sets up, builds and runs every test (unit tests, scenario files, the shared examples).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
