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
work=$(mktemp -d)
cleanup() { kill "${qpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
cp "$B"/run/* "$work"/ && cd "$work"
printf '\0\0\1\0\1\0' > razozav.cfg
. "$root/tests/scripts/xvfb.inc"
start_xvfb || exit 1
SDL_AUDIODRIVER=dummy "$B/qspr" > /dev/null 2>&1 & qpid=$!
win=$(timeout 10 xdotool search --sync --name "QMX Sprite Editor" | head -1)
sleep 6 # title, fades and the reveal
eval "$(xdotool getwindowgeometry --shell "$win")" # WIDTH, HEIGHT
# Screen pixel (x, y) of the editor in window coordinates.
at() { echo $(($1 * WIDTH / 320 + WIDTH / 640)) $(($2 * HEIGHT / 200 + HEIGHT / 400)); }
click() { xdotool mousemove --window "$win" $(at "$1" "$2") click "${3:-1}"; sleep 0.5; }
hz=$(getconf CLK_TCK)
measure() {
    sleep 1
    local t0 t1
    t0=$(awk '{print $14 + $15}' "/proc/$qpid/stat")
    sleep "$secs"
    t1=$(awk '{print $14 + $15}' "/proc/$qpid/stat")
    awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$secs" -v what="$1" \
        'BEGIN { printf "%-28s %3d ticks of 1/%d s in %d s = %5.2f %% of one core\n", what, d, hz, s, 100 * d / hz / s }'
}
measure "main screen"
click 108 150
measure "palette editor"
xdotool mousemove --window "$win" $(at 104 20) mousedown 3
measure "slider arrow held (repeat)"
xdotool mouseup 3
click 60 117
click 214 92
click 200 12
measure "grab: waiting for a corner"
click 50 50
xdotool mousemove --window "$win" $(at 90 80)
measure "grab: the blinking box"
click 90 80 3
click 90 80 3
click 214 92
click 200 72
measure "picture menu"
click 60 100
click 185 72
measure "text menu"
