#!/usr/bin/env python3
"""Reads the screen dumps of qspr-script (64000 frame-buffer bytes, then the
768 bytes of the DAC) for the editor's script tests.

  screen.py pixel DUMP X Y [X Y ...]   colour index of each pixel, one per line
  screen.py dac DUMP INDEX             the entry's red green blue (0..63)
  screen.py count DUMP X1 Y1 X2 Y2 C   pixels of colour C in the rectangle
  screen.py png DUMP OUT [SCALE]       the picture through the DAC, scaled
"""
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


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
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
    elif argv[1] == "png":
        png(vram, dac, args[0], int(args[1]) if len(args) > 1 else 1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
