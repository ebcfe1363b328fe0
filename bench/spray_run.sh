#!/bin/bash
# Sprayed spots a second at delay 0: the editor with a counting rand()
# (bench/spray/count.c) holds the spray in the middle of the grid for a
# while, in its window under Xvfb (SECONDS of real time) and on the script
# backend (60 s of virtual time, where each poll takes a virtual
# millisecond; the real time of those spots is what counts there).
#   bash bench/spray_run.sh [BUILD_DIR] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
B=$(cd "${1:-build}" && pwd)
secs=${2:-5}
. "$root/tests/scripts/qsprwin.inc"
qspr_scratch

# the script backend
cat > spray.txt <<END
wait 5000
click 200 32
move 66 66
down
wait 60000
up
wait 100
click 199 92
wait 300
click 100 104
wait 3000
END
"$B/bench/qspr-spraycount-script" spray.txt > /dev/null 2> err.txt || true
echo "script backend, 60 s virtual: $(grep '^spray:' err.txt)"

# the window
start_qspr "$B/bench/qspr-spraycount" || exit 1
wait_main || { echo "no main screen"; exit 1; }
at 200 32; xdotool click 1
at 66 66
xdotool mousedown 1; sleep "$secs"; xdotool mouseup 1
quit_qspr
echo "window under Xvfb, $secs s held: $(grep '^spray:' err.txt)"
