#!/usr/bin/env bash
# The prompt's time per line and memory over a long session: 10,000 lines against 60,000 fed to
# `campaign play`, processor time per line (best of two) and peak memory, each in a child process.
# Usage: scripts/prompt-bench.sh [build/bin/campaign]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/tests/app/play/long-session.py" "${1:-$root/build/bin/campaign}" "$work" --time
