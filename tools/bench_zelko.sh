#!/usr/bin/env bash
# zelko on a year file of 32,767 rounds: export as CSV and as JSON (target under 0.1 s each),
# import of that CSV into an empty folder (target under 0.5 s) and check (target under
# 0.1 s). Each time is the best of five runs, in seconds of wall time, beside the largest
# max RSS of the five. Then the same with hole details on every hole of every round (tee and
# detail columns in the export; the export's target: under 32 MB max RSS).
# Usage: tools/bench_zelko.sh ZELKO MAKE_BENCH_YEAR
set -euo pipefail
zelko=$1
make_year=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_year" "$work/data"

# best_of COMMAND...: the shortest of five runs and the largest max RSS of them; before each
# run, `prepare` (if set) runs.
best_of() {
  local best="" rss=0
  for _ in 1 2 3 4 5; do
    [ -n "${prepare:-}" ] && $prepare
    local start end kb
    start=$(date +%s%N)
    /usr/bin/time -o "$work/rss" -f "%M" "$@" > /dev/null
    end=$(date +%s%N)
    local took=$((end - start))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    kb=$(tail -n 1 "$work/rss")
    if [ "$kb" -gt "$rss" ]; then rss=$kb; fi
  done
  awk -v ns="$best" -v kb="$rss" 'BEGIN { printf "%.3f s, %d KB max RSS\n", ns / 1e9, kb }'
}

empty_folder() { rm -rf "$work/empty"; mkdir "$work/empty"; }

echo "zelko export --format csv:   $(best_of "$zelko" -C "$work/data" export --format csv -o "$work/all.csv")   (target < 0.1 s)"
echo "zelko export --format json:  $(best_of "$zelko" -C "$work/data" export --format json -o "$work/all.json")   (target < 0.1 s)"
echo "zelko import (empty folder): $(prepare=empty_folder best_of "$zelko" -C "$work/empty" import "$work/all.csv")   (target < 0.5 s)"
echo "zelko check:                 $(best_of "$zelko" -C "$work/data" check)   (target < 0.1 s)"
if cmp -s "$work/data/1991.GLF" "$work/empty/1991.GLF"; then
  echo "import of the export: the same 32,767 records"
else
  echo "import of the export: the records differ" >&2
  exit 1
fi

"$make_year" "$work/details" --details
echo "with hole details on every round:"
echo "zelko export --format csv:   $(best_of "$zelko" -C "$work/details" export --format csv -o "$work/details.csv")   (target < 32 MB)"
echo "zelko export --format json:  $(best_of "$zelko" -C "$work/details" export --format json -o "$work/details.json")   (target < 32 MB)"
empty_details_folder() { empty_folder; cp "$work/details/zelko.toml" "$work/empty"; }
echo "zelko import (empty folder): $(prepare=empty_details_folder best_of "$zelko" -C "$work/empty" import "$work/details.csv")"
echo "zelko check:                 $(best_of "$zelko" -C "$work/details" check)"
if cmp -s "$work/details/1991.GLX" "$work/empty/1991.GLX"; then
  echo "import of the export: the same 32,767 records of details"
else
  echo "import of the export: the details differ" >&2
  exit 1
fi
