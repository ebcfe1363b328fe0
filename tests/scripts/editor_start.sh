#!/bin/bash
# Start-up and shutdown of the editor: the first run with its setup screen,
# a normal start to the main screen, and the quit question answered both
# ways.
. "$QMX_SOURCE/tests/editor/scripts.sh"

# First run, left by SAVE CONFIG: the report, the text, the setup screen,
# the six bytes of the defaults and status 1.
scratch none
run <<'END'
wait 2500
key space
wait 300
click 60 184
wait 500
END
check "first run status" "$status" 1
check "first run config" "$(hex razozav.cfg)" "00 00 01 00 01 00"
check "report" "$(grep -c -e '^System Statistics$' -e '^Video:  VGA compatible card detected$' -e '^Mouse:  Microsoft compatible 3-button$' out.txt)" 3
check "PS/2 line, ended" "$(grep -A1 '^        PS/2 mouse$' out.txt | tail -n 1)" "Before you run the QMX Sprite Editor, you must first configure"
check "closing text" "$(grep -c "^Now that you've configured the QMX Sprite Editor, run the$" out.txt)" 1

# First run left by EXIT after toggling COLOR LOCK and SOUND: written too.
scratch none
run <<'END'
wait 2500
key space
wait 300
click 136 88
click 136 102
wait 100
click 278 184
wait 500
END
check "exit status" "$status" 1
check "exit config" "$(hex razozav.cfg)" "01 00 00 00 01 00"

# A normal start: the main screen with the pen marked, corner 2 marked, the
# slider thumb at 200 and no window frame; OK ends with status 0.
scratch
run <<END
$START
dump start.dump
$QUIT
END
check "quit status" "$status" 0
check "tool mark on the pen" "$(px start.dump 133 4 148 20 140 4)" "253 253 253"
check "corner mark" "$(px start.dump 268 68 301 80 234 68)" "253 253 0"
check "no window frame" "$(count start.dump 236 2 299 65 0)" 4096
check "slot number: one glyph" "$(($(count start.dump 282 101 289 108 1) > 8)) $(count start.dump 290 101 312 108 1)" "1 0"
check "interface grey" "$(dac start.dump 254)" "45 45 45"
check "nothing printed after the report" "$(tail -n 1 out.txt)" "        PS/2 mouse"

# CANCEL keeps the editor running with the pen selected, whatever tool was
# chosen before.
scratch
run <<END
$START
click 155 12
click 199 92
wait 300
click 200 104
wait 300
dump cancel.dump
$QUIT
END
check "cancel then quit" "$status" 0
check "pen marked after cancel" "$(px cancel.dump 133 10 148 10)" "253 253"
check "line and quit unmarked" "$(px cancel.dump 163 10 208 92)" "0 0"
finish
