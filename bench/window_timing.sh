#!/bin/bash
# The editor's timing in its window, under Xvfb: an animation played with
# pauses of 5 to 100 ms (each frame's time on screen against its pause) and
# a macro replayed (its real duration).
#   bash bench/window_timing.sh [BUILD_DIR] [SECONDS] [RECORDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
cleanup() { kill "${xpid:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
cd "$work"
. "$root/tests/scripts/xvfb.inc"
start_xvfb || exit 1
SDL_AUDIODRIVER=dummy "$B/bench/window_timing" "${2:-10}" "${3:-400}"
