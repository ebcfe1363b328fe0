#!/bin/bash
# Drawing on the main screen: pen strokes with both buttons, the palette,
# swapping and quick colours, the window drag and typed sizes, scrolling.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

# Preview pixel of buffer cell (x, y) of a dump, for a list of cells.
cells() {
    local d=$1 xy=()
    shift
    while [ $# -gt 0 ]; do xy+=($((236 + $1)) $((2 + $2))); shift 2; done
    px "$d" "${xy[@]}"
}

run <<END
$START
drag 10 10 60 10
wait 100
click 27 138 right
drag 10 30 60 30 right
wait 100
dump pen.dump
click 15 146
dump pick.dump
click 58 180
dump swap.dump
click 164 110
dump quick.dump
click 20 60 both
dump both.dump
$QUIT
END
check "status" "$status" 0
# the pen paints at every poll while the button is held; the position that
# comes with the release is not painted
check "left stroke in col" "$(cells pen.dump 4 4 16 4 28 4 3 4 29 4)" "1 1 1 0 0"
check "right stroke in col2" "$(cells pen.dump 4 14 28 14 29 14)" "40 40 0"
check "grid cell" "$(px pen.dump 10 10 11 11 10 30)" "1 1 40"
check "palette pick" "$(px pick.dump 20 188 100 188)" "100 40"
check "swap" "$(px swap.dump 20 188 100 188)" "40 100"
check "quick colour 2" "$(px quick.dump 20 188)" "2"
check "both buttons paint with the last press's colour" "$(cells both.dump 9 29)" "2"

# The window: corner 2 dragged, then typed sizes (0 gives 1, 99 gives 64).
run <<END
$START
drag 299 65 255 45
wait 100
dump drag.dump
click 295 89
key delete
key delete
type 0
key enter
wait 100
dump width.dump
click 295 97
type 99
key enter
wait 100
dump height.dump
$QUIT
END
check "status" "$status" 0
check "frame after the drag" "$(px drag.dump 255 10 256 10 236 44 236 45 236 46)" "253 0 253 253 0"
check "grid after the drag: 20 x 44 at mag 2" "$(px drag.dump 42 20 43 20 20 90 20 91)" "1 0 1 0"
check "width 0 gives 1" "$(px width.dump 4 20 5 20)" "1 0"
check "height 99 gives 64" "$(px height.dump 2 130 2 131 4 130)" "1 254 1"

# Scrolling: 64 clicks on the left arrow bring the buffer back; a held
# right button keeps scrolling.
clicks=$(for i in $(seq 64); do echo "click 305 30"; done)
run <<END
$START
click 10 10
click 15 146
drag 30 100 100 60
wait 100
dump before.dump
$clicks
dump after.dump
click 305 30
dump once.dump
move 313 30
down right
wait 300
up
wait 100
dump held.dump
$QUIT
END
check "status" "$status" 0
cmp -s <(head -c 64000 before.dump) <(head -c 64000 after.dump)
check "64 scrolls left: the same screen" "$?" 0
check "one click scrolls one cell" "$(cells before.dump 4 4) $(cells once.dump 3 4 4 4)" "1 1 0"
check "a held right button scrolls on" "$(cells held.dump 3 4 4 4)" "0 0"
finish
