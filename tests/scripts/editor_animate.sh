#!/bin/bash
# The animation sequencer from the panel: ANI files saved and loaded (the
# start sequence, Clear All, a short file), the limits of the three values
# and steps of ten, and playing up to the end mark with slots outside the
# bank as empty frames.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

SEQUENCER="click $(button 44)"
LOADANI="click $(button 42)"
SAVEANI="click $(button 43)"
EXIT='click 115 117'
# one poll's press with the buttons given: tap X Y BUTTONS
tap() { printf 'move %s %s\ndown %s\nwait 1\nup\nwait 20\n' "$1" "$2" "$3"; }
crlf() { printf '%s\r\n' "$@"; }
lines() { for _ in $(seq "$1"); do crlf "$2"; done; }

# The start sequence; Clear All; a file of three lines over it.
printf '5 6\r\n7 8\n9 10' > THREE.ANI
run <<END
$START
$BANK1
$SAVEANI
$(choose START.ANI)
$SEQUENCER
click 60 6
wait 150
click 100 104
wait 100
$EXIT
$SAVEANI
$(choose CLEAR.ANI)
$LOADANI
$(choose THREE.ANI)
$SAVEANI
$(choose AFTER.ANI)
$BANK0
$QUIT
END
check "status" "$status" 0
cmp -s START.ANI <(lines 81 '-1 0')
check "the start sequence: 81 lines of -1 0, 486 bytes" "$? $(stat -c %s START.ANI)" "0 486"
cmp -s CLEAR.ANI <(crlf '-1 0'; lines 80 '0 0')
check "Clear All: positions 1 to 80 hold 0 0, entry 0 stays" "$?" 0
cmp -s AFTER.ANI <(crlf '5 6' '7 8' '9 10'; lines 78 '0 0')
check "a file of three lines changes entries 0 to 2" "$?" 0

# Limits: position 1..80, slot -1..2000, pause 0..2000; both buttons step
# by ten.
{ crlf '-1 0' '1995 1995'; lines 79 '-1 0'; } > LIMIT.ANI
run <<END
$START
$BANK1
$LOADANI
$(choose LIMIT.ANI)
$SEQUENCER
$(tap 74 20 left)
$(tap 109 30 both)
$(tap 109 30 both)
$(tap 74 40 both)
$(tap 109 40 left)
dump values.dump
$(for _ in $(seq 8); do tap 109 20 both; done)
$(tap 74 30 left)
dump last.dump
$EXIT
$SAVEANI
$(choose LIMIT2.ANI)
$BANK0
$QUIT
END
check "status" "$status" 0
check "position 1, slot 2000 (three digits shown), pause 1986" \
    "$(txt values.dump 80 17 1 '  1')$(txt values.dump 80 27 1 '200')$(txt values.dump 80 37 1 '198')" 111
check "position 80 at most, slot -1 at least" "$(txt last.dump 80 17 1 ' 80')$(txt last.dump 80 27 1 ' -1')" 11
check "the values in the file" "$(sed -n '2p;81p' LIMIT2.ANI | tr -d '\r' | paste -sd,)" "2000 1986,-1 0"

# Playing: positions 1 to 3 (slot 5000 at position 2 is an empty frame),
# then the end mark: slot 3 at position 5 never shows.
makebank BALLS.SPR 0=ball:0 1=ball:3 3=16x16:200
{ crlf '-1 0' '0 30' '5000 30' '1 30' '-1 0' '3 30'; lines 75 '-1 0'; } > PLAY.ANI
run <<END
$START
$(loadbank BALLS.SPR)
$BANK1
$LOADANI
$(choose PLAY.ANI)
$SEQUENCER
move 50 117
down
$(for i in $(seq 40); do printf 'wait 10\ndump play%02d.dump\n' "$i"; done)
up
wait 200
$EXIT
$BANK0
$QUIT
END
check "status" "$status" 0
# each picture of the view: slot 0 (its ball's white centre at (25, 16)),
# slot 1 (at (10, 22)), an empty frame, or slot 3 (colour 200)
seen=$(for f in play*.dump; do
    python3 - "$f" <<'PY'
import sys
v = open(sys.argv[1], "rb").read()[:64000]
view = [v[y * 320 + x] for y in range(60, 125) for x in range(35, 99)]
print("3" if 200 in view else "-" if not any(view) else "0" if v[76 * 320 + 60] == 15 else
      "1" if v[82 * 320 + 45] == 15 else "?")
PY
done | sort -u | paste -sd' ')
check "frames seen: slots 0 and 1 and the empty one, never slot 3" "$seen" "- 0 1"
finish
