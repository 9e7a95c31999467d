#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-asan and runs each one: first over its checked-in corpus fuzz/corpus/<target>/ (every
# seed and every regression input must pass), then fuzzing for a bounded time.
#
#   scripts/fuzz.sh [--seconds N] [--jobs J] [--corpus-only] [TARGET...]
#
# --seconds N   fuzzing time per target (default 30; 0 runs the corpus only, as --corpus-only)
# --jobs J      fuzzing processes per target (default 1)
# TARGET        fuzz_host_messages, fuzz_stored_values, fuzz_timestamp, fuzz_scenario_parser,
#               fuzz_profile_file, fuzz_json_reader (default: all)
#
# New inputs go to build-asan/corpus/<target>/ and crashes to build-asan/findings/<target>/;
# the checked-in corpus is only read. A crash worth keeping becomes a file in fuzz/corpus/<target>/
# named regression-*, with its fix. Exit status 1 when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --corpus-only) seconds=0; shift ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    fuzz_*) targets+=("$1"); shift ;;
    *) echo "fuzz.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_host_messages fuzz_stored_values fuzz_timestamp fuzz_scenario_parser fuzz_profile_file fuzz_json_reader)
fi

./scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset fuzz

# The longest input each target takes: profile files are whole pages, tunings whole files, the
# rest are lines.
max_len() {
  case "$1" in
    fuzz_profile_file|fuzz_json_reader) echo 65536 ;;
    fuzz_timestamp) echo 64 ;;
    *) echo 8192 ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=0
passed=0
for target in "${targets[@]}"; do
  binary="build-asan/bin/$target"
  seeds="fuzz/corpus/$target"
  found="build-asan/corpus/$target"
  findings="build-asan/findings/$target"
  log="build-asan/findings/$target.log"
  mkdir -p "$found" "$findings"
  dict=()
  if [ -f "fuzz/dict/$target.dict" ]; then dict=("-dict=fuzz/dict/$target.dict"); fi

  # Every checked-in input, once each: the regression check.
  mapfile -d '' inputs < <(find "$seeds" -type f -print0 | sort -z)
  if ! "$binary" -rss_limit_mb=4096 "${inputs[@]}" >"$log" 2>&1; then
    echo "FAIL $target: an input of $seeds crashes (see $log)"
    failed=$((failed + 1))
    continue
  fi
  if [ "$seconds" -eq 0 ]; then
    echo "PASS $target: ${#inputs[@]} corpus inputs"
    passed=$((passed + 1))
    continue
  fi

  # Then fuzzing from the corpus, for a bounded time.
  status=0
  if [ "$jobs" -gt 1 ]; then
    "$binary" -fork="$jobs" -max_total_time="$seconds" -max_len="$(max_len "$target")" -rss_limit_mb=4096 \
      -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$found" "$seeds" >"$log" 2>&1 || status=$?
    runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  else
    "$binary" -max_total_time="$seconds" -max_len="$(max_len "$target")" -rss_limit_mb=4096 \
      -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$found" "$seeds" >"$log" 2>&1 || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  fi
  if [ "$status" -ne 0 ] || ls "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* >/dev/null 2>&1; then
    echo "FAIL $target after ${runs:-?} inputs: see $log and $findings/"
    failed=$((failed + 1))
  else
    echo "PASS $target: ${#inputs[@]} corpus inputs, then ${runs:-?} inputs in ${seconds} s"
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
