#!/bin/bash
# The shape tools from the main screen: lines, boxes, circles and ellipses
# dragged every way take the same cells, a band dragged out and back leaves
# no trace, polygons, fill inside the window, colour replace, the spray and
# its options dialog.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

# Screen position of the middle of grid cell N at cell size 2.
c() { echo $((2 * $1 + 3)); }
ERASE='click 140 72
wait 50'

# Each shape dragged from one corner to the other and back (and, for the
# boxes, along the other diagonal; for the round shapes, from the centre
# into each quarter): the same preview every time.
shapes=(
    "line 155 12 5 8 30 20 | 30 20 5 8"
    "box 170 12 5 8 30 20 | 30 20 5 8 | 30 8 5 20 | 5 20 30 8"
    "filled-box 185 12 5 8 30 20 | 30 20 5 8 | 30 8 5 20 | 5 20 30 8"
    "circle 200 12 30 30 36 34 | 30 30 24 34 | 30 30 36 26 | 30 30 24 26"
    "filled-circle 215 12 30 30 36 34 | 30 30 24 26"
    "ellipse 140 32 30 30 36 34 | 30 30 24 34 | 30 30 36 26 | 30 30 24 26"
    "filled-ellipse 155 32 30 30 36 34 | 30 30 24 26"
)
for s in "${shapes[@]}"; do
    read -r name bx by rest <<< "${s%%|*}"
    drags=("$rest")
    IFS='|' read -r -a more <<< "${s#*|}"
    [ "$s" != "${s#*|}" ] && drags+=("${more[@]}")
    run < <(
        echo "$START"
        echo "click $bx $by"
        i=0
        for d in "${drags[@]}"; do
            read -r x1 y1 x2 y2 <<< "$d"
            echo "drag $(c "$x1") $(c "$y1") $(c "$x2") $(c "$y2")"
            echo "wait 50"
            echo "dump $name$i.dump"
            echo "$ERASE"
            i=$((i + 1))
        done
        echo "$QUIT"
    )
    check "$name: status" "$status" 0
    check "$name: something drawn" "$([ "$(count "${name}0.dump" 236 2 299 65 1)" -gt 3 ] && echo yes)" yes
    for ((j = 1; j < ${#drags[@]}; j++)); do
        check "$name: drag $j takes the cells of drag 0" "$(preview "$name$j.dump")" "$(preview "${name}0.dump")"
    done
done

# A band dragged out and back to its anchor leaves only the anchor's cell:
# the screen is as after a click there.
run <<END
$START
click 170 12
move $(c 10) $(c 10)
down
wait 30
move $(c 40) $(c 35)
wait 30
move $(c 20) $(c 50)
wait 30
move $(c 10) $(c 10)
wait 30
up
wait 50
dump band.dump
$ERASE
click $(c 10) $(c 10)
click 170 12
dump click.dump
$QUIT
END
check "band: status" "$status" 0
cmp -s <(head -c 64000 band.dump) <(head -c 64000 click.dump)
check "band out and back: the screen of a click" $? 0
check "band: one cell" "$(count band.dump 236 2 299 65 1)" 1

# Fill in a 20 x 20 window fills the window only; colour replace turns the
# col2 cells of its box into col and nothing else.
run <<END
$START
$(field 295 89 20)
$(field 295 97 20)
click 215 32
click 60 60
wait 50
dump fill.dump
$ERASE
$(field 295 89 64)
$(field 295 97 64)
click 140 12
drag 10 20 120 20
click 11 135 right
move 160 160
wait 60
drag 10 40 120 40 right
click 17 135
move 160 160
wait 60
click 6 135 right
move 160 160
wait 60
click 140 52
drag 30 10 60 60
wait 50
dump replace.dump
$QUIT
END
check "fill/replace: status" "$status" 0
check "fill: the window's inside" "$(count fill.dump 237 3 254 20 1)" 324
check "fill: nothing beyond the window" "$(count fill.dump 256 2 299 65 1) $(count fill.dump 236 22 299 65 1)" "0 0"
# the strokes are rows 9 (colour 1) and 19 (colour 3) of the buffer; the
# box covers columns 14 to 29
check "replace: col2 cells in the box became col" "$(count replace.dump 250 11 265 11 5)" 16
check "replace: outside the box they stay" "$(px replace.dump 249 11 266 11)" "1 1"
check "replace: other colours stay" "$(count replace.dump 250 21 265 21 3)" 16

# Polygons: an outline of three clicks left open, ended with the right
# button; a filled triangle.
run <<END
$START
click 170 32
click $(c 5) $(c 5)
click $(c 25) $(c 5)
click $(c 25) $(c 25)
click $(c 40) $(c 40) right
wait 50
dump outline.dump
$ERASE
click 185 32
click $(c 5) $(c 5)
click $(c 25) $(c 5)
click $(c 5) $(c 25) right
wait 50
dump filled.dump
$ERASE
click $(c 5) $(c 5)
click $(c 25) $(c 5)
click $(c 5) $(c 25)
click $(c 45) $(c 45) right
wait 50
dump filled2.dump
$QUIT
END
check "polygon: status" "$status" 0
check "outline: two segments" "$(count outline.dump 236 2 299 65 1)" 41
check "outline: left open" "$(px outline.dump 251 17)" 0
check "filled: the first two vertices, then the right button: a line" "$(count filled.dump 236 2 299 65 1)" 21
check "filled: the triangle" "$(px filled2.dump 246 12 242 22 256 22)" "1 1 0"

# The spray at delay 0 paints around the pointer; its options dialog
# restores the screen on OK, and held buttons stop at the limits.
run <<END
$START
click 200 32
move 66 66
down
wait 500
up
wait 50
dump spray.dump
dump before.dump
click 200 32 right
wait 300
move 180 100
down right
wait 5000
dump size1.dump
wait 1000
dump size2.dump
up
move 140 128
down right
wait 2000
up
click 160 148
wait 100
dump after.dump
$QUIT
END
check "spray: status" "$status" 0
check "spray: spots around the pointer" "$([ "$(count spray.dump 265 31 270 36 1)" -gt 20 ] && echo yes)" yes
check "spray: nothing farther" "$(count spray.dump 236 2 299 65 1)" "$(count spray.dump 265 31 270 36 1)"
check "options: the size stops at its limit" "$(rect size1.dump 136 95 184 105)" "$(rect size2.dump 136 95 184 105)"
check "options: OK restores the screen" "$(rect after.dump 0 0 319 199)" "$(rect before.dump 0 0 319 199)"
finish
