#!/bin/bash
# The text tool (bank 0, row 3, column 3) on a picture: Backspace puts the
# picture back where the character stood, so "AB", Backspace, "C" leaves
# the same picture as "AC"; Enter starts the next line 8 pixels down at
# the first column; the up arrow types "H"; a right click types nothing.
. "$QMX_SOURCE/tests/editor/scripts.sh"
. "$QMX_SOURCE/tests/scripts/pictures.inc"
scratch
testpicture

# Types the keys (script lines, ";" between them) with a click of $2 at
# (100, 50), and saves the picture as $3.
typed() {
    run <<END
$START
$LOADPIC
click 185 72
wait 300
click 150 125
wait 300
click 100 50 $2
wait 100
$(echo "$1" | tr ';' '\n')
key Esc
wait 300
click 150 140
wait 300
click 200 72
wait 300
click 60 27
wait 300
click 60 12
$(file $3)
click 60 100
wait 300
$QUIT
END
    check "status for $3" "$status" 0
}
while IFS='|' read -r name keys button; do
    typed "$keys" "$button" "$name.BLK"
done <<'T'
ABC|type AB;key Backspace;type C|left
AC|type AC|left
AB|type AB|left
LINES|type A;key Enter;type B|left
A|type A|left
BELOW|type B|left
UP|key Up|left
H|type H|left
RIGHT|type Q|right
T
same() { cmp -s "$1.BLK" "$2.BLK" && echo same || echo different; }
check "AB, Backspace, C = AC" "$(same ABC AC) $(same ABC AB)" "same different"
# "A" Enter "B": A from the first line and B 8 pixels down at x 100
"$PY" - > lines.txt <<'PY'
d = {n: open(n + ".BLK", "rb").read()[4:] for n in ("LINES", "A", "BELOW", "RIGHT")}
plain = bytes((x + 2 * y) % 256 for y in range(200) for x in range(320))
# the pixels text changed in the 8 x 8 cell at (100, y)
ink = lambda b, y: [[b[r * 320 + x] != plain[r * 320 + x] for x in range(100, 108)] for r in range(y, y + 8)]
a_ok = ink(d["LINES"], 50) == ink(d["A"], 50)
b_ok = ink(d["LINES"], 58) == ink(d["BELOW"], 50) and any(any(r) for r in ink(d["BELOW"], 50))
print("A", a_ok, "B", b_ok, "right", d["RIGHT"] == plain)
PY
check "Enter: the next line 8 down at the first column" "$(cat lines.txt)" "A True B True right True"
check "the up arrow types H" "$(same UP H)" same
finish
