#!/usr/bin/env bash
# Benchmark of the main menu in a real terminal (not a test; it builds nothing).
#
#   tools/bench_menu.sh [path/to/zelkoprg] [seconds]     (defaults: build/app/zelkoprg, 10)
#
# Runs zelkoprg in a detached tmux session of 80 x 25 on a private tmux server, in a fresh
# temporary folder whose YEAR.CFG holds 1990, passes the welcome box with one key and
# leaves the program at the main menu, where the marquee runs. Over the measured time it
# prints:
#
# - CPU time: utime + stime of the program from /proc/<pid>/stat at the start and at the
#   end of the time, as a percentage of one core over the wall-clock time (target: under 2).
# - Marquee steps per second: the marquee window (row 16, columns 30-49) is read with
#   capture-pane every 40 ms, several times per step. Each window is a piece of the
#   marquee text, so its place in that text is the marquee position; the steps are the
#   forward moves of that position added up (modulo the 57 positions), so a step that
#   falls between two reads is still counted.
# - Bytes per marquee step: tmux pipe-pane copies every byte that the program writes to
#   the terminal into a file during the same time; its size divided by the steps counted
#   (target: under 120). The reads by capture-pane go to tmux, not to the program, so they
#   add nothing to either figure.
#
# With BENCH_KEEP=<file> in the environment, the bytes sent to the terminal are kept there.
set -euo pipefail

program=${1:-build/app/zelkoprg}
seconds=${2:-10}
[[ -x "$program" ]] || { echo "bench_menu: no program at $program" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
command -v tmux >/dev/null || { echo "bench_menu: tmux is needed" >&2; exit 1; }

folder=$(mktemp -d)
socket="zelko-bench-$$"
config="$folder/tmux.conf"
bytes_file="$folder/terminal-bytes"
printf 1990 >"$folder/YEAR.CFG"
terminal_type=screen
for terminfo in /usr/share/terminfo /lib/terminfo /etc/terminfo; do
  [[ -e "$terminfo/t/tmux-256color" ]] && terminal_type=tmux-256color
done
printf 'set -g default-terminal %s\nset -g status off\nset -s escape-time 0\n' \
  "$terminal_type" >"$config"

tmux_() { tmux -L "$socket" -f "$config" "$@"; }
socket_path=""
finish() {
  tmux_ kill-server 2>/dev/null || true
  [[ -n "$socket_path" ]] && rm -f "$socket_path"
  [[ -n "${BENCH_KEEP:-}" ]] && cp "$bytes_file" "$BENCH_KEEP" 2>/dev/null; rm -rf "$folder"
}
trap finish EXIT

tmux_ new-session -d -s bench -x 80 -y 25 -c "$folder" "exec $(printf %q "$program")"
pane=bench:0.0
socket_path=$(tmux_ display-message -p '#{socket_path}')

wait_for_row() {  # row text: waits up to 5 s until the pane's row holds the text
  local row=$1 text=$2
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t "$pane" -S $((row - 1)) -E $((row - 1)) | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  echo "bench_menu: the program did not show \"$text\" on row $row" >&2
  tmux_ capture-pane -p -t "$pane" >&2
  exit 1
}

wait_for_row 13 "Hello Ann Putter"
tmux_ send-keys -t "$pane" x
wait_for_row 1 "(E)nter"

pid=$(tmux_ display-message -p -t "$pane" '#{pane_pid}')
[[ "$(cat "/proc/$pid/comm")" == zelkoprg* ]] || { echo "bench_menu: no zelkoprg process" >&2; exit 1; }

marquee="Welcome to Zelko Golf !  Press E,V,P,S,D, or Q to Quit !  Welcome to Zelko Golf !  Press E,V,P,S,D, or Q to Quit !"
# The marquee position (0-56) of the window on row 16, or nothing between the wipe and
# the next window.
marquee_position() {
  local window prefix
  window=$(tmux_ capture-pane -p -N -t "$pane" -S 15 -E 15 | cut -c30-49)
  [[ ${#window} -eq 20 && "$marquee" == *"$window"* ]] || return 0
  prefix=${marquee%%"$window"*}
  echo "${#prefix}"
}

cpu_ticks() {  # utime + stime; the fields after the command name, which may hold blanks
  local stat
  stat=$(cat "/proc/$pid/stat")
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

ticks_per_second=$(getconf CLK_TCK)
: >"$bytes_file"
tmux_ pipe-pane -t "$pane" "cat >> $(printf %q "$bytes_file")"
start_ticks=$(cpu_ticks)
start_time=$(date +%s.%N)
end_time=$(awk -v s="$start_time" -v d="$seconds" 'BEGIN { printf "%.3f", s + d }')

steps=0
last=""
while awk -v now="$(date +%s.%N)" -v end="$end_time" 'BEGIN { exit !(now < end) }'; do
  position=$(marquee_position)
  if [[ -n "$position" ]]; then
    [[ -n "$last" ]] && steps=$((steps + (position - last + 57) % 57))
    last=$position
  fi
  sleep 0.04
done

stop_time=$(date +%s.%N)
stop_ticks=$(cpu_ticks)
tmux_ pipe-pane -t "$pane"
sleep 0.2  # let cat write out what it still holds
bytes=$(stat -c %s "$bytes_file")

awk -v t0="$start_time" -v t1="$stop_time" -v c0="$start_ticks" -v c1="$stop_ticks" \
  -v hz="$ticks_per_second" -v steps="$steps" -v bytes="$bytes" 'BEGIN {
    elapsed = t1 - t0
    printf "zelkoprg at the main menu, 80 x 25, measured for %.1f s\n", elapsed
    printf "CPU time: %.2f %% of one core (target under 2 %%)\n", 100 * (c1 - c0) / hz / elapsed
    printf "marquee steps per second: %.2f (%d steps)\n", steps / elapsed, steps
    if (steps > 0)
      printf "bytes sent to the terminal per marquee step: %.1f (%d bytes; target under 120)\n", bytes / steps, bytes
    else
      print "bytes sent to the terminal per marquee step: no steps seen"
  }'
