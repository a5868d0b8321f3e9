#!/usr/bin/env bash
# Static analysis of the project's sources; any finding fails:
#   clang-format  every tracked .cpp and .h formatted as the committed .clang-format says
#   clang-tidy    the checks of .clang-tidy on every source file of the build (and so its headers)
#   cppcheck      warnings, performance and portability, the same files
# Usage: tools/analyse.sh [build-dir]   (default build-test, as tools/run_tests.sh leaves it;
# configured when it has no compile_commands.json yet)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
jobs=$(nproc)

if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug > /dev/null
fi

echo "== clang-format =="
git -C "$root" ls-files -z '*.cpp' '*.h' |
  (cd "$root" && xargs -0 clang-format --dry-run -Werror)

echo "== clang-tidy =="
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$root/" > "$build/clang-tidy.log" 2>&1 || {
  grep -E "(warning|error):" -A3 "$build/clang-tidy.log" | head -n 200
  echo "clang-tidy found the above (whole log: $build/clang-tidy.log)" >&2
  exit 1
}

echo "== cppcheck =="
cppcheck --project="$build/compile_commands.json" --library=googletest --std=c++20 \
  --enable=warning,performance,portability --inline-suppr --error-exitcode=1 \
  --suppress=missingIncludeSystem --suppress=missingInclude --suppress='*:/usr/include/*' \
  -j "$jobs" --quiet --template='{file}:{line}: {severity} [{id}] {message}'
echo "static analysis: no findings"
