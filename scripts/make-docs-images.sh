#!/bin/bash
# Makes the pictures of the documentation from the data files of a build:
#   docs/icons.png        every icon of the icon bank, magnified and numbered
#   docs/main-screen.png  the editor's main screen with a sprite drawn on it
#
#   bash scripts/make-docs-images.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j2 --target data mkres qspr-script
mkres="$PWD/$build/tools/mkres"

"$mkres" sheet "$build/run/sprite2.bin" "$build/run/default.pal" docs/icons.png

# The editor runs headless in a copy of its folder, with the default
# settings so that it skips the first-run setup.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/run/* "$work"/
printf '\0\0\1\0\1\0' > "$work/razozav.cfg"
# A face painted with the pen, row by row: cell (x, y) of the grid is the
# pixel (2x + 2, 2y + 2) at the start-up magnification.  Every stroke is
# followed by a pause, as a hand would make one, so that the pen sees the
# release before the next press.
{
    echo "wait 7000"
    echo "click 45 134"                     # yellow
    for dy in $(seq -18 18); do
        w=$(awk -v d="$dy" 'BEGIN { printf "%d", sqrt(18.5 * 18.5 - d * d) }')
        echo "drag $((2 * (32 - w) + 3)) $((2 * (32 + dy) + 3)) $((2 * (32 + w) + 3)) $((2 * (32 + dy) + 3))"
    done
    echo "click 3 134"                      # black
    for y in 24 25 26 27 28; do
        echo "drag 51 $((2 * y + 3)) 57 $((2 * y + 3))"
        echo "drag 77 $((2 * y + 3)) 83 $((2 * y + 3))"
    done
    echo "drag 47 79 51 83"
    echo "drag 51 83 57 87"
    echo "drag 57 87 77 87"
    echo "drag 77 87 83 83"
    echo "drag 83 83 87 79"
    echo "click 171 124"                    # Put into slot 0
    echo "click 310 124"                    # on to slot 1
    echo "move 160 160"
    echo "wait 200"
    echo "dump screen.dump"
} | sed '/^drag/a wait 50' > "$work/shot.scr"
(cd "$work" && "$OLDPWD/$build/qspr-script" shot.scr > /dev/null) || [ $? -eq 124 ]
"$mkres" shot "$work/screen.dump" docs/main-screen.png 2
echo "made docs/icons.png and docs/main-screen.png"
