#!/usr/bin/env bash
# Builds the programs (the keeper, its help pages and the command-line companion zelko) and
# starts the system in the demo folder (created when missing) through the help pages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/setup.sh"
zelko_install_packages
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELKO_TESTS=OFF > /dev/null
cmake --build "$root/build" -j "$(nproc)" --target zelkoprg zelkoinf zelko zelko_demo_data
"$root/build/tools/zelko_demo_data" "$root/demo"
cd "$root/demo"
exec "$root/build/app/zelkoinf"
