#!/usr/bin/env bash
# zelko serve against nginx serving the same bytes, in the same run: wrk on the season page
# (/), a scorecard and /api/stats, at 32 and 256 connections, over a year of 1,000 rounds and
# one of 32,767, each round with its tee and hole details. Repeated requests of an unchanged
# page, as wrk sends them. nginx (Debian's nginx-light) runs as this user on a free port of
# 127.0.0.1 with a prefix and configuration of its own in a temporary folder.
#
# One row a page and count of connections: requests per second of each, zelko's share of
# nginx's, median and 99th-percentile latency of each, wrk's timeouts and other socket
# errors, zelko's largest resident memory so far; and each page's size and the time zelko took
# to make it first. Targets: at least 0.5 of nginx's requests per second; p99 under 5 ms at
# 256 connections over 1,000 rounds and under 20 ms over 32,767; no timeouts; under 64 MB of
# memory over 32,767 rounds. The machine may be shared: the figures are as noisy as it is.
#
# Then the round entry over the 1,000 rounds: the entry page's size with its script (target:
# under 60 KB) and 200 rounds saved through the form, each a round of its own, timed by curl
# from the request to the answer: median and 99th percentile (target: under 10 ms).
#
# Usage: tools/bench_serve.sh ZELKO MAKE_BENCH_YEAR [SECONDS]   (seconds of wrk a row: 5)
set -euo pipefail
zelko=$1
make_year=$2
seconds=${3:-5}
work=$(mktemp -d)
server=""
nginx_pid=""
stop() {
  [ -n "$1" ] && kill "$1" 2> /dev/null && wait "$1" 2> /dev/null
  return 0
}
cleanup() {
  stop "$server"
  stop "$nginx_pid"
  rm -rf "$work"
}
trap cleanup EXIT

pages=(/ /round/1991/500 /api/stats)

# fetch PORT PATH FILE: the body of the page into FILE, through bash's own TCP connection.
fetch() {
  exec 3<> "/dev/tcp/127.0.0.1/$1"
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1:%s\r\n\r\n' "$2" "$1" >&3
  sed '1,/^\r$/d' <&3 > "$3"
  exec 3>&-
}

# free_port: a port of 127.0.0.1 that nothing listens on now.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 20000))
    (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null || break
  done
  echo "$port"
}

# start_zelko FOLDER: zelko serve on a free port; sets server and zelko_port.
start_zelko() {
  # A file of its own: the last server's would be read before this one's is emptied.
  local said
  said="$work/address-$(basename "$1")"
  "$zelko" -C "$1" serve --port 0 > "$said" 2> "$work/messages" &
  server=$!
  for _ in $(seq 200); do
    [ -s "$said" ] && break
    sleep 0.05
  done
  local address
  address=$(head -n 1 "$said")
  zelko_port=${address#http://127.0.0.1:}
  zelko_port=${zelko_port%/}
}

# start_nginx ROOT: nginx serving ROOT with the content types and headers zelko gives the
# same pages; sets nginx_pid and nginx_port.
start_nginx() {
  local prefix="$work/nginx"
  rm -rf "$prefix"
  mkdir -p "$prefix/logs"
  nginx_port=$(free_port)
  local user=""
  [ "$(id -u)" -eq 0 ] && user="user $(id -un) $(id -gn);"
  cat > "$prefix/nginx.conf" << EOF
$user
worker_processes auto;
pid $prefix/nginx.pid;
error_log $prefix/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $prefix/body;
  proxy_temp_path $prefix/proxy;
  fastcgi_temp_path $prefix/fastcgi;
  uwsgi_temp_path $prefix/uwsgi;
  scgi_temp_path $prefix/scgi;
  sendfile on;
  tcp_nopush on;
  tcp_nodelay on;
  keepalive_timeout 65;
  add_header Content-Security-Policy "default-src 'self'";
  add_header X-Content-Type-Options nosniff;
  add_header Referrer-Policy no-referrer;
  add_header Cache-Control no-cache;
  server {
    listen 127.0.0.1:$nginx_port;
    root $1;
    default_type "text/html; charset=utf-8";
    index index.html;
    location /api/ { default_type "application/json; charset=utf-8"; }
  }
}
EOF
  /usr/sbin/nginx -p "$prefix" -c "$prefix/nginx.conf" -g 'daemon off;' 2> "$prefix/logs/start" &
  nginx_pid=$!
  for _ in $(seq 200); do
    (exec 3<> "/dev/tcp/127.0.0.1/$nginx_port") 2> /dev/null && return 0
    sleep 0.05
  done
  echo "nginx did not start:" >&2
  cat "$prefix/logs/start" "$prefix/logs/error.log" >&2
  exit 1
}

# milliseconds TEXT: wrk's "812.00us", "1.20ms" or "2.01s" in milliseconds.
milliseconds() {
  awk -v t="$1" 'BEGIN {
    n = t + 0
    if (t ~ /us$/) n /= 1000; else if (t ~ /ms$/) n *= 1; else if (t ~ /m$/) n *= 60000;
    else if (t ~ /s$/) n *= 1000
    printf "%.2f", n }'
}

# run_wrk PORT PATH CONNECTIONS: "requests/s p50 p99 timeouts errors" of one run.
run_wrk() {
  wrk -t 4 -c "$3" -d "${seconds}s" --latency "http://127.0.0.1:$1$2" > "$work/wrk"
  local requests p50 p99 timeouts errors
  requests=$(awk '/^Requests\/sec/ { printf "%d", $2 }' "$work/wrk")
  p50=$(milliseconds "$(awk '$1 == "50%" { print $2 }' "$work/wrk")")
  p99=$(milliseconds "$(awk '$1 == "99%" { print $2 }' "$work/wrk")")
  timeouts=$(awk '/Socket errors/ { gsub(",", ""); print $NF; found = 1 } END { if (!found) print 0 }' "$work/wrk")
  errors=$(awk '/Socket errors/ { gsub(",", ""); e = $4 + $6 + $8 }
    /Non-2xx/ { e += $NF } END { print e + 0 }' "$work/wrk")
  echo "$requests $p50 $p99 $timeouts $errors"
}

rss_mb() {
  awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$server/status"
}

# bench_saves PORT: the entry page's size with its script, and 200 saves through its form.
bench_saves() {
  fetch "$1" /enter "$work/enter"
  fetch "$1" /enter.js "$work/enter.js"
  local entry script token body
  entry=$(stat -c %s "$work/enter")
  script=$(stat -c %s "$work/enter.js")
  printf '  /enter %s bytes, with /enter.js %s bytes: %s bytes (target: under 60 KB)\n' \
    "$entry" "$script" $((entry + script))
  token=$(sed -n 's/.*name="form_token" value="\([^"]*\)".*/\1/p' "$work/enter")
  for i in $(seq 200); do
    body="form_token=$token&date=1991-12-30&course=1"
    for hole in $(seq 16); do body="$body&hole_$hole=$(((i >> (hole % 8)) % 4 + 3))"; done
    body="$body&hole_17=$((i / 9 % 9 + 1))&hole_18=$((i % 9 + 1))"
    curl -s -o /dev/null -w '%{http_code} %{time_total}\n' -H "Origin: http://127.0.0.1:$1" \
      --data "$body" "http://127.0.0.1:$1/enter"
  done > "$work/saves"
  sort -n -k 2 "$work/saves" | awk '
    $1 == 201 { saved++ }
    { t[NR] = $2 * 1000 }
    END { printf "  POST /enter: %d saves (%d new rounds), median %.2f ms, p99 %.2f ms (target: under 10 ms)\n",
          NR, saved, t[int((NR + 1) / 2)], t[int(NR * 0.99 + 0.999)] }'
}

printf '%-7s %5s %-16s %9s %9s %6s %8s %8s %8s %8s %5s %5s %7s\n' rounds conns page \
  "zelko r/s" "nginx r/s" ratio "z p50" "z p99" "n p50" "n p99" "z t/o" "n t/o" "z MB"
for rounds in 1000 32767; do
  folder="$work/data-$rounds"
  "$make_year" "$folder" "$rounds" --details > /dev/null
  # Files last changed an hour ago, as a golfer's are between rounds: zelko keeps only pages
  # of files that have settled.
  touch -d '-1 hour' "$folder"/* "$folder"
  start_zelko "$folder"
  root="$work/root-$rounds"
  sizes=""
  for page in "${pages[@]}"; do
    file="$root$page"
    [ "$page" = / ] && file="$root/index.html"
    mkdir -p "$(dirname "$file")"
    start=$(date +%s%N)
    fetch "$zelko_port" "$page" "$file"
    made=$((($(date +%s%N) - start) / 1000000))
    sizes="$sizes  $page $(stat -c %s "$file") bytes, made in $made ms;"
  done
  start_nginx "$root"
  # Page by page, so that the memory column shows what each page adds.
  for page in "${pages[@]}"; do
    for connections in 32 256; do
      read -r z_rps z_p50 z_p99 z_timeouts z_errors <<< "$(run_wrk "$zelko_port" "$page" "$connections")"
      read -r n_rps n_p50 n_p99 n_timeouts n_errors <<< "$(run_wrk "$nginx_port" "$page" "$connections")"
      ratio=$(awk -v z="$z_rps" -v n="$n_rps" 'BEGIN { printf "%.2f", (n > 0 ? z / n : 0) }')
      printf '%-7s %5s %-16s %9s %9s %6s %8s %8s %8s %8s %5s %5s %7s\n' "$rounds" "$connections" \
        "$page" "$z_rps" "$n_rps" "$ratio" "$z_p50" "$z_p99" "$n_p50" "$n_p99" "$z_timeouts" \
        "$n_timeouts" "$(rss_mb)"
      [ "$z_errors" -gt 0 ] && echo "  zelko: $z_errors socket errors or answers other than 2xx"
      [ "$n_errors" -gt 0 ] && echo "  nginx: $n_errors socket errors or answers other than 2xx"
    done
  done
  echo "  sizes:$sizes"
  if [ "$rounds" = 1000 ]; then
    # The other pages' sizes; the rounds list shows 100 rounds a page.
    for page in /rounds /handicap /course/1; do
      fetch "$zelko_port" "$page" "$work/page"
      printf '  %s %s bytes;' "$page" "$(stat -c %s "$work/page")"
    done
    echo " (target: every page under 100 KB)"
    bench_saves "$zelko_port"
  fi
  stop "$nginx_pid"
  nginx_pid=""
  stop "$server"
  server=""
done
echo "latencies in ms; z MB: zelko serve's largest resident memory so far"
echo "targets: ratio >= 0.5; z p99 < 5 ms at 256 connections over 1,000 rounds, < 20 ms over"
echo "32,767; no timeouts; z MB < 64 over 32,767 rounds"
