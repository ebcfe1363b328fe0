#!/bin/bash
# Makes the pictures of the drawing and editing tools in docs/tools/: the
# top of the main screen (grid, tool panel, preview) after each tool has
# been used once, drawn by the headless editor from a script.
#
#   bash scripts/make-tool-images.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j2 --target data qspr-script
mkdir -p docs/tools
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/run/* "$work"/
printf '\0\0\1\0\1\0' > "$work/razozav.cfg"

# a picture in three colours to work on
PICTURE='drag 10 10 100 10
click 13 135
move 160 160
wait 60
drag 20 20 20 100
click 17 135
move 160 160
wait 60
drag 40 90 110 50
click 6 135
move 160 160
wait 60'
BANK='click 215 92'
# Name, then the script lines after the start (each ends with the picture
# taken).
shots=(
"line|click 155 12
drag 10 10 120 80"
"box|click 170 12
drag 20 20 110 90"
"filled-box|click 185 12
drag 20 20 110 90"
"circle|click 200 12
drag 66 66 110 66"
"filled-circle|click 215 12
drag 66 66 110 66"
"ellipse|click 140 32
drag 66 66 120 96"
"filled-ellipse|click 155 32
drag 66 66 120 96"
"polygon|click 170 32
click 20 20
click 110 30
click 90 110
click 30 90
click 60 60 right"
"filled-polygon|click 185 32
click 20 20
click 110 30
click 90 110
click 30 90
click 60 60 right"
"spray|click 200 32 right
wait 300
move 180 100
down right
wait 1500
up
wait 100
click 160 148
wait 100
drag 20 100 110 40"
"spray-options|click 200 32 right
wait 300
click 180 100
click 180 100"
"fill|click 170 12
drag 20 20 110 90
click 23 135
move 160 160
wait 60
click 215 32
click 60 60"
"colour-replace|$PICTURE
click 17 135
move 160 160
wait 60
click 6 135 right
move 160 160
wait 60
click 140 52
drag 5 5 70 125"
"cut-and-paste|$PICTURE
click 170 52
drag 5 5 60 60
click 185 52
drag 100 100 126 126"
"mirror|$PICTURE
click 200 52"
"quarter-turn|$PICTURE
$BANK
click 140 12"
"trim-question|click 171 124
$BANK
click 200 52
wait 300
click 100 104
wait 300"
"rotate-menu|$PICTURE
$BANK
click 155 12
wait 300"
"one-frame|$PICTURE
$BANK
click 155 12
click 160 55
move 49 5
down right
wait 400
up
wait 100"
"multiple-frames|$PICTURE
$BANK
click 155 12
click 160 145
wait 300
click 310 124
click 310 124"
)
for s in "${shots[@]}"; do
    name=${s%%|*}
    {
        echo "wait 5000"
        echo "${s#*|}" | sed '/^drag/a wait 50'
        echo "move 319 131"
        echo "wait 100"
        echo "dump shot.dump"
    } > "$work/shot.scr"
    (cd "$work" && "$root/$build/qspr-script" shot.scr > /dev/null 2>&1) || [ $? -eq 124 ]
    python3 tests/editor/screen.py png "$work/shot.dump" "$work/shot.png"
    case $name in
    rotate-menu | one-frame | spray-options | trim-question | multiple-frames) convert "$work/shot.png" "docs/tools/$name.png" ;;
    *) convert "$work/shot.png" -crop 320x132+0+0 +repage "docs/tools/$name.png" ;;
    esac
done
echo "made $(ls docs/tools | wc -l) pictures in docs/tools"
