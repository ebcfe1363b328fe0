#!/bin/bash
# The shell and free memory from the panel: the program COMSPEC names runs
# (again from a press between buttons, the shell staying selected) and the
# screen and palette come back byte for byte; a program that cannot start
# is named on the error output; the free memory in kilobytes.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

SHELLBUTTON="click $(button 57)"
printf '#!/bin/sh\necho ran >> ran.txt\n' > cmd
chmod +x cmd
export COMSPEC="$work/cmd"
run <<END
$START
$BANK1
dump before.dump
$SHELLBUTTON
wait 100
dump once.dump
click 147 50
wait 100
dump twice.dump
memfree 600000
click $(button 58)
wait 300
dump memory.dump
click 100 100
wait 100
$BANK0
$QUIT
END
check "status" "$status" 0
check "the program ran twice" "$(cat ran.txt | paste -sd,)" "ran,ran"
check "its line on the text screen" "$(grep -o "Type 'EXIT' to return to the Quomix Sprite Editor" out.txt | wc -l)" 2
cmp -s once.dump twice.dump
check "screen and palette byte for byte as before" "$?" 0
check "the shell's button marked, not the bank switch's" "$(px before.dump 178 89 208 89) $(px once.dump 178 89 208 89)" "0 253 253 0"
check "free memory of 600,000 bytes" "$(txt memory.dump 10 4 255 'Free memory:585k')" 1

export COMSPEC="$work/no-such-program"
run <<END
$START
$BANK1
$SHELLBUTTON
wait 100
$BANK0
$QUIT
END
check "status" "$status" 0
check "a program that cannot start" "$(cat err.txt)" "Error from spawn: No such file or directory"
finish
