#!/bin/bash
# The online help from the main screen: a button of bank 1 asks for its
# topic; a topic of 45 lines shows in pages of 21, 21 and 3 rows; the index
# of the shipped help file has five pages; help files that break the format
# (a title that looks like a format, an icon number beyond the bank, a
# count beyond the file, a header that does not parse, no file) show their
# messages and end.
. "$QMX_SOURCE/tests/editor/scripts.sh"
scratch

HELP='click 310 73'
NEXTPAGE='click 160 175
move 160 195
wait 100'
MORE='Press a key or click mouse for more'
EXITHELP='Press a key or click mouse to exit help'
# rows of a page with text in colour 255: rows DUMP
rows() {
    python3 - "$1" <<'PY'
import sys
v = open(sys.argv[1], "rb").read()
print(sum(any(v[y * 320 + x] == 255 for y in range(8 * r + 4, 8 * r + 12) for x in range(4, 317)) for r in range(22)))
PY
}

# The shipped file: topic 51 from bank 1; the index in five pages.
run <<END
$START
$BANK1
$HELP
click $(button 50)
wait 100
dump topic51.dump
key space
wait 100
$HELP
$HELP
wait 100
dump page0.dump
$NEXTPAGE
$NEXTPAGE
$NEXTPAGE
$NEXTPAGE
dump page4.dump
$NEXTPAGE
dump still4.dump
click 160 100 right
wait 100
dump back.dump
$BANK0
$QUIT
END
check "status" "$status" 0
check "bank 1, column 2, row 3: topic 51" "$(txt topic51.dump 4 4 253 'Replay macro')" 1
check "the exit prompt under a short topic" "$(txt topic51.dump 2 184 253 "$EXITHELP")" 1
check "index page 1: the first title, Next Page, no Previous Page" \
    "$(txt page0.dump 40 28 252 'Pen')$(txt page0.dump 40 172 252 'Next Page') $(count page0.dump 40 20 200 27 252)" "11 0"
check "page 5: titles 73 to 76, Previous Page, no Next Page" \
    "$(txt page4.dump 40 28 252 'Slot arrows and slider')$(txt page4.dump 40 20 252 'Previous Page') $(count page4.dump 40 60 300 179 252)" "11 0"
cmp -s page4.dump still4.dump
check "no page after the fifth" "$?" 0
check "the right button leaves the index for the main screen" "$(px back.dump 1 1)" 1

# A topic of 45 lines.
{
    echo "heading"
    echo "61 45"
    echo "Forty-five"
    for i in $(seq 44); do echo "line $i"; done
} > sprite.hlp
run <<END
$START
$HELP
click 50 50
wait 100
dump p1.dump
key space
wait 100
dump p2.dump
click 50 50
wait 100
dump p3.dump
key space
wait 100
$QUIT
END
check "status" "$status" 0
check "pages of 21, 21 and 3 rows" "$(rows p1.dump) $(rows p2.dump) $(rows p3.dump)" "21 21 3"
check "the more prompt, twice, then the exit prompt" \
    "$(txt p1.dump 2 184 253 "$MORE")$(txt p2.dump 2 184 253 "$MORE")$(txt p3.dump 2 184 253 "$EXITHELP")" 111
check "the title, then the body" "$(txt p1.dump 4 4 253 'Forty-five')$(txt p2.dump 4 4 255 'line 21')$(txt p3.dump 4 20 255 'line 44')" 111

# Files that break the format.
printf 'heading\n1 2\n%%s%%n\nbody\n2 2\nIcons\n#999\n3 1000000\nLong\none\ntwo\n' > sprite.hlp
run <<END
$START
$HELP
$HELP
wait 100
dump hostile.dump
click 160 46
move 160 195
wait 100
dump long.dump
key space
wait 100
click 160 38
move 160 195
wait 100
dump icon.dump
key space
wait 100
click 160 100 right
wait 100
$QUIT
END
check "status" "$status" 0
check "a title is text, not a format" "$(txt hostile.dump 40 28 252 '%s%n')" 1
check "a count beyond the file stops at its end" "$(txt long.dump 4 20 255 'two')$(txt long.dump 2 184 253 "$EXITHELP")" 11
check "icon 999 draws nothing" "$(txt icon.dump 4 4 253 'Icons') $(count icon.dump 4 12 316 19 255)" "1 0"

printf 'heading\n1 1\nA\nx y\n61 1\nAfter\n' > sprite.hlp
run <<END
$START
$HELP
click 50 50
wait 500
dump badheader.dump
wait 1000
$QUIT
END
check "status" "$status" 0
check "a header that does not parse ends the search" "$(txt badheader.dump 76 94 255 'Help topic not found!')" 1

rm sprite.hlp
run <<END
$START
$HELP
$HELP
wait 500
dump nofile.dump
wait 1000
$HELP
click 50 50
wait 500
dump nofile2.dump
wait 1000
$QUIT
END
check "status" "$status" 0
check "no help file: the index and a topic say so" \
    "$(txt nofile.dump 76 94 255 'Help topic not found!')$(txt nofile2.dump 76 94 255 'Help topic not found!')" 11
finish
