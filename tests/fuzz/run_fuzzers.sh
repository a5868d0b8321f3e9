#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer, leak checks and
# UndefinedBehaviorSanitizer) and runs each for ZELKO_FUZZ_SECONDS (30 by default) on a copy
# of its seed corpus. Fails on a crash, a leak, a sanitizer report or a timeout; the input
# that caused it is left in build-fuzz/artifacts/<target>/ and shown in hex. A target with a
# dictionary tests/fuzz/<target>.dict (the words of its input format) is given it.
# Usage: tests/fuzz/run_fuzzers.sh [target...]   (no target: all of them)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
seconds=${ZELKO_FUZZ_SECONDS:-30}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZELKO_FUZZ=ON -DZELKO_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target zelko_fuzz_targets

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < "$build/fuzz_targets.txt"
fi

failed=()
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  program="$build/tests/fuzz/fuzz_$target"
  seeds="$root/tests/fuzz/corpus/$target"
  corpus="$build/corpus/$target"  # grows as the fuzzer finds new paths; seeds stay as they are
  artifacts="$build/artifacts/$target"
  # the words of the target's input format, where it has a dictionary
  dictionary=()
  [ -f "$root/tests/fuzz/$target.dict" ] && dictionary=(-dict="$root/tests/fuzz/$target.dict")
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzzing $target for ${seconds}s =="
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "${dictionary[@]}" \
      "$corpus" "$seeds" \
      > "$artifacts/log.txt" 2>&1; then
    failed+=("$target")
    tail -n 60 "$artifacts/log.txt"
    for input in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* \
      "$artifacts"/oom-*; do
      [ -e "$input" ] || continue
      echo "-- input that caused it: $input"
      od -A x -t x1z -v "$input" | head -n 64
    done
  else
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$artifacts/log.txt" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found a fault in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no fault found in ${#targets[@]} targets"
