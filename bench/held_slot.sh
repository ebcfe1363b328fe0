#!/bin/bash
# A held next-slot button in the window: under Xvfb, hold the right button
# on the next-slot arrow from slot 0 until the strip shows slot 2000 (its
# right box crossed out), and report how long the crossing took and the
# editor's CPU share meanwhile; then the CPU share of SECONDS more of holding
# at the last slot, where every step is refused.
#   bash bench/held_slot.sh [BUILD_DIR] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
secs=${2:-5}
. "$root/tests/scripts/qsprwin.inc"
bench_main
now() { date +%s.%N; }
at 310 123
xdotool mousedown 3
t0=$(now); c0=$(cputicks)
for _ in $(seq 1200); do # at most 10 minutes; a look every half second
    sleep 0.5
    shot held.png
    [ "$(rgb held.png 252 133)" = "255,255,255" ] && break
done
t1=$(now); c1=$(cputicks)
sleep "$secs"
c2=$(cputicks)
xdotool mouseup 3
awk -v t="$(echo "$t1 - $t0" | bc)" -v c=$((c1 - c0)) -v d=$((c2 - c1)) -v hz="$hz" -v s="$secs" 'BEGIN {
    printf "crossing the bank (slots 0 to 2000): %.1f s, %.0f slots a second, CPU %.0f %% of one core\n", t, 2000 / t, 100 * c / hz / t
    printf "held at the last slot: CPU %.1f %% of one core over %d s\n", 100 * d / hz / s, s }'
quit_qspr
