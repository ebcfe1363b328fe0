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
"""
import hashlib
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


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    if argv[1] == "bank":
        return bank(argv[2])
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
