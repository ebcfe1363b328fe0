#!/bin/bash
# Files the editor can trust: a FIFO typed as the bank, the ANI file or the
# macro file to load or to save, the syncs every save makes, a sync that fails, a name of 255 bytes, and a
# backup that finds no room on the disk.
. "$QMX_SOURCE/tests/editor/scripts.sh"

panel() { px "$1" 50 105 270 105; } # the failure panel over the main screen
slow() { sed 's/wait 500$/wait 1000/'; } # a second for the answer, then the look

# A FIFO as the bank to load, then to save: nothing waits for another
# program to open its other end; each gives its failure message within a
# second and the bank in memory stays.
scratch
mkfifo PIPE.SPR
run <<END
$START
click 3 3
click 171 124
$(load PIPE.SPR | slow)
dump load.dump
wait 1500
$(save_as PIPE.SPR | slow)
dump save.dump
wait 1500
dump after.dump
$QUIT
END
check "status" "$status" 0
check "FIFO to load: failure message" "$(panel load.dump)" "254 254"
check "FIFO to save: failure message" "$(panel save.dump)" "254 254"
check "the bank is kept, shown in the strip" "$(px after.dump 186 133)" "1"
check "the FIFO is still one" "$([ -p PIPE.SPR ] && echo fifo)" fifo

# A FIFO as the ANI file to load, and as the macro file to load and to
# save: nothing waits; the sequence and the macro working file stay as they
# were, and the save says it failed.
scratch
mkfifo PIPE.ANI PIPE.SMC
printf '\001\000\002\000\001\000\377\377\377\377\377\377' > sprmacro.tmp
cp sprmacro.tmp before.tmp
run <<END
$START
$BANK1
click $(button 42)
$(choose PIPE.ANI)
click $(button 43)
$(choose AFTER.ANI)
click $(button 51)
$(choose PIPE.SMC)
click $(button 52)
$(choose PIPE.SMC)
dump macro.dump
wait 2500
$BANK0
$QUIT
END
check "status" "$status" 0
check "FIFO as the ANI file: the start sequence as it was" "$(cmp -s AFTER.ANI <(for _ in $(seq 81); do printf -- '-1 0\r\n'; done) && echo same)" same
check "FIFO as the macro file to load: the working file as it was" "$(cmp -s before.tmp sprmacro.tmp && echo same)" same
check "FIFO as the macro file to save: failure message" "$(panel macro.dump)" "254 254"

# Every save syncs the new file and then its folder: a first save two
# syncs, a save over it with its backup four.
scratch
run <<END
$START
syncs s0.txt
$(save_as S.SPR)
syncs s1.txt
$(save_as S.SPR)
syncs s2.txt
$QUIT
END
check "status" "$status" 0
check "syncs of a first save, of a save with its backup" "$(($(cat s1.txt) - $(cat s0.txt))) $(($(cat s2.txt) - $(cat s1.txt)))" "2 4"

# A sync that fails is a failed save: the message, and the earlier file as
# it was.  Backups off, the bank's own sync fails; backups on, the backup is
# made (two syncs) and then the bank's sync fails.
for c in "off 1" "on 3"; do
    set -- $c
    scratch "\\0\\0\\1\\0\\$([ $1 = on ] && echo 1 || echo 0)\\0"
    printf 'earlier' > E.SPR
    run <<END
$START
failsync $2
$(save_as E.SPR | slow)
dump failed.dump
wait 1500
$QUIT
END
    check "backups $1: status" "$status" 0
    check "backups $1: failed sync, failure message" "$(panel failed.dump)" "254 254"
    check "backups $1: the earlier file intact" "$(cat E.SPR)" earlier
    check "backups $1: no temporary file left" "$(ls | grep -c tmp)" 0
done

# A name of 255 bytes, the most a Linux file system takes: saved, and
# saved over with its backup (of the same length).
scratch
long=$(printf 'b%.0s' $(seq 251))
run <<END
$START
click 3 3
click 171 124
$(save_as "$long.SPR")
$(save_as "$long.SPR")
$QUIT
END
check "status" "$status" 0
check "saved under 255 bytes, with its backup" "$(bank "$long.SPR" | cut -d';' -f1) $(cmp -s "$long.SPR" "$long.SPB" && echo same)" "last 0 same"

# Backups on, over a bank on a disk with room for the new bank but not for
# the backup copy: the save stops before the bank is replaced, says so, and
# the bank and its earlier backup stay as they were.  The disk is a small
# file system of our own where the system allows one without root;
# elsewhere the backup's sync is made to fail.
scratch
python3 - <<'PY'
import struct
pal = bytes(i % 64 for i in range(768))
sprite = struct.pack("<HH", 240, 250) + bytes(range(240)) * 250
open("B.SPR", "wb").write(struct.pack("<H", 4) + b" Sprite File " + pal + struct.pack("<hH", 0, 1) + sprite)
PY
printf 'earlier backup' > B.SPB
mkdir small kept
if unshare -rm true 2>/dev/null; then
    how="a small file system"
    fail=""
else
    how="a failing sync"
    fail="failsync 1"
fi
cat > script.txt <<END
$START
$fail
$(save_as small/B.SPR | slow)
dump nospace.dump
wait 1500
$QUIT
END
if [ -n "$fail" ]; then
    cp B.SPR B.SPB small/
    status=0
    timeout 120 "$B/qspr-script" script.txt > out.txt 2> err.txt || status=$?
    cp -a small/. kept/
else
    # 20 pages: the old bank takes 15, its backup 1, the new bank 2 of
    # the 4 left, and the copy of the old bank finds no room
    unshare -rm bash -c 'mount -t tmpfs -o size=80k tmpfs small && cp B.SPR B.SPB small/ && {
        timeout 120 "$0" script.txt > out.txt 2> err.txt; echo $? > status.txt; cp -a small/. kept/; }' "$B/qspr-script"
    status=$(cat status.txt 2>/dev/null || echo "no run")
fi
echo "(the disk without room: $how)"
check "no room for the backup: status" "$status" 0
check "no room for the backup: failure message" "$(panel nospace.dump)" "254 254"
check "no room for the backup: the bank as it was" "$(cmp -s B.SPR kept/B.SPR && echo same)" same
check "no room for the backup: its backup as it was" "$(cat kept/B.SPB)" "earlier backup"
check "no room for the backup: nothing else left" "$(ls kept | tr '\n' ' ')" "B.SPB B.SPR "
finish
