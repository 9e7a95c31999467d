#!/usr/bin/env bash
# Installs the Debian packages the build needs; safe to run again (only missing ones are installed).
set -euo pipefail
packages=(
  build-essential cmake pkg-config dpkg-dev lintian jq libxml2-utils python3
  libsqlite3-dev nlohmann-json3-dev libcli11-dev libedit-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  emscripten node-acorn chromium nodejs
  graphviz
  fonts-noto-cjk
)
# The browser tests install Playwright with npm: Debian's npm package, unless a node that brings
# its own npm (the machine's nodejs from another source) is there already.
if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
