#!/bin/bash
# Grabs from the picture (bank 1): a box into the work buffer that stays on
# the screen, a box into the current slot, putting the work image back
# before any grab, and the grid grab into consecutive slots.
. "$QMX_SOURCE/tests/editor/scripts.sh"
. "$QMX_SOURCE/tests/scripts/pictures.inc"

BANK1='click 214 92
wait 100'
SAVEBANK="click 214 92
wait 100
click 185 92"
scratch
testpicture

# Into the work buffer, anchored at (300, 190): at most to (319, 199), a
# 20 x 10 sprite (cell size 6: the grid's frame ends at x 122, y 62).
# Into slot 0: a 100 x 50 box of any size.
run <<END
$START
$LOADPIC
$BANK1
click 200 12
wait 100
click 300 190
move 330 230
wait 100
click 330 230
wait 300
dump work.dump
click 200 32
wait 100
click 10 20
move 109 69
wait 100
click 109 69
wait 300
$SAVEBANK
$(file S.SPR)
$QUIT
END
check "status" "$status" 0
check "20 x 10 from (300, 190)" "$(px work.dump 237 3 254 10 256 3 237 12)" "$(pic 301 191) $(pic 318 198) 0 0"
check "the grid of a 20 x 10 window" "$(px work.dump 122 30 30 62 123 30 30 63)" "1 1 0 0"
check "100 x 50 into the slot" "$(bank S.SPR)" "last 0;0 100x50 $(pic 10 20)"

# Put back before any grab: the work image, colour 0 left out, at (0, 0).
run <<END
$START
$LOADPIC
click 27 138
click 140 12
click 10 10
$BANK1
click 215 32
wait 300
$BANK1
click 200 72
wait 300
click 60 27
wait 300
click 60 12
$(file B.BLK)
click 60 100
wait 300
$QUIT
END
check "status" "$status" 0
check "put back at (0, 0)" "$(od -An -tu1 -j $((4 + 4 * 320 + 3)) -N 3 B.BLK | tr -s ' ' | sed 's/^ //')" "$(pic 3 4) 40 $(pic 5 4)"

# The grid grab with its first values from slot 10: slots 10 to 249 with
# 16 x 16 cells row by row.  With horizontal spacing 2 from slot 0 the
# cells in columns 18 and 19 do not fit: slots 18 and 19 stay empty and the
# next row starts at slot 20.
GRID='click 170 32
wait 300'
GRAB='click 160 162
wait 300'
EXIT='click 245 162
wait 300'
run <<END
$START
$LOADPIC
click 295 105
key Delete
type 10
key Enter
wait 100
$BANK1
$GRID
$GRAB
$EXIT
$SAVEBANK
$(file G.SPR)
$QUIT
END
check "status" "$status" 0
bank G.SPR | tr ';' '\n' > grid.txt
check "slots 10 to 249, 16 x 16" "$(grep -c ' 16x16 ' grid.txt) $(sed -n 2p grid.txt) $(tail -1 grid.txt)" "240 10 16x16 0 249 16x16 $(pic 304 176)"
check "row by row" "$(grep -E '^(11|30) ' grid.txt | paste -sd' ')" "11 16x16 $(pic 16 0) 30 16x16 $(pic 0 16)"

run <<END
$START
$LOADPIC
$BANK1
$GRID
click 216 92
key Delete
type 2
key Enter
wait 100
$GRAB
$EXIT
$SAVEBANK
$(file H.SPR)
$QUIT
END
check "status" "$status" 0
bank H.SPR | tr ';' '\n' > spaced.txt
check "spacing 2: columns 18 and 19 skipped" "$(grep -cE '^(18|19|38|39) ' spaced.txt) $(grep -E '^(17|20) ' spaced.txt | paste -sd' ')" \
    "0 17 16x16 $(pic 289 0) 20 16x16 $(pic 0 16)"
finish
