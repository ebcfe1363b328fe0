#!/bin/bash
# The qmx tool from the command line: exit statuses, one-line failures, and
# round trips through banks, libraries and pictures.
set -u
qmx="$QMX_BUILD/qmx"
work="$QMX_BUILD/qmx_cli"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fails=0

# expect STATUS TEXT COMMAND...: the status, and TEXT found in the output
expect() {
    local want=$1 text=$2
    shift 2
    out=$("$@" 2>&1)
    local got=$?
    if [ "$got" != "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "FAIL: $* -> status $got (wanted $want), output: $out"
        fails=$((fails + 1))
    fi
}
same() {
    if ! cmp -s "$1" "$2"; then
        echo "FAIL: $1 and $2 differ"
        fails=$((fails + 1))
    fi
}

expect 2 "usage: qmx" "$qmx"
expect 2 "usage: qmx" "$qmx" frobnicate
expect 2 "usage: qmx" "$qmx" convert only-one.pcx
expect 2 "usage: qmx" "$qmx" bank list a b c
expect 2 "usage: qmx" "$qmx" lib list x.dat --colour red
expect 0 "qmx lib build" "$qmx" help

# a picture from a palette: pal show, then every format and back
for i in $(seq 0 255); do
    printf "$(printf '\\%03o\\%03o\\%03o' $((i % 64)) $((i / 4)) $(((i * 7) % 64)))"
done > test.pal
expect 0 "" "$qmx" pal show test.pal grid.pcx
expect 0 "grid.pcx: PCX, 128 x 128, 256 colours" "$qmx" info grid.pcx
for ext in cel bmp lbm png blk pak; do
    expect 0 "" "$qmx" convert grid.pcx "grid.$ext"
    expect 0 "" "$qmx" convert "grid.$ext" "back_$ext.pcx" --palette test.pal
    same grid.pcx "back_$ext.pcx"
done
expect 0 "" "$qmx" pal extract grid.bmp again.pal
same test.pal again.pal
expect 0 "grid.blk: BLK, 128 x 128" "$qmx" info grid.blk
expect 0 "grid.lbm: IFF PBM , 128 x 128, 8 planes" "$qmx" info grid.lbm
expect 0 "test.pal: palette, 256 colours" "$qmx" info test.pal
expect 1 "qmx: grid.blk: a BLK picture holds no palette" "$qmx" pal extract grid.blk x.pal

# failures: one line naming the file, status 1
expect 1 "qmx: missing.pcx: No such file or directory" "$qmx" convert missing.pcx x.png
cp test.pal fake.pcx
expect 1 "qmx: fake.pcx: not such a picture, or damaged" "$qmx" convert fake.pcx x.png
expect 1 "qmx: x.gif: unknown picture extension" "$qmx" convert grid.pcx x.gif
ln -s /dev/full full.png
expect 1 "qmx: full.png: cannot write the file" "$qmx" pal show test.pal full.png
cp grid.bmp rle.bmp && printf '\001' | dd of=rle.bmp bs=1 seek=30 conv=notrunc 2>/dev/null
expect 1 "qmx: rle.bmp: a BMP the reader does not take (compression 1" "$qmx" info rle.bmp
expect 1 "qmx: rle.bmp: not such a picture, or damaged" "$qmx" convert rle.bmp x.png
head -c 100 /dev/urandom > noise.bin
expect 1 "qmx: noise.bin: not a file format qmx knows" "$qmx" info grid.pcx noise.bin
# a name of 255 bytes, the most a Linux file system takes, is written;
# a FIFO or a socket as the target is refused at once
long=$(printf 'n%.0s' $(seq 251))
expect 0 "" "$qmx" convert grid.pcx "$long.pcx"
same grid.pcx "$long.pcx"
expect 1 "qmx: n$long.pcx: " "$qmx" convert grid.pcx "n$long.pcx"
mkfifo pipe.png
expect 1 "qmx: pipe.png: cannot write the file" timeout 10 "$qmx" convert grid.pcx pipe.png
python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("sock.png")'
expect 1 "qmx: sock.png: cannot write the file" timeout 10 "$qmx" convert grid.pcx sock.png
cp grid.png keep.png && chmod 444 keep.png
expect 1 "qmx: keep.png: cannot write the file" "$qmx" convert grid.pcx keep.png
same grid.png keep.png

# banks: pack a folder, list, unpack as PNG, pack again to the same bytes
mkdir slots
cp grid.pcx slots/0000.pcx
"$qmx" convert grid.pcx slots/0002.bmp
cp grid.blk slots/0150.blk
cp test.pal slots/palette.pal
expect 0 "" "$qmx" bank pack slots my.spr
expect 0 "my.spr: sprite bank, 3 sprites, last used slot 150" "$qmx" bank list my.spr
expect 0 "slot  150: 128 x 128" "$qmx" bank list my.spr
expect 0 "sprite bank, version 4, 3 sprites" "$qmx" info my.spr
expect 0 "" "$qmx" bank unpack my.spr out --format png
expect 0 "" "$qmx" bank pack out again.spr
same my.spr again.spr
same test.pal out/palette.pal
ln -s /dev/full full.spr
expect 1 "qmx: full.spr: cannot write the file" "$qmx" bank pack out full.spr
expect 1 "qmx: grid.pcx: not a sprite bank" "$qmx" bank list grid.pcx
# without palette.pal the lowest slot's picture gives the palette: a 1-bit
# BMP sets two entries, the rest stay grey whatever the other slots hold
mkdir mono
python3 -c 'import struct,sys; sys.stdout.buffer.write(b"BM" + struct.pack("<IIIIiiHHIIiiII", 66, 0, 62, 40, 8, 1, 1, 1, 0, 4, 0, 0, 0, 0) + bytes(8) + bytes([0xA5, 0, 0, 0]))' > mono/0001.bmp
cp grid.pcx mono/0002.pcx
expect 0 "" "$qmx" bank pack mono mono.spr
expect 0 "" "$qmx" bank unpack mono.spr monoout
python3 -c 'import sys; g = bytes([0, 0, 0, 255, 255, 255]) + bytes(i // 3 // 4 for i in range(6, 768)); sys.exit(open(sys.argv[1], "rb").read() != g)' monoout/palette.pal || { echo "FAIL: mono.spr palette is not the 1-bit BMP's on grey"; fails=$((fails + 1)); }
cp grid.pcx slots/0002.pcx
expect 1 "a second picture for slot 2" "$qmx" bank pack slots other.spr

# libraries: build with a password, list, extract, and the password checked
expect 0 "" "$qmx" lib build my.dat my.spr grid.pcx test.pal --password Secret
expect 0 "my.dat: data library, 3 members, password set" "$qmx" lib list my.dat
expect 0 "MY.SPR" "$qmx" lib list my.dat
expect 0 "my.dat: data library, 3 members, password set" "$qmx" info my.dat
expect 1 "qmx: my.dat: incorrect password" "$qmx" lib extract my.dat ex --password Secre
expect 1 "qmx: my.dat: incorrect password" "$qmx" lib extract my.dat ex --password Xecret
expect 1 "qmx: my.dat: incorrect password" "$qmx" lib extract my.dat ex
expect 0 "" "$qmx" lib extract my.dat ex --password secret
same my.spr ex/my.spr
same grid.pcx ex/grid.pcx
expect 2 "at most 15 characters" "$qmx" lib build x.dat my.spr --password 0123456789abcdefX
cp test.pal longername.pal
expect 1 "qmx: longername.pal: not a DOS file name" "$qmx" lib build x.dat longername.pal
expect 1 "qmx: ex/grid.pcx: a second member named GRID.PCX" "$qmx" lib build x.dat grid.pcx ex/grid.pcx
expect 0 "" "$qmx" lib build open.dat grid.pcx
expect 0 "no password" "$qmx" lib list open.dat
# links standing in the folder under members' names are replaced, not
# written through: the files they name, outside the folder, stay as they were
mkdir linked outside
cp test.pal outside/grid.pcx
ln -s ../outside/grid.pcx linked/grid.pcx
ln -s ../outside/nothing linked/my.spr
ln -s ../outside linked/test.pal
expect 0 "" "$qmx" lib build three.dat my.spr grid.pcx test.pal
expect 0 "" "$qmx" lib extract three.dat linked
same test.pal outside/grid.pcx
[ "$(ls outside)" = grid.pcx ] || { echo "FAIL: extraction wrote into outside/: $(ls outside)"; fails=$((fails + 1)); }
for m in grid.pcx my.spr test.pal; do
    [ -f "linked/$m" ] && [ ! -L "linked/$m" ] || { echo "FAIL: linked/$m is not a plain file"; fails=$((fails + 1)); }
    same "$m" "linked/$m"
done

# every seed format cut at each length from 0 to 160 bytes: one line for
# each cut, and no read past the end (in the sanitizer build a bad read
# ends qmx with status 86)
cp "$QMX_BUILD/run/little.qfn" font.qfn
mkdir cuts
for seed in grid.pcx grid.cel grid.bmp grid.lbm grid.png grid.blk grid.pak test.pal my.spr my.dat font.qfn; do
    cuts=()
    for len in $(seq 0 160); do
        head -c "$len" "$seed" > "cuts/$len.$seed"
        cuts+=("cuts/$len.$seed")
    done
    out=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=86" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86" \
        "$qmx" info "${cuts[@]}" 2>&1)
    status=$?
    if [ "$status" -gt 1 ] || [ "$(grep -c '^\(qmx: \)\?cuts/' <<<"$out")" != 161 ]; then
        echo "FAIL: qmx info on $seed cut at 0 to 160 bytes -> status $status: $(grep -v '^\(qmx: \)\?cuts/' <<<"$out" | head -20)"
        fails=$((fails + 1))
    fi
done
expect 1 "qmx: cuts/15.font.qfn: not a file format qmx knows" "$qmx" info cuts/15.font.qfn
expect 0 "cuts/17.font.qfn: QFN font, 17 bytes" "$qmx" info cuts/17.font.qfn
expect 1 "qmx: cuts/33.grid.bmp: a BMP the reader does not take (compression 0" "$qmx" info cuts/33.grid.bmp

echo "$fails failed"
[ "$fails" = 0 ]
