#!/bin/bash
# Macros from the panel: a recorded pen stroke (the working file's records),
# replayed onto a cleared sprite; three passes; a key that stops a replay;
# macro files as byte copies of the working file.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch
makebank CLEAR.SPR 0=64x64:0 # Get of slot 0 clears the work buffer

RECORD="click $(button 48)"
STOP="click $(button 49)"
REPLAY="click $(button 50)"
PEN="click $(button 0)"
# the bank switch leaves its own button selected: the pen is chosen again
# in bank 0 for the strokes, and bank 0 is shown again to quit

run <<END
$START
$(loadbank CLEAR.SPR)
$BANK1
$RECORD
$BANK0
$PEN
drag 20 20 100 60
$BANK1
$STOP
dump stroke.dump
click 145 124
dump cleared.dump
$REPLAY
wait 3000
dump replayed.dump
$BANK0
$QUIT
END
check "status" "$status" 0
size=$(stat -c %s sprmacro.tmp)
check "the working file: 6-byte records, the end record last" "$((size % 6)) $(tail -c 6 sprmacro.tmp | od -An -tx1 | tr -d ' ')" "0 ffffffffffff"
check "the stroke painted, then cleared" "$(px stroke.dump 20 20 60 40 265 21) $(px cleared.dump 20 20 60 40)" "1 1 1 0 0"
cmp -s <(head -c 64000 stroke.dump) <(head -c 64000 replayed.dump)
check "the replay paints the same stroke" "$?" 0

# three passes of a recorded step to the next slot: slot 0 to 1, then 4
run <<END
$START
$BANK1
$RECORD
click 310 124
$STOP
click $(button 50) right
wait 200
click 182 99
click 182 99
dump count.dump
click 160 125
wait 200
$REPLAY
wait 1500
dump passes.dump
$BANK0
$QUIT
END
check "status" "$status" 0
check "the count dialog shows 3" "$(txt count.dump 144 95 255 '   3')" 1
check "three passes step three slots" "$(txt passes.dump 282 101 1 '4')" 1

# a key stops a replay: a long stroke replayed only in part
run <<END
$START
$(loadbank CLEAR.SPR)
$BANK1
$RECORD
$BANK0
$PEN
drag 4 66 128 66
$BANK1
$STOP
click 145 124
$REPLAY
wait 200
key space
wait 2000
dump stopped.dump
# the replay stopped before it showed bank 1 again
$QUIT
END
check "status" "$status" 0
check "the stroke began but did not end" "$(px stopped.dump 6 66 126 66)" "1 0"

# save, then load: byte copies
printf '\001\000\002\000\001\000\377\377\377\377\377\377' > OTHER.SMC
cp sprmacro.tmp before.tmp
run <<END
$START
$BANK1
click $(button 52)
$(choose SAVED.SMC)
click $(button 51)
$(choose OTHER.SMC)
$BANK0
$QUIT
END
check "status" "$status" 0
cmp -s before.tmp SAVED.SMC
check "saved: the working file byte for byte" "$?" 0
cmp -s OTHER.SMC sprmacro.tmp
check "loaded: the chosen file byte for byte" "$?" 0
finish
