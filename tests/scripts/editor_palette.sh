#!/bin/bash
# The palette from the main screen: the palette editor's sliders and their
# repeat, palette files (also a name that is not there), the pick tool, a
# quick colour picked from the screen, and the remap of a whole bank.
. "$QMX_SOURCE/tests/editor/scripts.sh"
. "$QMX_SOURCE/tests/scripts/pictures.inc"

EDITOR='click 108 150
wait 300'
EXIT='click 60 117
wait 300'
# The 768 palette bytes of a dump, in hex.
dachex() { tail -c 768 "$1" | od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# Sliders of colour 1 (white): the arrows and the knob keep 0..63; a held
# right button repeats after 40, 39, 38 ... ms, and again from 40 after a
# release.  One poll of 1 ms lies between two repeats: step n comes at
# 41n - n(n-1)/2 ms (0, 41, 81, 120, ... 365, 396), so a hold of 380 ms
# makes 11 steps where an even 40 ms pause would make 10, and a hold of
# 100 ms makes 3 where a pause that was not reset would make 4.
scratch
run <<END
$START
$EDITOR
click 104 20
dump right63.dump
drag 95 20 0 20
dump dragged0.dump
click 25 20
dump left0.dump
drag 32 20 319 20
dump dragged63.dump
drag 95 30 0 30
move 104 30
down right
wait 100
up
wait 50
dump held100.dump
down right
wait 380
up
wait 50
dump held380.dump
down right
wait 100
up
wait 50
dump again100.dump
$EXIT
$QUIT
END
check "status" "$status" 0
while read -r name want; do
    check "slider: $name" "$(dac $name.dump 1)" "$want"
done <<'T'
right63 63 63 63
dragged0 0 63 63
left0 0 63 63
dragged63 63 63 63
held100 63 3 63
held380 63 14 63
again100 63 17 63
T

# Palette files: Save writes the 768 bytes of the palette; Load takes a
# file in, with the interface greys; a name that is not there, or a
# folder, changes nothing and the editor runs on.
scratch
mkdir DIR.PAL
python3 - <<'PY'
open("IN.PAL", "wb").write(bytes((i * 5) % 64 for i in range(768)))
PY
run <<END
$START
$EDITOR
click 100 67
$(file OUT.PAL)
dump saved.dump
click 85 67
$(file NONE.PAL)
wait 2500
dump none.dump
click 85 67
$(file DIR.PAL)
wait 2500
dump dir.dump
click 85 67
$(file IN.PAL)
dump loaded.dump
$EXIT
$QUIT
END
check "status" "$status" 0
check "saved: the palette's 768 bytes" "$(hex OUT.PAL)" "$(dachex saved.dump)"
check "a missing name changes nothing" "$(dachex none.dump)" "$(dachex saved.dump)"
check "a folder changes nothing" "$(dachex dir.dump)" "$(dachex saved.dump)"
check "loaded" "$(dac loaded.dump 2) $(dac loaded.dump 100)" "30 35 40 28 33 38"
check "loaded, with the interface greys" "$(dac loaded.dump 253) $(dac loaded.dump 255)" "60 60 60 30 30 30"

# The pick tool (bank 0, row 2, column 1) takes a grid cell's colour for the
# button pressed; a right click on a quick colour then a click anywhere on
# the screen picks that pixel's colour; a right click cancels.
scratch
run <<END
$START
click 27 138
click 140 12
click 10 10
click 15 146 right
click 164 110
click 155 52
click 10 10 right
click 60 60
dump picked.dump
click 176 110 right
wait 100
click 42 142
wait 100
click 188 110 right
wait 100
click 42 142 right
wait 100
click 176 110
dump quick.dump
$QUIT
END
check "status" "$status" 0
check "pick: right takes colour 40, left colour 0" "$(px picked.dump 20 188 100 188)" "0 40"
check "quick colour 3 from the screen, 4 kept" "$(px quick.dump 176 110 188 110)" "77 4"
check "quick colour 3 picked for the left button" "$(px quick.dump 20 188)" "77"

# The bank remap (bank 1, row 1, column 3): every filled slot to the
# nearest colours of the new palette, empty slots left out; the new palette
# becomes the editor's.
scratch
python3 - <<'PY'
import struct
pal = open("default.pal", "rb").read()
def slot(w, h, px):
    return struct.pack("<HHH", 1, w, h) + bytes(px)
body = slot(2, 1, [4, 40]) + struct.pack("<H", 0) + slot(1, 1, [77])
open("B.SPR", "wb").write(struct.pack("<H", 4) + b" Sprite File " + pal + struct.pack("<h", 2) + body)
new = bytearray(768)
new[3 * 9:3 * 9 + 3] = bytes((42, 0, 0))       # colour 4's red
new[3 * 20:3 * 20 + 3] = bytes((49, 11, 10))   # colour 40
new[3 * 30:3 * 30 + 3] = bytes((61, 58, 35))   # colour 77
open("NEW.PAL", "wb").write(bytes(new))
PY
run <<END
$START
click 170 92
$(file B.SPR)
click 214 92
click 185 32
$(file NEW.PAL)
wait 500
dump remapped.dump
click 214 92
click 185 92
$(file C.SPR)
$QUIT
END
check "status" "$status" 0
check "remapped bank" "$(bank C.SPR)" "last 2;0 2x1 9;2 1x1 30"
check "its pixels" "$(od -An -tu1 -j 791 -N2 C.SPR | tr -s ' ' | sed 's/^ //')" "9 20"
check "the new palette shown" "$(dac remapped.dump 30) $(dac remapped.dump 1)" "61 58 35 0 0 0"
finish
