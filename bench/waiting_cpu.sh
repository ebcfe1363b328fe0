#!/bin/bash
# The CPU share of the tools' waiting states in the window, under Xvfb: the
# spray options dialog, the rotate menu, One Frame and a polygon waiting for
# its next vertex, 5 s each.  Each should idle (well under 1 % of a core).
#   bash bench/waiting_cpu.sh [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
. "$root/tests/scripts/qsprwin.inc"
bench_main
measure() { sleep 1; c0=$(cputicks); sleep 5; c1=$(cputicks); awk -v d=$((c1 - c0)) -v hz=$hz -v n="$1" 'BEGIN { printf "%s: %.1f %% of one core\n", n, 100 * d / hz / 5 }'; }
at 200 32; xdotool click 3; at 160 120; measure "spray options open"
at 160 148; xdotool click 1; sleep 0.5
at 40 40; xdotool click 1; sleep 0.3   # a spot of spray so that the buffer has pixels
at 60 60; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1
at 215 92; xdotool click 1; sleep 0.3
at 155 12; xdotool click 1; at 160 120; measure "rotate menu open"
at 160 55; xdotool click 1; sleep 0.5; at 120 5; measure "One Frame waiting"
at 117 5; xdotool click 1; sleep 0.5
at 215 92; xdotool click 1; sleep 0.3; at 170 32; xdotool click 1; at 60 60; xdotool click 1; at 90 90; measure "polygon waiting for a vertex"
