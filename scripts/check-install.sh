#!/usr/bin/env bash
# Uses the build as a project outside the tree would: installs it into a fresh prefix, checks what
# landed there, builds and runs the consumer example against that prefix alone, checks which
# versions find_package takes and refuses, then builds the two .debs with cpack (campaign, the
# program; libcampaign-dev, the libraries, headers and CMake package), checks their files and
# fields, and has lintian find no error and no warning in them. Run after a build of the default
# preset (scripts/test.sh does one).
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
  share/doc/campaign/copyright
  share/doc/campaign/changelog.gz
  share/man/man1/campaign.1.gz
  share/doc/libcampaign-dev/copyright
  share/doc/libcampaign-dev/changelog.gz
  share/doc/libcampaign-dev/examples/consumer/CMakeLists.txt
  "$libdir"/cmake/campaign/campaignSqliteStoreTargets.cmake
)
for layer in platform sqlite_store headless fps game scenes inspect script autoplay explore; do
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
  # A library's internal/ headers are its own (cmake/Layers.cmake): none is shipped.
  if grep -q '/internal/' "$list"; then fail "$what ships internal headers: $(grep '/internal/' "$list" | head -3 | tr '\n' ' ')"; fi
}

echo "check-install: cmake --install build --prefix $prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/prefix.list"
check_files "the installed prefix" "$work/prefix.list"

# SQLite is the store library's own business: no installed header reaches sqlite3.h.
if grep -rlE '#[[:space:]]*include[[:space:]]*<sqlite3\.h>' "$prefix/include" | grep -q .; then
  fail "installed headers include sqlite3.h: $(grep -rlE '#[[:space:]]*include[[:space:]]*<sqlite3\.h>' "$prefix/include" | head -3)"
fi

got=$("$prefix/bin/campaign" --version)
[ "$got" = "campaign $version" ] || fail "the installed campaign --version prints \"$got\", not \"campaign $version\""
"$prefix/bin/campaign" run "$root/tests/scenarios/mainmenu/first-launch.scn" >"$work/run.log" ||
  fail "the installed program fails a scenario: $(cat "$work/run.log")"

# The consumer as installed beside the docs: no file of the tree is at hand, only the prefix.
consumer_src=$prefix/share/doc/libcampaign-dev/examples/consumer
echo "check-install: the consumer example against the prefix"
cmake -S "$consumer_src" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/consumer-configure.log" ||
  { cat "$work/consumer-configure.log"; fail "the consumer does not configure"; }
found=$(sed -n 's/^campaign_DIR:PATH=//p' "$work/consumer/CMakeCache.txt")
[ "$found" = "$prefix/$libdir/cmake/campaign" ] || fail "the consumer found the package in $found, not in the prefix"
cmake --build "$work/consumer" -j 2 >"$work/consumer-build.log" ||
  { cat "$work/consumer-build.log"; fail "the consumer does not build"; }
"$work/consumer/campaign_consumer" || fail "the consumer's run failed"

# The consumer binds neither the SQLite store nor the JSON reader: it configures and builds with
# both out of reach, and find_package(campaign COMPONENTS sqlite_store) then says what it lacks.
echo "check-install: the consumer without SQLite and nlohmann_json"
cmake -S "$consumer_src" -B "$work/consumer-bare" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_DISABLE_FIND_PACKAGE_SQLite3=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON >"$work/consumer-bare.log" 2>&1 ||
  { cat "$work/consumer-bare.log"; fail "the consumer does not configure without SQLite and nlohmann_json"; }
cmake --build "$work/consumer-bare" -j 2 >>"$work/consumer-bare.log" 2>&1 ||
  { cat "$work/consumer-bare.log"; fail "the consumer does not build without SQLite and nlohmann_json"; }
mkdir -p "$work/store-asked"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(store_asked LANGUAGES CXX)\nfind_package(campaign CONFIG REQUIRED COMPONENTS sqlite_store)\n' \
  >"$work/store-asked/CMakeLists.txt"
if cmake -S "$work/store-asked" -B "$work/store-asked/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_DISABLE_FIND_PACKAGE_SQLite3=ON >"$work/store-asked.log" 2>&1; then
  fail "find_package(campaign COMPONENTS sqlite_store) was satisfied without SQLite"
fi
grep -q 'libsqlite3-dev' "$work/store-asked.log" || fail "no word of what the store lacks: $(cat "$work/store-asked.log")"

echo "check-install: find_package versions against the prefix"
cmake -S "$root/tests/install/find-version" -B "$work/find-version" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DINSTALLED_VERSION="$version" >"$work/find-version.log" ||
  { cat "$work/find-version.log"; fail "find_package takes or refuses a version wrongly"; }

echo "check-install: cpack -G DEB"
arch=$(dpkg --print-architecture)
program_deb=$build/campaign_${version}_$arch.deb
dev_deb=$build/libcampaign-dev_${version}_$arch.deb
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
for deb in "$program_deb" "$dev_deb"; do
  [ -f "$deb" ] || fail "cpack wrote no $(basename "$deb"): $(ls "$build"/*.deb 2>/dev/null)"
done
listing() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort; }
listing "$program_deb" >"$work/program.list"
listing "$dev_deb" >"$work/dev.list"
sort -m "$work/program.list" "$work/dev.list" >"$work/deb.list"
check_files "the two packages" "$work/deb.list"
# The program's package holds no development file; the development package no program.
if grep -E '^(include/|lib/)' "$work/program.list" | grep -q .; then
  fail "$(basename "$program_deb") holds development files: $(grep -E '^(include/|lib/)' "$work/program.list" | head -3)"
fi
if grep -q '^bin/' "$work/dev.list"; then fail "$(basename "$dev_deb") holds a program"; fi

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$program_deb" Package)" = campaign ] || fail "the program's package is named $(field "$program_deb" Package)"
[ "$(field "$dev_deb" Package)" = libcampaign-dev ] || fail "the development package is named $(field "$dev_deb" Package)"
for deb in "$program_deb" "$dev_deb"; do
  [ "$(field "$deb" Version)" = "$version" ] || fail "$(basename "$deb")'s version is $(field "$deb" Version), not $version"
done
for dep in libsqlite3-0 libedit2 libc6 libstdc++6; do
  field "$program_deb" Depends | tr ',' '\n' | grep -q "^ *$dep\b" || fail "Depends lacks $dep: $(field "$program_deb" Depends)"
done
field "$dev_deb" Depends | tr ',' '\n' | grep -q "^ *libsqlite3-dev\b" ||
  fail "libcampaign-dev does not depend on libsqlite3-dev: $(field "$dev_deb" Depends)"
field "$dev_deb" Depends | grep -q nlohmann && fail "libcampaign-dev depends on nlohmann-json3-dev, which none of its files needs"

# Debian's own check of the packages: no error, no warning (the informational tags are kept in
# the log). lintian comes from Debian's lintian package.
if command -v lintian >/dev/null; then
  echo "check-install: lintian"
  lintian --fail-on error,warning --tag-display-limit 0 "$program_deb" "$dev_deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
  grep -v 'running with root privileges' "$work/lintian.log" || true
else
  fail "no lintian (Debian's lintian package; scripts/setup.sh installs it)"
fi
echo "check-install: $(basename "$program_deb") ($(du -h "$program_deb" | cut -f1)), $(basename "$dev_deb") ($(du -h "$dev_deb" | cut -f1)) and the prefix hold what a binding needs"
