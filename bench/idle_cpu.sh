#!/bin/bash
# Idle cost of the editor in its window: under Xvfb, start qspr, wait for the
# main screen, leave the pointer over the grid, then read the process's CPU
# time from /proc over SECONDS (default 10).  Prints the share of one core.
#   bash bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
secs=${2:-10}
. "$root/tests/scripts/qsprwin.inc"
bench_main
at 60 60
sleep 1
t0=$(cputicks)
sleep "$secs"
t1=$(cputicks)
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$secs" \
    'BEGIN { printf "idle CPU: %d ticks of 1/%d s in %d s = %.2f %% of one core\n", d, hz, s, 100 * d / hz / s }'
