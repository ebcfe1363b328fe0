#!/bin/bash
# Makes the pictures of the documentation from the data files of a build:
#   docs/icons.png        every icon of the icon bank, magnified and numbered
#   docs/main-screen.png  the editor's main screen with a sprite drawn on it
#   docs/palette-editor.png, docs/picture-menu.png, docs/grid-view.png,
#   docs/text-tool.png    the palette editor, the PIC menu with the title
#                         picture loaded, the grid grab's View, typing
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

# The picture features on the title picture qspr.pcx: loaded into the
# picture buffer with its palette and into slot 0, then the PIC menu, the
# palette editor on colour 150, the grid grab's View and a line typed.
cat > "$work/pictures.scr" <<'END'
wait 7000
click 200 72
wait 300
click 60 12
wait 300
click 60 42
wait 300
type qspr.pcx
key enter
wait 500
click 5 5 right
wait 300
click 60 10
wait 300
click 60 100
wait 300
click 200 72
wait 300
click 60 42
wait 300
click 60 42
wait 300
type qspr.pcx
key enter
wait 500
click 60 100
wait 300
click 200 72
move 160 160
wait 300
dump menu.dump
click 60 100
wait 300
click 51 152
click 108 150
wait 300
move 250 160
wait 100
dump palette.dump
click 60 117
wait 300
click 214 92
click 170 32
wait 300
click 75 162
wait 300
dump grid.dump
click 10 10
wait 300
click 245 162
wait 300
click 214 92
click 185 72
wait 300
click 150 125
wait 300
click 24 118
type Sprites from the picture
wait 200
dump text.dump
END
(cd "$work" && "$OLDPWD/$build/qspr-script" pictures.scr > /dev/null) || [ $? -eq 124 ]
"$mkres" shot "$work/menu.dump" docs/picture-menu.png 2
"$mkres" shot "$work/palette.dump" docs/palette-editor.png 2
"$mkres" shot "$work/grid.dump" docs/grid-view.png 2
"$mkres" shot "$work/text.dump" docs/text-tool.png 2
echo "made docs/picture-menu.png, docs/palette-editor.png, docs/grid-view.png and docs/text-tool.png"
