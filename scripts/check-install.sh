#!/usr/bin/env bash
# Uses the build as a project outside the tree would: installs it into a fresh prefix, checks what
# landed there, builds and runs the consumer example against that prefix alone, checks which
# versions find_package takes and refuses, then builds the .deb with cpack and checks its files
# and its fields. Run after a build of the default preset (scripts/test.sh does one).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build
fail() { echo "check-install: $*" >&2; exit 1; }

[ -f "$build/CMakeCache.txt" ] || fail "no build in build/: run cmake --preset default && cmake --build --preset default"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
libdir=$(cache CMAKE_INSTALL_LIBDIR)
[ -n "$version" ] && [ -n "$libdir" ] || fail "build/CMakeCache.txt names no project version or library folder"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

# What a binding needs, relative to the prefix: the program, every layer's library and one
# header of each (keeping the folders in-tree code includes them by), the package and the docs.
expected=(
  bin/campaign
  "$libdir"/cmake/campaign/campaignConfig.cmake
  "$libdir"/cmake/campaign/campaignConfigVersion.cmake
  "$libdir"/cmake/campaign/campaignTargets.cmake
  include/campaign/platform/Engine.h
  include/campaign/platform/store/SqliteStore.h
  include/campaign/platform/headless/HeadlessPlatform.h
  include/campaign/platform/fps/GameHooks.h
  include/campaign/frontend/MainMenuManager.h
  include/campaign/scenes/Scenes.h
  include/campaign/tools/inspect/ScreenModel.h
  include/campaign/tools/script/ScenarioParser.h
  include/campaign/tools/autoplay/CampaignPlayer.h
  share/doc/campaign/README.md
  share/doc/campaign/docs/architecture.md
  share/doc/campaign/examples/consumer/CMakeLists.txt
)
for layer in platform sqlite_store headless fps game scenes inspect script autoplay; do
  expected+=("$libdir/libcampaign_$layer.a")
done

# Every expected path is in the list; bin/ holds the program alone (no test tools) and the
# program's own layer, which no binding links, is not shipped.
check_files() {
  local what=$1 list=$2 path
  for path in "${expected[@]}"; do
    grep -qxF "$path" "$list" || fail "$what lacks $path"
  done
  if grep '^bin/' "$list" | grep -vqxF bin/campaign; then
    fail "$what ships more than the program in bin/: $(grep '^bin/' "$list" | grep -vxF bin/campaign | tr '\n' ' ')"
  fi
  if grep -q 'libcampaign_app\.' "$list"; then fail "$what ships the program's own layer"; fi
}

echo "check-install: cmake --install build --prefix $prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/prefix.list"
check_files "the installed prefix" "$work/prefix.list"

got=$("$prefix/bin/campaign" --version)
[ "$got" = "campaign $version" ] || fail "the installed campaign --version prints \"$got\", not \"campaign $version\""
"$prefix/bin/campaign" run "$root/tests/scenarios/mainmenu/first-launch.scn" >"$work/run.log" ||
  fail "the installed program fails a scenario: $(cat "$work/run.log")"

# The consumer as installed beside the docs: no file of the tree is at hand, only the prefix.
consumer_src=$prefix/share/doc/campaign/examples/consumer
echo "check-install: the consumer example against the prefix"
cmake -S "$consumer_src" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/consumer-configure.log" ||
  { cat "$work/consumer-configure.log"; fail "the consumer does not configure"; }
found=$(sed -n 's/^campaign_DIR:PATH=//p' "$work/consumer/CMakeCache.txt")
[ "$found" = "$prefix/$libdir/cmake/campaign" ] || fail "the consumer found the package in $found, not in the prefix"
cmake --build "$work/consumer" -j 2 >"$work/consumer-build.log" ||
  { cat "$work/consumer-build.log"; fail "the consumer does not build"; }
"$work/consumer/campaign_consumer" || fail "the consumer's run failed"

echo "check-install: find_package versions against the prefix"
cmake -S "$root/tests/install/find-version" -B "$work/find-version" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DINSTALLED_VERSION="$version" >"$work/find-version.log" ||
  { cat "$work/find-version.log"; fail "find_package takes or refuses a version wrongly"; }

echo "check-install: cpack -G DEB"
arch=$(dpkg --print-architecture)
deb=$build/campaign_${version}_$arch.deb
rm -f "$build"/campaign_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
[ -f "$deb" ] || fail "cpack wrote no $(basename "$deb"): $(ls "$build"/*.deb 2>/dev/null)"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort >"$work/deb.list"
check_files "$(basename "$deb")" "$work/deb.list"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = campaign ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version), not $version"
for dep in libsqlite3-0 libedit2 libc6 libstdc++6; do
  field Depends | tr ',' '\n' | grep -q "^ *$dep\b" || fail "Depends lacks $dep: $(field Depends)"
done
for dep in libsqlite3-dev nlohmann-json3-dev; do
  field Recommends | tr ',' '\n' | grep -q "^ *$dep\b" || fail "Recommends lacks $dep: $(field Recommends)"
done
echo "check-install: $(basename "$deb") ($(du -h "$deb" | cut -f1)) and the prefix hold what a binding needs"
