#!/bin/bash
# CPU cost of the palette and picture commands while they wait for the
# user, in the editor's window under Xvfb: the palette editor, the grab's
# blinking box, the picture menu, the text menu, and the palette editor
# with the right button held on a slider arrow (a repeat, not a wait).
# Each state is held for SECONDS (default 5) and read from /proc.
#   bash bench/picture_cpu.sh [BUILD_DIR] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
secs=${2:-5}
. "$root/tests/scripts/qsprwin.inc"
bench_main
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.5; }
measure() {
    sleep 1
    local t0 t1
    t0=$(cputicks)
    sleep "$secs"
    t1=$(cputicks)
    awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$secs" -v what="$1" \
        'BEGIN { printf "%-28s %3d ticks of 1/%d s in %d s = %5.2f %% of one core\n", what, d, hz, s, 100 * d / hz / s }'
}
measure "main screen"
click 108 150
measure "palette editor"
at 104 20; xdotool mousedown 3
measure "slider arrow held (repeat)"
xdotool mouseup 3
click 60 117
click 214 92
click 200 12
measure "grab: waiting for a corner"
click 50 50
at 90 80
measure "grab: the blinking box"
click 90 80 3
click 90 80 3
click 214 92
click 200 72
measure "picture menu"
click 60 100
click 185 72
measure "text menu"
