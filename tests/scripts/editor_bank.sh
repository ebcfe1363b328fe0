#!/bin/bash
# Bank files and settings from the main screen: the saved layout, the
# backup copy, loading back, the colour lock on load, failed saves, and the
# setup screen's toggles.
. "$QMX_SOURCE/tests/editor/scripts.sh"

DELETEALL='click 215 72
wait 300
click 100 104
wait 300'

# Save, save again over it (the backup), delete all, load, save once more.
scratch
run <<END
$START
click 3 3
$(field 295 89 3)
$(field 295 97 2)
click 171 124
$(save_as S.SPR)
$(field 295 89 4)
click 171 124
$(save_as S.SPR)
$DELETEALL
$(load S.SPR)
dump loaded.dump
$(save_as T.SPR)
$QUIT
END
check "status" "$status" 0
check "first save: the layout" "$(hex S.SPB)" "$(printf '\x04\x00 Sprite File ' > want; cat default.pal >> want; printf '\x00\x00\x01\x00\x03\x00\x02\x00\x01\x00\x00\x00\x00\x00' >> want; hex want)"
check "second save" "$(bank S.SPR)" "last 0;0 4x2 1"
check "loaded back, shown in the strip" "$(px loaded.dump 186 133 189 133 190 133)" "1 0 0"
cmp -s S.SPR T.SPR
check "saved again byte for byte" "$?" 0

# A load that cannot succeed (no such file, a file that is not a bank)
# leaves the bank in memory as it was, and says why.
scratch
printf 'no sprites here' > NOTBANK.SPR
run <<END
$START
click 3 3
click 171 124
$(load GONE.SPR | sed 's/wait 500$/wait 1000/')
dump gone.dump
wait 1500
$(load NOTBANK.SPR | sed 's/wait 500$/wait 1000/')
dump notbank.dump
wait 1500
dump after.dump
$QUIT
END
check "status" "$status" 0
# the panel and the screen's own edges: the reason on a line of its own
check "missing file: message box" "$(px gone.dump 60 112 260 112 0 100 319 100)" "254 254 253 255"
check "not a bank: message box" "$(px notbank.dump 40 106 280 106)" "254 254"
check "the bank is kept, shown in the strip" "$(px after.dump 186 133)" "1"

# Backups off: saving over an existing file makes no copy; a save that
# fails names the reason and leaves the earlier files.
scratch '\0\0\1\0\0\0'
printf 'earlier' > X.SPR
mkdir NODIR.SPR
run <<END
$START
$(save_as X.SPR)
$(save_as NO/Y.SPR | sed 's/wait 500$/wait 1000/')
dump failed.dump
wait 1500
$(save_as NODIR.SPR)
wait 2500
$QUIT
END
check "status" "$status" 0
check "no backup with backups off" "$(ls X.SPB 2>&1 >/dev/null | wc -l) $(bank X.SPR)" "1 last 2000"
check "failure message box" "$(px failed.dump 60 112 260 112 0 100 319 100)" "254 254 253 255"
check "the folder in the way is still a folder" "$([ -d NODIR.SPR ] && echo yes)" yes
check "no temporary files left" "$(ls | grep -c tmp)" 0

# The colour lock: a bank with its own colours 253 to 255 loads with the
# interface greys unless the lock is on.
for lock in 0 1; do
    scratch "\\$lock\\0\\1\\0\\1\\0"
    python3 - <<'PY'
import struct
pal = bytearray(768)
pal[3 * 254:3 * 254 + 3] = bytes((10, 20, 30))
open("P.SPR", "wb").write(struct.pack("<H", 4) + b" Sprite File " + pal + struct.pack("<hH", 0, 0))
PY
    run <<END
$START
$(load P.SPR)
dump lock.dump
$QUIT
END
    check "colour 254 after a load with the lock at $lock" "$(dac lock.dump 254)" "$([ $lock = 0 ] && echo 45 45 45 || echo 10 20 30)"
done

# Setup from the panel (bank 1): EXIT keeps toggles in memory only; SAVE
# CONFIG writes them.  With backups toggled off no copy is made.
scratch
printf 'earlier' > Z.SPR
run <<END
$START
click 214 92
click 170 92
wait 300
dump setup.dump
click 136 102
wait 50
click 278 184
wait 300
click 170 92
wait 300
click 136 116
wait 50
click 60 184
wait 300
click 214 92
$(save_as Z.SPR)
$QUIT
END
check "status" "$status" 0
check "setup screen drawn" "$(px setup.dump 5 23 124 88)" "253 0"
check "saved settings: sound and backups off" "$(hex razozav.cfg)" "00 00 00 00 00 00"
check "no backup after toggling backups off" "$([ -e Z.SPB ] && echo copied || echo none)" none
finish
