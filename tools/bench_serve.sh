#!/usr/bin/env bash
# zelko serve over a year of 1,000 rounds, each with its tee and hole details: wrk for 10 s at 32 connections on the season page
# and on a scorecard, each with its requests per second and median and 99th-percentile
# latency (target: p99 under 20 ms), the page's size (target: under 100 KB with its charts),
# the sizes of the other pages, the entry page's size with its script (under 60 KB), the time
# of a round saved through the entry form (median and p99 over 200 saves, under 10 ms), and
# the server's largest resident memory (target: under 64 MB).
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

# The entry page with its script (target: under 60 KB), then 200 rounds saved through the
# form, each a round of its own (the scores differ), timed by curl from the request to the
# answer: median and 99th percentile (target: under 10 ms).
entry=$(page_size /enter)
script=$(page_size /enter.js)
printf '%-16s %6s bytes  with /enter.js %s bytes: %s bytes (target: < 60 KB)\n' \
  /enter "$entry" "$script" $((entry + script))
token=$(curl -s "http://127.0.0.1:$port/enter" | sed -n 's/.*name="form_token" value="\([^"]*\)".*/\1/p')
for i in $(seq 200); do
  body="form_token=$token&date=1991-12-30&course=1"
  for hole in $(seq 18); do body="$body&hole_$hole=$(((i >> (hole % 8)) % 4 + 3))"; done
  body="$body&hole_18=$((i % 9 + 1))&hole_17=$((i / 9 % 9 + 1))"
  curl -s -o /dev/null -w '%{http_code} %{time_total}\n' -H "Origin: http://127.0.0.1:$port" \
    --data "$body" "http://127.0.0.1:$port/enter"
done > "$work/saves"
saved=$(awk '$1 == 201' "$work/saves" | wc -l)
sort -n -k 2 "$work/saves" | awk -v saved="$saved" '
  { t[NR] = $2 * 1000 }
  END { printf "%-16s %d saves (%d new rounds)  median %.2f ms  p99 %.2f ms (target: < 10 ms)\n",
        "POST /enter", NR, saved, t[int((NR + 1) / 2)], t[int(NR * 0.99 + 0.999)] }'
rss=$(awk '/^VmHWM/ { print $2 }' "/proc/$server/status")
echo "zelko serve: $rss KB largest resident memory (target: under 64 MB)"
