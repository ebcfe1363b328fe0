#!/bin/bash
# Makes the pictures of the sequencer, the help and the cursor designer
# from the data files of a build:
#   docs/sequencer.png        the animation sequencer after playing
#   docs/help-page.png        a page of the online help
#   docs/help-index.png       the first page of the help index
#   docs/cursor-designer.png  the cursor designer trying a designed cursor
#                             (in the window under Xvfb, the cursor drawn)
#
#   bash scripts/make-feature-images.sh [BUILD_DIR]  (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j2 --target data mkres qspr-script qspr
B=$(cd "$build" && pwd)
mkres="$B/tools/mkres"

work=$(mktemp -d)
cleanup() { kill "${qpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
cp "$B"/run/* "$work"/
cd "$work"
printf '\0\0\1\0\1\0' > razozav.cfg
bank() { python3 "$root/tests/editor/screen.py" makebank "$@"; }
# a ball going round in eight frames; a cross and its outline for a cursor
bank BALLS.SPR default.pal 0=ball:0 1=ball:1 2=ball:2 3=ball:3 4=ball:4 5=ball:5 6=ball:6 7=ball:7
bank CROSS.SPR default.pal 0=cross 1=crossout
{
    printf -- '-1 0\r\n'
    for k in 0 1 2 3 4 5 6 7; do printf '%d 40\r\n' "$k"; done
    for _ in $(seq 72); do printf -- '-1 0\r\n'; done
} > BALLS.ANI

# The sequencer, the help page of its button and the help index, headless.
cat > shots.scr <<END
wait 6000
click 170 92
wait 500
type BALLS.SPR
key enter
wait 500
click 215 92
click 140 52
wait 300
type BALLS.ANI
key enter
wait 300
click 170 52
wait 200
move 50 117
down
wait 130
up
wait 200
move 60 90
dump sequencer.dump
click 115 117
wait 200
click 310 73
click 170 52
wait 200
dump helppage.dump
key space
wait 200
click 310 73
click 310 73
wait 200
dump helpindex.dump
END
"$B/qspr-script" shots.scr > /dev/null || [ $? -eq 124 ]
"$mkres" shot sequencer.dump "$root/docs/sequencer.png" 2
"$mkres" shot helppage.dump "$root/docs/help-page.png" 2
"$mkres" shot helpindex.dump "$root/docs/help-index.png" 2

# The cursor designer in the window, with the designed cursor over its
# panel: the window is 960 x 720 (3 x 3.6 pixels a screen pixel).
. "$root/tests/scripts/xvfb.inc"
start_xvfb
SDL_AUDIODRIVER=dummy "$B/qspr" > /dev/null 2>&1 & qpid=$!
win=$(timeout 10 xdotool search --sync --name "QMX Sprite Editor" | head -1)
at() { xdotool mousemove --window "$win" $((3 * $1 + 1)) $(((36 * $2 + 18) / 10)); }
press() { at "$1" "$2"; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.5; }
sleep 7
press 170 92
xdotool type --delay 50 CROSS.SPR
xdotool key Return
sleep 1
press 215 92
press 155 32
at 150 95
sleep 1
import -window "$win" full.png
convert full.png -sample 640x400\! "$root/docs/cursor-designer.png"
echo "made docs/sequencer.png, docs/help-page.png, docs/help-index.png and docs/cursor-designer.png"
