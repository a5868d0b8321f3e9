#!/usr/bin/env bash
# Builds everything and runs every test twice: in a normal build and under AddressSanitizer
# with UndefinedBehaviorSanitizer; then the static analysis (clang-format, clang-tidy,
# cppcheck: tools/analyse.sh), which fails on any finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/setup.sh"
zelko_install_packages
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build =="
run_suite "$root/build-test"
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build-asan" -DZELKO_SANITIZE=ON
echo "== static analysis =="
"$root/tools/analyse.sh" "$root/build-test"
