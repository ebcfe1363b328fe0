#!/bin/bash
# Undo, cut and paste from the main screen: undo after pen strokes, after a
# Get and after a trim; a cell cut and pasted; a paste before any cut and
# one at a larger cell size change nothing.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

UNDO='click 155 92
wait 50'
OK='wait 300
click 100 104
wait 300'

# Pen strokes, then undo: the screen as at the press on the pen button.
run <<END
$START
click 140 12
dump pen.dump
drag 10 10 100 60
drag 20 80 90 20
$UNDO
dump undone.dump
END
cmp -s <(head -c 64000 pen.dump) <(head -c 64000 undone.dump)
check "undo after strokes: the screen as at the pen's press" $? 0

# After a Get: the buffer as at the last press on the panel.
run <<END
$START
drag 10 10 100 10
click 171 124
click 140 72
drag 10 50 100 50
click 140 12
dump q.dump
click 145 124
wait 50
dump got.dump
$UNDO
dump undone.dump
END
check "the Get brought the slot's stroke" "$(px got.dump 250 6 250 26)" "1 0"
check "undo after a Get: the buffer of the last press" "$(preview undone.dump)" "$(preview q.dump)"

# After a trim: the buffer comes back, the window stays trimmed.
run <<END
$START
drag 10 70 100 70
$(field 295 89 20)
$(field 295 97 10)
click 29 17
click 171 124
dump before.dump
click 215 92
click 200 52
$OK
dump trimmed.dump
click 215 92
$UNDO
dump undone.dump
END
check "trim: the stroke outside the sprite is gone" "$(px before.dump 250 36) $(px trimmed.dump 250 36)" "1 0"
check "undo after a trim: the stroke is back" "$(px undone.dump 250 36)" 1
check "undo after a trim: the window's frame stays 5 x 3" "$(px undone.dump 240 4 241 4 240 5)" "253 0 0"
check "undo after a trim: the size fields" "$(rect undone.dump 290 85 305 100)" "$(rect trimmed.dump 290 85 305 100)"

# One cell cut and pasted; a paste before any cut; a paste refused after
# zooming in, accepted again after zooming out.
run <<END
$START
click 23 23
click 170 52
click 23 23
click 185 52
click 83 83
wait 50
dump pasted.dump
$(field 295 89 20)
$(field 295 97 20)
dump zoomed.dump
click 55 55
wait 100
dump refused.dump
$(field 295 89 64)
$(field 295 97 64)
click 103 33
wait 50
dump again.dump
END
check "one cell cut and pasted" "$(px pasted.dump 246 12 276 42 277 42)" "1 1 0"
check "a paste at a larger cell size changes nothing" "$(rect refused.dump 0 0 319 199)" "$(rect zoomed.dump 0 0 319 199)"
check "at the cut's cell size it pastes again" "$(px again.dump 286 17)" 1

run <<END
$START
click 23 23
click 185 52
dump before.dump
click 83 83
wait 100
dump after.dump
END
check "a paste before any cut changes nothing" "$(rect after.dump 0 0 319 199)" "$(rect before.dump 0 0 319 199)"
finish
