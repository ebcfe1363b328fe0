#!/bin/bash
# Idle cost of the editor in its window: under Xvfb, start qspr, wait for the
# main screen, leave the pointer over the grid, then read the process's CPU
# time from /proc over SECONDS (default 10).  Prints the share of one core.
#   bash bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
secs=${2:-10}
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
xdotool mousemove --window "$win" 200 200
sleep 1
hz=$(getconf CLK_TCK)
t0=$(awk '{print $14 + $15}' "/proc/$qpid/stat")
sleep "$secs"
t1=$(awk '{print $14 + $15}' "/proc/$qpid/stat")
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$secs" \
    'BEGIN { printf "idle CPU: %d ticks of 1/%d s in %d s = %.2f %% of one core\n", d, hz, s, 100 * d / hz / s }'
