#!/bin/bash
# The sprite bank from the main screen: Put and Get with the window rules,
# next, previous, the slider and the typed slot number; insert, delete,
# copy and delete all; checked on the screen and in saved banks.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

# Script lines that type a number into the field at (x, y).
field() { printf 'click %s %s\nkey delete\nkey delete\nkey delete\nkey delete\ntype %s\nkey enter\nwait 50\n' "$1" "$2" "$3"; }

run <<END
$START
click 10 10
click 15 146
click 20 20
$(field 295 89 10)
$(field 295 97 12)
click 171 124
dump put.dump
click 310 124
dump next.dump
click 145 124
click 192 124
click 192 124
$(field 295 89 64)
$(field 295 97 64)
click 82 82
click 145 124
dump get.dump
drag 201 123 213 123
wait 100
click 171 124
dump slide.dump
$(field 295 104 9999)
click 171 124
click 310 124
dump end.dump
$(save_as A.SPR)
$QUIT
END
check "status" "$status" 0
check "Put shows the 10 x 12 sprite" "$(px put.dump 190 137 195 142 196 137 190 145)" "1 100 0 0"
check "next: slot 0 on the left, 1 empty" "$(px next.dump 124 137 129 142)" "1 100"
check "Get: 10 x 12 window at mag 10" "$(px get.dump 42 42 92 92 102 50 103 50)" "1 100 1 0"
check "Get clears the buffer outside the sprite" "$(px get.dump 276 42)" "0"
check "slider thumb moved to 213" "$(px slide.dump 200 123 212 123) $(($(count slide.dump 213 119 216 127 0) < 36))" "0 0 1"
check "typed 9999: the last slot, a cross on the right" "$(px end.dump 252 133 315 197) $(($(count end.dump 300 119 303 127 0) < 36))" "1 1 1"
check "the bank: slots 0, 260 and 2000" "$(bank A.SPR)" "last 2000;0 10x12 0;260 10x12 0;2000 10x12 0"

# Insert, delete, copy (an overlap refused) and delete all.
run <<END
$START
click 10 10
click 171 124
click 310 124
$(field 295 89 10)
click 171 124
click 310 124
$(field 295 89 20)
click 171 124
click 192 124
click 170 72
$(save_as I.SPR)
click 192 124
click 155 72
$(save_as D.SPR)
click 214 92
click 140 32
wait 300
click 202 86
click 202 86
click 117 137
wait 300
click 140 32
wait 300
$(for i in $(seq 10); do echo "click 160 118"; done)
click 117 137
wait 300
click 214 92
$(save_as C.SPR)
click 215 72
wait 300
click 100 104
wait 300
$(save_as E.SPR)
$QUIT
END
check "status" "$status" 0
check "insert at 1 opens an empty slot" "$(bank I.SPR)" "last 3;0 64x64 0;2 10x64 0;3 20x64 0"
check "delete at 0 closes the gap" "$(bank D.SPR)" "last 2;1 10x64 0;2 20x64 0"
check "copy 0-2 to 10-12 after a refused overlap" "$(bank C.SPR)" "last 12;1 10x64 0;2 20x64 0;11 10x64 0;12 20x64 0"
check "delete all" "$(bank E.SPR)" "last 2000"
finish
