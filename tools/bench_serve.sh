#!/usr/bin/env bash
# zelko serve over a year of 1,000 rounds, each with its tee and hole details: wrk for 10 s at 32 connections on the season page
# and on a scorecard, each with its requests per second and median and 99th-percentile
# latency (target: p99 under 20 ms), the page's size (target: under 100 KB with its charts),
# the sizes of the other pages, and the server's largest resident memory (target: under
# 64 MB).
# Usage: tools/bench_serve.sh ZELKO MAKE_BENCH_YEAR
set -euo pipefail
zelko=$1
make_year=$2
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2> /dev/null && wait "$server" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# With details the season page has all it can show: the detail figures and their charts.
"$make_year" "$work/data" 1000 --details

"$zelko" -C "$work/data" serve --port 0 > "$work/address" 2> "$work/messages" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/address" ] && break
  sleep 0.05
done
address=$(head -n 1 "$work/address")
port=${address#http://127.0.0.1:}
port=${port%/}

# page_size PATH: the bytes of the page's body, read with bash's own TCP connection.
page_size() {
  exec 3<> "/dev/tcp/127.0.0.1/$port"
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1:%s\r\n\r\n' "$1" "$port" >&3
  local length
  length=$(tr -d '\r' <&3 | awk -F': ' 'tolower($1) == "content-length" { print $2; exit }')
  exec 3>&-
  echo "$length"
}

for page in / /round/1991/500; do
  size=$(page_size "$page")
  wrk -t 4 -c 32 -d 10s --latency "http://127.0.0.1:$port$page" > "$work/wrk"
  requests=$(awk '/^Requests\/sec/ { print $2 }' "$work/wrk")
  median=$(awk '$1 == "50%" { print $2 }' "$work/wrk")
  p99=$(awk '$1 == "99%" { print $2 }' "$work/wrk")
  errors=$(awk '/Non-2xx|Socket errors/' "$work/wrk")
  printf '%-16s %6s bytes  %9s requests/s  median %-8s p99 %-8s (targets: p99 < 20 ms, < 100 KB)\n' \
    "$page" "$size" "$requests" "$median" "$p99"
  [ -n "$errors" ] && echo "  $errors"
done
# The other pages' sizes; the rounds list shows 100 rounds a page.
for page in /rounds /handicap /course/1; do
  printf '%-16s %6s bytes  (target: < 100 KB)\n' "$page" "$(page_size "$page")"
done
rss=$(awk '/^VmHWM/ { print $2 }' "/proc/$server/status")
echo "zelko serve: $rss KB largest resident memory (target: under 64 MB)"
