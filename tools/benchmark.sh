#!/usr/bin/env bash
# Builds an optimised copy of the programs and prints the benchmark figures: the main menu in
# a real terminal (CPU use, marquee steps per second, bytes per step) and the time to list
# one course of a 100,000-record year file, the time to render a 100-page report to PDF and
# the size of a scorecard's PDF, the keeper's time to save a round with its hole details
# against the round alone, zelko's export, import and check of a 32,767-round year file,
# zelko stats --all and zelko handicap --history over ten year files of 32,767 rounds each
# (every round with its tee and hole details in the side files), and zelko serve driven by wrk
# beside nginx serving the same bytes, at 32 and 256 connections, over years of 1,000 and
# 32,767 rounds with their hole details.
# Figures only; nothing here passes or fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/setup.sh"
zelko_install_packages
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZELKO_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target zelkoprg bench_list bench_pdf bench_save zelko \
  make_bench_year make_bench_years > /dev/null
echo "== main menu, 10 s in tmux at 80 x 25 =="
"$root/tools/bench_menu.sh" "$build/app/zelkoprg" 10
echo "== listing one course of a 100,000-record year file =="
"$build/tools/bench_list"
echo "== printer output rendered to PDF =="
"$build/tools/bench_pdf"
echo "== saving a round in the keeper, with and without its hole details =="
"$build/tools/bench_save"
echo "== zelko on a year file of 32,767 rounds =="
"$root/tools/bench_zelko.sh" "$build/app/zelko" "$build/tools/make_bench_year"
echo "== zelko stats --all and zelko handicap --history, ten years of 32,767 rounds each, with details =="
stats_folder="$build/bench-stats"
rm -rf "$stats_folder"
"$build/tools/make_bench_years" "$stats_folder"
for command in "stats --all" "stats --all --json" "handicap --history"; do
  # shellcheck disable=SC2086
  /usr/bin/time -f "zelko $command: %e s elapsed, %M KB max RSS (targets: under 0.2 s, 32 MB)" \
    "$build/app/zelko" -C "$stats_folder" $command > /dev/null
done
echo "== zelko serve beside nginx, wrk 5 s a row, years of 1,000 and 32,767 rounds; 200 rounds saved =="
"$root/tools/bench_serve.sh" "$build/app/zelko" "$build/tools/make_bench_year"
