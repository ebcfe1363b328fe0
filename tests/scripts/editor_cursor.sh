#!/bin/bash
# The mouse cursor designer from the panel: two empty 16 x 16 sprites saved
# as source text with S; a 16 x 17 sprite gives the message; a click ends
# the designer without a file.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

DESIGNER="click $(button 37)"
makebank EMPTY.SPR 0=16x16:0 1=16x16:0
makebank TALL.SPR 0=16x17:0 1=16x16:0
run <<END
$START
$(loadbank EMPTY.SPR)
$BANK1
dump before.dump
$DESIGNER
wait 100
dump panel.dump
key s
$(choose CUR.C)
dump after.dump
$DESIGNER
wait 100
click 100 100
wait 100
$BANK0
$(loadbank TALL.SPR)
$BANK1
$DESIGNER
wait 1000
dump tall.dump
wait 2000
$BANK0
$QUIT
END
check "status" "$status" 0
{
    printf 'unsigned cursor1[32] = {\r\n        '
    printf '65535,65535,65535,65535,65535,65535,65535,65535,\r\n        %.0s' 1 2
    printf '0,0,0,0,0,0,0,0,\r\n        0,0,0,0,0,0,0,0};'
} > want.c
cmp -s want.c CUR.C
check "the source of an invisible cursor: 193 bytes" "$? $(stat -c %s CUR.C)" "0 193"
check "the panel to try it on" "$(txt panel.dump 55 60 255 'Press a mouse button')$(txt panel.dump 55 110 255 "'S' to save source")" 11
cmp -s <(head -c 64000 before.dump) <(head -c 64000 after.dump)
check "the screen comes back" "$?" 0
check "no file without S" "$(ls ./*.c | wc -l)" 1
check "16 x 17: the message" "$(txt tall.dump 24 94 255 'Current and next sprites not 16x16')" 1
finish
