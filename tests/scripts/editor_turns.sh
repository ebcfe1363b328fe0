#!/bin/bash
# Quarter turns, mirrors, trim and shrink from the main screen: four turns
# or two mirrors give the screen back, trim and shrink of a 20 x 10 sprite
# with one pixel, the empty-sprite question, and free rotation: One Frame
# at 90 degrees and Multiple Frames over slots 1 to 10.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

OK='wait 300
click 100 104
wait 300'
CANCEL='wait 300
click 200 104
wait 300'
BANK='click 215 92
wait 50'
# an asymmetric picture: strokes in three colours
PICTURE='drag 10 10 100 10
click 13 135
move 160 160
wait 60
drag 20 20 20 100
click 17 135
move 160 160
wait 60
drag 40 90 110 50'

# Four quarter turns; two mirrors of each kind.
run <<END
$START
$PICTURE
$BANK
dump before.dump
click 140 12
dump turned.dump
click 140 12
click 140 12
click 140 12
dump turned4.dump
$BANK
dump bank0.dump
click 200 52
dump mirrored.dump
click 200 52
click 215 52
click 215 52
dump mirrored2.dump
$QUIT
END
check "turns: status" "$status" 0
check "a turn changes the picture" "$([ "$(preview turned.dump)" != "$(preview before.dump)" ] && echo yes)" yes
check "four turns give the screen back" "$(rect turned4.dump 0 0 319 199)" "$(rect before.dump 0 0 319 199)"
check "a mirror changes the picture" "$([ "$(preview mirrored.dump)" != "$(preview bank0.dump)" ] && echo yes)" yes
check "two mirrors of each kind give the screen back" "$(rect mirrored2.dump 0 0 319 199)" "$(rect bank0.dump 0 0 319 199)"

# Trim and shrink of a 20 x 10 sprite whose one pixel is at (4, 2), in
# slots 0 and 1; an empty 20 x 10 sprite in slots 12 and 13, offered for
# deletion: kept on CANCEL, emptied on OK.
SPRITE="$(field 295 89 20)
$(field 295 97 10)
click 29 17"
slot() { printf 'click 295 105\nkey delete\nkey delete\nkey delete\nkey delete\ntype %s\nkey enter\nwait 50\n' "$1"; }
run <<END
$START
$SPRITE
click 171 124
$(slot 1)
click 171 124
click 140 72
$(slot 12)
click 171 124
$(slot 13)
click 171 124
$BANK
$(slot 0)
click 200 52
$OK
$(slot 1)
click 185 52
$OK
$(slot 12)
click 200 52
$OK
$CANCEL
$(slot 13)
click 185 52
$OK
$OK
$BANK
$(save_as T.SPR)
$QUIT
END
check "trim: status" "$status" 0
check "trim 5x3, shrink 16x8, empty kept on CANCEL, emptied on OK" "$(bank T.SPR)" "last 12;0 5x3 0;1 16x8 1;12 20x10 0"

# One Frame at 90 degrees moves every pixel as three quarter turns do;
# Multiple Frames store ten frames of one size in slots 1 to 10.
run <<END
$START
$PICTURE
dump picture.dump
$BANK
click 155 12
wait 100
click 160 55
wait 100
move 27 5
down
wait 2
up
wait 100
click 77 5
wait 100
click 155 12
wait 100
click 160 145
wait 100
$BANK
$(save_as R.SPR)
$QUIT
END
check "rotation: status" "$status" 0
frames=$(bank R.SPR | tr ';' '\n' | awk '$1 >= 1 && $1 <= 10 {print $2}')
check "ten frames of one size" "$(echo "$frames" | wc -l) $(echo "$frames" | sort -u | wc -l)" "10 1"
check "One Frame at 90 degrees" "$(python3 - picture.dump R.SPR <<'PY'
import struct, sys
vram = open(sys.argv[1], "rb").read()[:64000]
img = [[vram[(2 + y) * 320 + 236 + x] for y in range(64)] for x in range(64)]  # img[x][y]
img = [[0 if c == 253 else c for c in col] for col in img]  # the window's frame is not the picture
xs = [x for x in range(64) if any(img[x])]
ys = [y for y in range(64) if any(img[x][y] for x in range(64))]
x0, y0 = 31 - (xs[-1] - xs[0]) // 2, 31 - (ys[-1] - ys[0]) // 2  # centred as the command does
cen = [[0] * 64 for _ in range(64)]
for x in xs:
    for y in ys:
        cen[x - xs[0] + x0][y - ys[0] + y0] = img[x][y]
data = open(sys.argv[2], "rb").read()
at = 785 + 2
w, h = struct.unpack_from("<HH", data, at)
block = data[at + 4:at + 4 + w * h]
bad = 0
for x in range(64):
    for y in range(64):
        c = cen[y][63 - x]  # a quarter turn clockwise: three anticlockwise
        X, Y = x + 2, y + 2
        if c and not (0 <= X < 64 and 0 <= Y < 64 and block[Y * 64 + X] == c):
            bad += 1
print("%dx%d, %d pixels misplaced" % (w, h, bad))
PY
)" "64x64, 0 pixels misplaced"
finish
