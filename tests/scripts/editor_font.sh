#!/bin/bash
# Sprites to font from the panel: the file of one 5 x 7 glyph, byte for
# byte where it matters and as the qmx tool reads it; a font too large for
# its 16-bit offsets is refused with a message and no file.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

FONT="click $(button 53)"
OK='wait 150
click 100 104'

makebank A.SPR 65=5x7:1
big=$(for k in $(seq 0 127); do printf '%d=64x64:1 ' "$k"; done)
makebank BIG.SPR $big
run <<END
$START
$(loadbank A.SPR)
$BANK1
$FONT
$OK
$(choose A.QFN)
wait 200
$BANK0
$(loadbank BIG.SPR)
$BANK1
$FONT
$OK
$(choose BIG.QFN)
dump refused.dump
wait 2000
$BANK0
$QUIT
END
check "status" "$status" 0
check "one glyph: 792 bytes" "$(stat -c %s A.QFN)" 792
check "the table's offset, code 65's and code 66's entries, its record" "$(python3 - <<'PY'
import struct
d = open("A.QFN", "rb").read()
table = struct.unpack_from("<H", d, 15)[0]
at = [struct.unpack_from("<H", d, table + 2 * c)[0] for c in range(128)]
print(d[:15] == b"QMX Font File  ", table, at[65], at[66], at[0], struct.unpack_from("<HH", d, at[65]), d[at[65] + 4:at[65] + 11].hex())
PY
)" "True 536 277 288 17 (5, 7) f8f8f8f8f8f8f8"
check "the qmx tool reads it" "$("$B/qmx" info A.QFN)" "A.QFN: QFN font, 792 bytes, character table at 536"
check "too large: refused with a message" "$(txt refused.dump 52 94 255 'Save failed: File too large')" 1
check "too large: no file" "$(ls BIG.QFN* 2>/dev/null | wc -l)" 0
finish
