#!/usr/bin/env python3
"""Reads the screen dumps of qspr-script (64000 frame-buffer bytes, then the
768 bytes of the DAC) and sprite bank files for the editor's script tests.

  screen.py pixel DUMP X Y [X Y ...]   colour index of each pixel, one per line
  screen.py dac DUMP INDEX             the entry's red green blue (0..63)
  screen.py count DUMP X1 Y1 X2 Y2 C   pixels of colour C in the rectangle
  screen.py rect DUMP X1 Y1 X2 Y2      a digest of the rectangle's pixels
  screen.py png DUMP OUT [SCALE]       the picture through the DAC, scaled
  screen.py bank FILE                  "last N", then "K WxH P" for every
                                       present slot K (P its first pixel)
  screen.py text DUMP X Y C TEXT       1 when TEXT is written at (X, Y) in
                                       colour C in the 8 x 8 font, else 0
  screen.py makebank OUT PAL K=LOOK... a bank with the palette file PAL:
                                       slot K holds WxH:C (one colour C),
                                       WxH:dot (pixel (0, 0) colour 15),
                                       ball:F (frame F of a 32 x 32 ball),
                                       cross (a 16 x 16 cross, colour 15) or
                                       crossout (the cross one pixel wider)
"""
import hashlib
import math
import os
import struct
import sys
import zlib


def load(path):
    data = open(path, "rb").read()
    if len(data) != 64000 + 768:
        sys.exit("screen.py: %s is not a screen dump" % path)
    return data[:64000], data[64000:]


def png(vram, dac, out, scale):
    rows = []
    for y in range(200):
        line = bytearray()
        for x in range(320):
            c = vram[y * 320 + x]
            rgb = bytes((v << 2 | v >> 4) for v in dac[3 * c:3 * c + 3])
            line += rgb * scale
        rows.extend([b"\0" + bytes(line)] * scale)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    head = struct.pack(">IIBBBBB", 320 * scale, 200 * scale, 8, 2, 0, 0, 0)
    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
                chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


def bank(path):
    data = open(path, "rb").read()
    u16 = lambda at: struct.unpack_from("<H", data, at)[0]
    last = struct.unpack_from("<h", data, 783)[0]
    print("last", last)
    at = 785
    for k in range(0 if u16(0) >= 4 else 1, last + 1):
        flag = u16(at)
        at += 2
        if flag != 1:
            continue
        w, h = u16(at), u16(at + 2)
        print(k, "%dx%d" % (w, h), data[at + 4] if w * h else "-")
        at += 4 + w * h


def font():
    here = os.path.dirname(os.path.abspath(__file__))
    glyphs, code, rows = {}, None, []
    for line in open(os.path.join(here, "..", "..", "data", "font8x8.txt")):
        line = line.rstrip("\n")
        if line.startswith(";") or not line:
            continue
        if line.startswith("0x"):
            code, rows = int(line.split()[0], 16), []
            glyphs[code] = rows
        else:
            rows.append(line)
    return glyphs


def text(vram, x, y, c, t):
    glyphs = font()
    for i, ch in enumerate(t.encode("latin-1")):
        for r in range(8):
            for k in range(8):
                sx, sy = x + 8 * i + k, y + r
                if 0 <= sx < 320 and 0 <= sy < 200 and (glyphs[ch][r][k] == "#") != (vram[sy * 320 + sx] == c):
                    return 0
    return 1


def sprite(look):
    if look.startswith("ball:"):
        f = int(look[5:])
        w = h = 32
        cx, cy = 16 + 9 * math.cos(f * math.pi / 4), 16 + 9 * math.sin(f * math.pi / 4)
        px = bytearray()
        for y in range(h):
            for x in range(w):
                d = math.hypot(x - cx, y - cy)
                px.append(0 if d > 7 else 44 if d > 5 else 46 if d > 2 else 15)
        return w, h, bytes(px)
    if look in ("cross", "crossout"):
        wide = 1 if look == "cross" else 2
        return 16, 16, bytes(15 if min(abs(x - 7), abs(y - 7)) < wide and max(abs(x - 7), abs(y - 7)) < 6 + wide else 0
                             for y in range(16) for x in range(16))
    size, _, fill = look.partition(":")
    w, h = (int(v) for v in size.split("x"))
    if fill == "dot":
        return w, h, bytes([15]) + bytes(w * h - 1)
    return w, h, bytes([int(fill or 0)]) * (w * h)


def makebank(out, pal, looks):
    slots = {}
    for s in looks:
        k, _, look = s.partition("=")
        slots[int(k)] = sprite(look)
    last = max(slots) if slots else 2000
    data = struct.pack("<H", 4) + b" Sprite File " + open(pal, "rb").read()[:768] + struct.pack("<h", last)
    for k in range(last + 1):
        if k in slots:
            w, h, px = slots[k]
            data += struct.pack("<HHH", 1, w, h) + px
        else:
            data += struct.pack("<H", 0)
    open(out, "wb").write(data)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    if argv[1] == "bank":
        return bank(argv[2])
    if argv[1] == "makebank":
        return makebank(argv[2], argv[3], argv[4:])
    if argv[1] == "text":
        vram, _ = load(argv[2])
        print(text(vram, int(argv[3]), int(argv[4]), int(argv[5]), " ".join(argv[6:])))
        return
    vram, dac = load(argv[2])
    args = [int(a) for a in argv[3:]] if argv[1] != "png" else argv[3:]
    if argv[1] == "pixel":
        for x, y in zip(args[0::2], args[1::2]):
            print(vram[y * 320 + x])
    elif argv[1] == "dac":
        print(*dac[3 * args[0]:3 * args[0] + 3])
    elif argv[1] == "count":
        x1, y1, x2, y2, c = args
        print(sum(vram[y * 320 + x] == c for y in range(y1, y2 + 1) for x in range(x1, x2 + 1)))
    elif argv[1] == "rect":
        x1, y1, x2, y2 = args
        rows = b"".join(vram[y * 320 + x1:y * 320 + x2 + 1] for y in range(y1, y2 + 1))
        print(hashlib.sha1(rows).hexdigest()[:16])
    elif argv[1] == "png":
        png(vram, dac, args[0], int(args[1]) if len(args) > 1 else 1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
