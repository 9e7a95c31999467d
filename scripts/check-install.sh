#!/usr/bin/env bash
# Uses the build as a project outside the tree would: installs it into a fresh prefix, checks what
# landed there (the libraries in the multiarch folder, the shared one by its SONAME, headers that
# include each other under campaign/), builds and runs the consumer example against that prefix
# alone, on the static and on the shared libraries, and a program through pkg-config; checks which
# versions and components find_package takes and refuses; then builds the .debs with cpack
# (campaign, the program; libcampaign1, the shared library; libcampaign-dev, headers, static
# libraries, CMake and pkg-config files; the -dbgsym debug symbols), checks their files, fields
# and sizes, and has lintian find no error and no warning in them. Run after a build of the
# default preset (scripts/test.sh does one).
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
# The libraries go to the multiarch folder, as Debian ships them.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
[ "$libdir" = "lib/$multiarch" ] ||
  fail "the libraries go to $libdir, not lib/$multiarch (a build folder configured before: cmake --preset default -U CMAKE_INSTALL_LIBDIR)"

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
  include/campaign/platform/Version.h
  include/campaign/campaign.h
  share/doc/campaign/README.md
  share/doc/campaign/docs/architecture.md
  share/doc/campaign/copyright
  share/doc/campaign/changelog.gz
  share/man/man1/campaign.1.gz
  share/doc/libcampaign-dev/copyright
  share/doc/libcampaign-dev/changelog.gz
  share/doc/libcampaign-dev/examples/consumer/CMakeLists.txt
  share/doc/libcampaign-dev/examples/smallest/main.cpp
  "$libdir"/cmake/campaign/campaignSqliteStoreTargets.cmake
  "$libdir"/cmake/campaign/campaignSharedTargets.cmake
  "$libdir"/pkgconfig/campaign.pc
  "$libdir"/libcampaign.so
  "$libdir"/libcampaign.so.1
  "$libdir/libcampaign.so.$version"
  share/doc/libcampaign1/copyright
  share/doc/libcampaign1/changelog.gz
)
for layer in platform sqlite_store headless fps game scenes inspect capi; do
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
  # Bare links and shared objects only as the library and its SONAME link.
  if grep -E '\.so(\.|$)' "$list" | grep -vqE "^$libdir/libcampaign\.so(\.1|\.$version)?\$"; then
    fail "$what ships other shared objects: $(grep -E '\.so(\.|$)' "$list" | tr '\n' ' ')"
  fi
  # The program's tools are not shipped as libraries, nor their headers.
  if grep -Eq '(^|/)(libcampaign_(json|script|tuning|autoplay|runner|prompt|explore)\.a|include/campaign/tools/(json|script|tuning|autoplay|runner|prompt|explore)/)' "$list"; then
    fail "$what ships a tool of the program: $(grep -E 'libcampaign_(json|script|tuning|autoplay|runner|prompt|explore)\.a|tools/(json|script|tuning|autoplay|runner|prompt|explore)/' "$list" | head -3 | tr '\n' ' ')"
  fi
  # A library's internal/ headers are its own (cmake/Layers.cmake): none is shipped.
  if grep -q '/internal/' "$list"; then fail "$what ships internal headers: $(grep '/internal/' "$list" | head -3 | tr '\n' ' ')"; fi
}

echo "check-install: cmake --install build --prefix $prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$work/prefix.list"
check_files "the installed prefix" "$work/prefix.list"

# The installed headers include each other under campaign/ (<campaign/platform/Engine.h>): none
# names a header the way the tree does ("platform/Engine.h"), which only an extra include folder
# would find.
tree_includes=$(grep -rnE '#[[:space:]]*include[[:space:]]*"(platform|profile|locale_audio|ads|frontend|armoury|mission|scenes|tools)/' "$prefix/include" || true)
[ -z "$tree_includes" ] || fail "installed headers include others by their path in the tree: $(echo "$tree_includes" | head -3)"

# SQLite is the store library's own business: no installed header reaches sqlite3.h.
if grep -rlE '#[[:space:]]*include[[:space:]]*<sqlite3\.h>' "$prefix/include" | grep -q .; then
  fail "installed headers include sqlite3.h: $(grep -rlE '#[[:space:]]*include[[:space:]]*<sqlite3\.h>' "$prefix/include" | head -3)"
fi

# The shared library answers to its SONAME, the major version; the static ones carry no debug
# information (it is in the debug symbols package of the shared library).
soname=$(objdump -p "$prefix/$libdir/libcampaign.so.$version" | awk '$1 == "SONAME" {print $2}')
[ "$soname" = "libcampaign.so.${version%%.*}" ] || fail "the shared library's SONAME is \"$soname\", not libcampaign.so.${version%%.*}"
for archive in "$prefix/$libdir"/libcampaign_*.a; do
  if objdump -h "$archive" | grep -q '\.debug_info'; then fail "$(basename "$archive") keeps its debug information"; fi
done

# A program built with pkg-config alone against the shared library: the version its headers
# give (CAMPAIGN_VERSION_*) is the version the library it runs on reports.
echo "check-install: a program through pkg-config and the shared library"
mkdir -p "$work/pkgconfig"
cat >"$work/pkgconfig/version.cpp" <<'PROGRAM'
#include <cstdio>
#include <cstring>
#include <memory>

#include <campaign/platform/Version.h>
#include <campaign/platform/headless/HeadlessPlatform.h>
#include <campaign/platform/store/MemoryStore.h>
#include <campaign/scenes/Scenes.h>

int main() {
    if (std::strcmp(platform::libraryVersion(), CAMPAIGN_VERSION_STRING) != 0) return 1;
    if (platform::libraryVersionNumber() != CAMPAIGN_VERSION_NUMBER) return 1;
    platform::HeadlessPlatform run(std::make_unique<platform::MemoryStore>());
    scenes::registerScenes(run.engine());
    run.engine().startApp();
    for (int frame = 0; frame < 600 && run.engine().activeSceneName() != scenes::kMainMenuScene; ++frame)
        run.engine().runFrame();
    if (run.engine().activeSceneName() != scenes::kMainMenuScene) return 1;
    std::printf("%s %d.%d.%d\n", platform::libraryVersion(), CAMPAIGN_VERSION_MAJOR, CAMPAIGN_VERSION_MINOR,
                CAMPAIGN_VERSION_PATCH);
    return 0;
}
PROGRAM
pc_flags=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs campaign) ||
  fail "pkg-config does not find campaign in $prefix/$libdir/pkgconfig"
[ "$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --modversion campaign)" = "$version" ] ||
  fail "pkg-config gives another version than $version"
# shellcheck disable=SC2086
c++ -Wall -Werror "$work/pkgconfig/version.cpp" $pc_flags -o "$work/pkgconfig/version" 2>"$work/pkgconfig.log" ||
  { cat "$work/pkgconfig.log"; fail "a program does not build with pkg-config --cflags --libs campaign"; }
got=$(LD_LIBRARY_PATH="$prefix/$libdir" "$work/pkgconfig/version") || fail "the pkg-config program failed"
[ "$got" = "$version $version" ] || fail "the shared library says \"$got\", not \"$version $version\""
LD_LIBRARY_PATH="$prefix/$libdir" ldd "$work/pkgconfig/version" | grep -q "libcampaign.so.${version%%.*} => $prefix/$libdir/" ||
  fail "the pkg-config program does not run on the installed shared library: $(LD_LIBRARY_PATH="$prefix/$libdir" ldd "$work/pkgconfig/version")"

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

echo "check-install: the smallest binding, on the default services"
smallest_src=$prefix/share/doc/libcampaign-dev/examples/smallest
[ "$(grep -cv '^[[:space:]]*$' "$smallest_src/main.cpp")" -lt 60 ] || fail "the smallest binding has grown to 60 lines or more"
cmake -S "$smallest_src" -B "$work/smallest" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/smallest.log" 2>&1 && cmake --build "$work/smallest" -j 2 >>"$work/smallest.log" 2>&1 ||
  { cat "$work/smallest.log"; fail "the smallest binding does not build"; }
got=$(LANG=C.UTF-8 "$work/smallest/campaign_smallest" 2>"$work/smallest-run.log") || fail "the smallest binding failed: $(tail -3 "$work/smallest-run.log")"
[ "$got" = "cash 200" ] || fail "the smallest binding printed \"$got\", not \"cash 200\""

echo "check-install: the consumer on the shared library (campaign::campaign)"
cmake -S "$consumer_src" -B "$work/consumer-shared" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCONSUMER_SHARED=ON \
  >"$work/consumer-shared.log" 2>&1 && cmake --build "$work/consumer-shared" -j 2 >>"$work/consumer-shared.log" 2>&1 ||
  { cat "$work/consumer-shared.log"; fail "the consumer does not build on the shared library"; }
"$work/consumer-shared/campaign_consumer" || fail "the consumer's run on the shared library failed"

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
# A component the package does not have is refused with its name and the list of those it has.
mkdir -p "$work/unknown-asked"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(unknown_asked LANGUAGES CXX)\nfind_package(campaign CONFIG REQUIRED COMPONENTS scenes autoplay)\n' \
  >"$work/unknown-asked/CMakeLists.txt"
if cmake -S "$work/unknown-asked" -B "$work/unknown-asked/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/unknown-asked.log" 2>&1; then
  fail "find_package(campaign COMPONENTS scenes autoplay) was satisfied"
fi
grep -q 'campaign has no component autoplay: its components are platform' "$work/unknown-asked.log" ||
  fail "no word of the missing component: $(cat "$work/unknown-asked.log")"

echo "check-install: find_package versions against the prefix"
cmake -S "$root/tests/install/find-version" -B "$work/find-version" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DINSTALLED_VERSION="$version" >"$work/find-version.log" ||
  { cat "$work/find-version.log"; fail "find_package takes or refuses a version wrongly"; }

echo "check-install: cpack -G DEB"
arch=$(dpkg --print-architecture)
program_deb=$build/campaign_${version}_$arch.deb
runtime_deb=$build/libcampaign1_${version}_$arch.deb
dev_deb=$build/libcampaign-dev_${version}_$arch.deb
runtime_dbgsym=$build/libcampaign1-dbgsym_${version}_$arch.ddeb
rm -f "$build"/*.deb "$build"/*.ddeb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
for deb in "$program_deb" "$runtime_deb" "$dev_deb" "$runtime_dbgsym"; do
  [ -f "$deb" ] || fail "cpack wrote no $(basename "$deb"): $(ls "$build"/*.deb "$build"/*.ddeb 2>/dev/null)"
done
# Files and links (a link's line ends "NAME -> TARGET").
listing() { dpkg-deb -c "$1" | awk '$1 ~ /^l/ {print $(NF-2); next} $1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort; }
listing "$program_deb" >"$work/program.list"
listing "$dev_deb" >"$work/dev.list"
listing "$runtime_deb" >"$work/runtime.list"
sort "$work/program.list" "$work/dev.list" "$work/runtime.list" >"$work/deb.list"
check_files "the two packages" "$work/deb.list"
# The program's package holds no development file; the development package no program.
if grep -E '^(include/|lib/)' "$work/program.list" | grep -q .; then
  fail "$(basename "$program_deb") holds development files: $(grep -E '^(include/|lib/)' "$work/program.list" | head -3)"
fi
if grep -q '^bin/' "$work/dev.list"; then fail "$(basename "$dev_deb") holds a program"; fi
# The shared library package holds the library and its SONAME link and its docs, nothing else.
if grep -vE "^($libdir/libcampaign\.so\.|share/doc/libcampaign1/)" "$work/runtime.list" | grep -q .; then
  fail "$(basename "$runtime_deb") holds more than the shared library: $(grep -vE "^($libdir/libcampaign\.so\.|share/doc/libcampaign1/)" "$work/runtime.list" | head -3)"
fi
# The debug symbols are apart: the shipped library has none, its -dbgsym the .debug file.
dpkg-deb -c "$runtime_dbgsym" | grep -q '/usr/lib/debug/.build-id/.*\.debug$' ||
  fail "$(basename "$runtime_dbgsym") holds no .debug file"
mkdir -p "$work/runtime"
dpkg-deb -x "$runtime_deb" "$work/runtime"
if objdump -h "$work/runtime/usr/$libdir/libcampaign.so.$version" | grep -q '\.debug_info'; then
  fail "the shipped shared library keeps its debug information"
fi
# The development package stays small enough to download with a binding's other dependencies.
dev_bytes=$(stat -c %s "$dev_deb")
[ "$dev_bytes" -le $((10 * 1024 * 1024)) ] || fail "$(basename "$dev_deb") is $((dev_bytes / 1024)) KiB, above 10 MiB"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$program_deb" Package)" = campaign ] || fail "the program's package is named $(field "$program_deb" Package)"
[ "$(field "$dev_deb" Package)" = libcampaign-dev ] || fail "the development package is named $(field "$dev_deb" Package)"
[ "$(field "$runtime_deb" Package)" = libcampaign1 ] || fail "the shared library's package is named $(field "$runtime_deb" Package)"
for deb in "$program_deb" "$runtime_deb" "$dev_deb"; do
  [ "$(field "$deb" Version)" = "$version" ] || fail "$(basename "$deb")'s version is $(field "$deb" Version), not $version"
done
for dep in libsqlite3-0 libedit2 libc6 libstdc++6; do
  field "$program_deb" Depends | tr ',' '\n' | grep -q "^ *$dep\b" || fail "Depends lacks $dep: $(field "$program_deb" Depends)"
done
for dep in libsqlite3-0 libc6 libstdc++6; do
  field "$runtime_deb" Depends | tr ',' '\n' | grep -q "^ *$dep\b" || fail "libcampaign1's Depends lacks $dep: $(field "$runtime_deb" Depends)"
done
dpkg-deb -e "$runtime_deb" "$work/runtime-control"
grep -q "^libcampaign ${version%%.*} libcampaign1 (>= $version)" "$work/runtime-control/shlibs" 2>/dev/null ||
  fail "libcampaign1 has no shlibs entry for libcampaign ${version%%.*}: $(cat "$work/runtime-control/shlibs" 2>/dev/null)"
field "$dev_deb" Depends | tr ',' '\n' | grep -q "^ *libcampaign1 (= $version)" ||
  fail "libcampaign-dev does not depend on libcampaign1 (= $version): $(field "$dev_deb" Depends)"
field "$dev_deb" Depends | tr ',' '\n' | grep -q "^ *libsqlite3-dev\b" ||
  fail "libcampaign-dev does not depend on libsqlite3-dev: $(field "$dev_deb" Depends)"
field "$dev_deb" Depends | grep -q nlohmann && fail "libcampaign-dev depends on nlohmann-json3-dev, which none of its files needs"

# Debian's own check of the packages: no error, no warning (the informational tags are kept in
# the log). lintian comes from Debian's lintian package.
if command -v lintian >/dev/null; then
  echo "check-install: lintian"
  lintian --fail-on error,warning --tag-display-limit 0 "$program_deb" "$runtime_deb" "$dev_deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
  grep -v 'running with root privileges' "$work/lintian.log" || true
else
  fail "no lintian (Debian's lintian package; scripts/setup.sh installs it)"
fi
sizes=""
for deb in "$program_deb" "$runtime_deb" "$dev_deb" "$runtime_dbgsym"; do
  sizes="$sizes$(basename "$deb") $(du -k "$deb" | cut -f1) KiB, "
done
echo "check-install: ${sizes}installed $(du -sk "$prefix" | cut -f1) KiB; the prefix and the packages hold what a binding needs"
