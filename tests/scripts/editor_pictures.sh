#!/bin/bash
# Pictures from the main screen (the picture button, bank 0, row 3, column
# 4): loads into the picture buffer dragged into place with the hand, the
# palette question only for formats with a palette, single sprites, saves
# that round-trip and saves that fail, and the five saved formats read by
# other programs (Pillow, netpbm) or by readers written here from the
# formats' descriptions.
. "$QMX_SOURCE/tests/editor/scripts.sh"
. "$QMX_SOURCE/tests/scripts/pictures.inc"

ENTRY=(12 27 42 57 72 87) # the load and save menus' entries: BLK PAK PCX CEL BMP LBM
# Load PIC of entry $1 from file $2, the hand dragged from $3 to $4 ("x y"
# each), the browser left with the right button and the screen dumped to
# $5; then $6: "use" or "remap" answers the palette question.  CANCEL.
loadpic() {
    printf 'click 200 72\nwait 300\nclick 60 12\nwait 300\nclick 60 %s\n' "${ENTRY[$1]}"
    file "$2"
    printf 'drag %s %s\nwait 100\nclick 5 5 right\nwait 300\ndump %s\n' "$3" "$4" "$5"
    case ${6:-} in
    use) printf 'click 60 10\nwait 300\n' ;;
    remap) printf 'click 60 25\nwait 300\n' ;;
    esac
    printf 'click 60 100\nwait 300\n'
}
# Save PIC as entry $1 to file $2 (with $3 "single", Save Single).
savepic() {
    printf 'click 200 72\nwait 300\nclick 60 %s\nwait 300\nclick 60 %s\n' \
        "$([ "${3:-}" = single ] && echo 57 || echo 27)" "${ENTRY[$1]}"
    file "$2"
    printf 'wait 2500\nclick 60 100\nwait 300\n'
}
CLEAR='click 140 92
wait 300'

# Test pictures: index (x + 2y) mod 256, with a palette of their own.
scratch
"$PY" - <<'PY'
from PIL import Image
pal = []
for i in range(256):
    pal += [(i * 4) % 256, (i * 12) % 256, 252 - (i * 4) % 256]
for name, w, h in (("BIG.PCX", 640, 480), ("SMALL.BMP", 200, 100), ("ONE.PCX", 100, 80)):
    im = Image.new("P", (w, h))
    im.putpalette(pal)
    im.putdata([(x + 2 * y) % 256 for y in range(h) for x in range(w)])
    im.save(name, format=name[-3:])
PY
printf '\x02\x00\x02\x00\x05\x06\x07\x08' > TINY.BLK
printf '\x02\x00\x02\x00\x00\x02\x05\x06\x02\x07\x00\x01' > TINY.PAK

# A saved 320 x 200 BLK against the test picture placed at (X0, Y0) in a
# W x H window ("X0:Y0:W:H"), colour 0 elsewhere: "header pixels-wrong".
blkcheck() {
    "$PY" - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
x0, y0, w, h = (int(v) for v in sys.argv[2].split(":"))
bad = 0
for y in range(200):
    for x in range(320):
        sx, sy = x - x0, y - y0
        want = (sx + 2 * sy) % 256 if 0 <= sx < w and 0 <= sy < h else 0
        bad += data[4 + y * 320 + x] != want
print(data[:4].hex(), bad)
PY
}

# Loads, each followed by a save of the picture buffer as BLK; BLK and PAK
# ask no question, so the load menu is on the screen after the browser
# (its "Load LBM" button at (10, 85)); PCX and BMP ask it.
run <<END
$START
$(loadpic 2 BIG.PCX "250 150" "150 150" big.dump use)
$(savepic 0 BIG.BLK)
$(loadpic 4 SMALL.BMP "150 80" "20 20" small.dump use)
$(savepic 0 SMALL.BLK)
$(loadpic 0 TINY.BLK "5 5" "5 5" blk.dump)
$(loadpic 1 TINY.PAK "5 5" "5 5" pak.dump)
$(savepic 0 TINY2.BLK)
$QUIT
END
check "status" "$status" 0
check "640 x 480 PCX dragged 100 left: columns 100 to 419" "$(blkcheck BIG.BLK -100:0:640:480)" "4001c800 0"
check "200 x 100 BMP at the top left over colour 0" "$(blkcheck SMALL.BLK 0:0:200:100)" "4001c800 0"
check "question after PCX and BMP, not after BLK and PAK" "$(px big.dump 10 85) $(px small.dump 10 85) $(px blk.dump 10 85) $(px pak.dump 10 85)" "0 0 254 254"
check "PAK loaded over the picture" "$(od -An -tu1 -j 4 -N 2 TINY2.BLK | tr -s ' ' | sed 's/^ //') $(od -An -tu1 -j 324 -N 2 TINY2.BLK | tr -s ' ' | sed 's/^ //')" "5 6 7 7"

# Load Single of a 100 x 80 PCX: a 100 x 80 sprite in the current slot, the
# display's palette unchanged.  Save, clear, load back with Use Palette:
# the same picture.
run <<END
$START
dump before.dump
click 200 72
wait 300
click 60 42
wait 300
click 60 42
$(file ONE.PCX)
click 60 100
wait 300
dump single.dump
click 185 92
$(file S.SPR)
$(loadpic 2 BIG.PCX "5 5" "5 5" x.dump use)
$(savepic 2 ROUND.PCX)
$(savepic 0 ROUND1.BLK)
$CLEAR
$(loadpic 2 ROUND.PCX "5 5" "5 5" y.dump use)
$(savepic 0 ROUND2.BLK)
$QUIT
END
check "status" "$status" 0
check "Load Single: a 100 x 80 sprite" "$(bank S.SPR)" "last 0;0 100x80 0"
check "the display's palette unchanged" "$(tail -c 768 single.dump | md5sum)" "$(tail -c 768 before.dump | md5sum)"
cmp -s ROUND1.BLK ROUND2.BLK
check "saved, cleared, loaded back: the same picture" "$?" 0

# A save that fails (a file that may not be written) shows why and keeps
# the file; Save Single of an empty slot writes nothing.
printf old > RO.PCX
chmod 444 RO.PCX
run <<END
$START
click 200 72
wait 300
click 60 27
wait 300
click 60 42
$(file RO.PCX)
wait 500
dump failed.dump
wait 2000
click 60 100
wait 300
$(savepic 4 EMPTY.BMP single)
$QUIT
END
check "status" "$status" 0
check "the failure's message box" "$(px failed.dump 160 93 50 93)" "254 254"
check "the file kept" "$(cat RO.PCX)" old
check "an empty slot writes nothing" "$([ -e EMPTY.BMP ] && echo written || echo none)" none

# The five formats saved from the picture buffer, read by others: PCX and
# BMP by Pillow and netpbm, BLK, PAK and CEL by readers written here.  All
# hold the same pixels, and those with a palette the editor's palette.
run <<END
$START
$(loadpic 2 BIG.PCX "5 5" "5 5" x.dump use)
dump shown.dump
$(savepic 0 X.BLK)
$(savepic 1 X.PAK)
$(savepic 2 X.PCX)
$(savepic 3 X.CEL)
$(savepic 4 X.BMP)
$QUIT
END
check "status" "$status" 0
"$PY" - > cross.txt <<'PY'
import subprocess
from PIL import Image
want = bytes((x + 2 * y) % 256 for y in range(200) for x in range(320))
dac = open("shown.dump", "rb").read()[64000:]

def ppm(data):
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6" and parts[3] == b"255"
    return parts[4]

def rgb(idx):
    return b"".join(bytes(v << 2 for v in dac[3 * i:3 * i + 3]) for i in idx)

def pak(data):
    out, i = bytearray(), 4
    while i + 1 < len(data):
        n, v = data[i], data[i + 1]
        i += 2
        if n:
            out += bytes([v]) * n
        elif v == 1:
            break
        elif v > 1:
            out += data[i:i + v]
            i += v
    return bytes(out)

for name, ok in (
    ("BLK", open("X.BLK", "rb").read() == b"\x40\x01\xc8\x00" + want),
    ("PAK", open("X.PAK", "rb").read()[:4] == b"\x40\x01\xc8\x00" and pak(open("X.PAK", "rb").read()) == want),
    ("CEL", (lambda d: d[:6] == b"\x19\x91\x40\x01\xc8\x00" and d[32:800] == dac and d[800:] == want)(open("X.CEL", "rb").read())),
):
    print(name, "ok" if ok else "differs")
for name in ("PCX", "BMP"):
    im = Image.open("X." + name)
    same = im.mode == "P" and bytes(im.getdata()) == want and bytes(v >> 2 for v in im.getpalette()[:768]) == dac
    tool = {"PCX": "pcxtoppm", "BMP": "bmptoppm"}[name]
    colours = ppm(subprocess.run([tool, "X." + name], capture_output=True).stdout) == rgb(want)
    print(name, "Pillow", "ok" if same else "differs", tool, "ok" if colours else "differs")
PY
check "cross-checks" "$(paste -sd';' cross.txt)" "BLK ok;PAK ok;CEL ok;PCX Pillow ok pcxtoppm ok;BMP Pillow ok bmptoppm ok"
finish
