#!/usr/bin/env python3
"""Cross-checks of qmx's picture files with independent readers and writers:
netpbm, ImageMagick and Pillow.  What they write, qmx reads to the same
pixels and colours; what qmx writes, they read to the same.

usage: qmx_crosscheck.py QMX WORKDIR
Prints one line per check and exits 1 when any fails."""

import os
import struct
import subprocess
import sys

from PIL import Image

QMX, WORK = sys.argv[1], sys.argv[2]
os.makedirs(WORK, exist_ok=True)
os.chdir(WORK)
failed = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else "  " + detail))
    if not ok:
        failed.append(name)


def run(*cmd, stdin=None):
    r = subprocess.run(list(cmd), input=stdin, capture_output=True)
    if r.returncode != 0:
        raise RuntimeError("%s: %s" % (" ".join(cmd), r.stderr.decode(errors="replace").strip()))
    return r.stdout


def ppm(data):
    """Pixels of a binary PPM (P6, maxval 255) as 6-bit (r, g, b) triples."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    w, h = int(fields[1]), int(fields[2])
    px = data[pos + 1:pos + 1 + 3 * w * h]
    return (w, h), [(px[i] >> 2, px[i + 1] >> 2, px[i + 2] >> 2) for i in range(0, len(px), 3)]


def rgb6(im):
    """An image's size and its pixels as 6-bit triples."""
    return im.size, [(r >> 2, g >> 2, b >> 2) for r, g, b in im.convert("RGB").getdata()]


def ours(path):
    """What qmx reads from path: size, indices, 6-bit palette (through an
    indexed PNG written by qmx, read back by Pillow)."""
    out = path + ".qmx.png"
    run(QMX, "convert", path, out)
    im = Image.open(out)
    assert im.mode == "P"
    pal = im.getpalette()[:768]
    return im.size, list(im.getdata()), [v >> 2 for v in pal]


def ours_rgb6(path):
    size, idx, pal = ours(path)
    return size, [tuple(pal[3 * i:3 * i + 3]) for i in idx]


def picture(w, h, colours):
    """An indexed picture using every one of `colours` entries: flat runs
    (longer than the 63- and 128-pixel limits of the run codes), a two-colour
    dither, values of 192 and more alone and in runs, and noise.  Palette
    components are multiples of 4, all entries different."""
    im = Image.new("P", (w, h))
    pal = []
    for i in range(256):
        pal += [(i & 63) * 4, (i >> 6) * 80, ((i * 37) & 63) * 4]
    im.putpalette(pal)
    seed = 12345
    px = []
    for y in range(h):
        for x in range(w):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            if y % 5 == 0:
                v = (y * 7) % colours                      # flat rows
            elif y % 5 == 1:
                v = (x + y) % 2 * (colours - 1)           # dither
            elif y % 5 == 2:
                v = (x // 3) % colours                    # short runs
            else:
                v = (seed >> 16) % colours                # noise
            px.append(v)
    for i in range(min(colours, w * h)):
        px[i * 7 % (w * h)] = i
    im.putdata(px)
    return im


def src(name, w, h, colours):
    im = picture(w, h, colours)
    im.save(name + ".png")
    im.convert("RGB").save(name + ".ppm")
    return im


# --- qmx writes, others read -------------------------------------------------
odd = src("odd", 203, 41, 256)   # odd width; rows of more than 128 equal pixels
even = src("even", 208, 41, 256)
ref_odd, ref_even = rgb6(odd), rgb6(even)
pal6 = [v >> 2 for v in odd.getpalette()[:768]]

for ext in ("pcx", "bmp", "png"):
    f = "w_odd." + ext
    run(QMX, "convert", "odd.png", f)
    im = Image.open(f)
    check("qmx %s -> Pillow: indices and palette" % ext,
          im.mode == "P" and list(im.getdata()) == list(odd.getdata())
          and [v >> 2 for v in im.getpalette()[:768]] == pal6)
    check("qmx %s -> ImageMagick" % ext, ppm(run("convert", f, "ppm:-")) == ref_odd)

check("qmx pcx -> pcxtoppm", ppm(run("pcxtoppm", "w_odd.pcx")) == ref_odd)
check("qmx bmp -> bmptoppm", ppm(run("bmptoppm", "w_odd.bmp")) == ref_odd)
# netpbm reads PBM rows unpadded, qmx pads them to even: compare an even width
run(QMX, "convert", "even.png", "w_even.lbm")
check("qmx lbm (PBM) -> ilbmtoppm", ppm(run("ilbmtoppm", "w_even.lbm")) == ref_even)

# --- others write, qmx reads -------------------------------------------------
for fmt in ("pcx", "bmp"):
    f = "pil_odd." + fmt
    odd.save(f)
    size, idx, pal = ours(f)
    check("Pillow %s -> qmx: indices and palette" % fmt,
          size == odd.size and idx == list(odd.getdata()) and pal == pal6)
# larger information headers (64 bytes: OS/2 2.x; 108: V4; 124: V5, what
# GIMP and ImageMagick write): the colour table follows the header.  Pillow
# writes 40 bytes; the others are its files with the header grown by zeros.
c16 = picture(37, 11, 16)
c16.save("pil_c16.bmp")  # 8 bits, a table of 16 entries
for name in ("pil_odd", "pil_c16"):
    pil = open(name + ".bmp", "rb").read()
    for size in (40, 64, 108, 124):
        grow = size - 40
        d = bytearray(pil[:54] + bytes(grow) + pil[54:])
        struct.pack_into("<I", d, 2, len(d))
        struct.pack_into("<I", d, 10, struct.unpack_from("<I", pil, 10)[0] + grow)
        struct.pack_into("<I", d, 14, size)
        f = "%s_%d.bmp" % (name, size)
        open(f, "wb").write(d)
        ref = Image.open(f)
        held = len(ref.getpalette()) // 3
        size_, idx, pal = ours(f)
        check("Pillow bmp (%s) with a %d-byte header -> qmx: indices and palette as Pillow reads them" % (name, size),
              size_ == ref.size and idx == list(ref.getdata())
              and pal[:3 * held] == [v >> 2 for v in ref.getpalette()[:3 * held]])
run("convert", "odd.png", "-compress", "none", "BMP:im5_odd.bmp")
ref = Image.open("im5_odd.bmp")
check("ImageMagick bmp writes a 124-byte header", open("im5_odd.bmp", "rb").read()[14] == 124)
size, idx, pal = ours("im5_odd.bmp")
check("ImageMagick bmp (124-byte header) -> qmx: indices and palette as Pillow reads them",
      size == ref.size and idx == list(ref.getdata()) and pal == [v >> 2 for v in ref.getpalette()[:768]])
check("ImageMagick bmp (124-byte header) -> qmx: colours", ours_rgb6("im5_odd.bmp") == ref_odd)

for bits in (1, 2, 4, 8):
    im = picture(61, 9, 1 << bits)
    im.save("pil_%d.png" % bits, bits=bits)
    size, idx, pal = ours("pil_%d.png" % bits)
    check("Pillow PNG of %d bits -> qmx" % bits, size == im.size and idx == list(im.getdata()))

open("ppm_odd.pcx", "wb").write(run("ppmtopcx", "odd.ppm"))
check("ppmtopcx -> qmx", ours_rgb6("ppm_odd.pcx") == ref_odd)
run("convert", "odd.png", "PCX:im_odd.pcx")
check("ImageMagick pcx -> qmx", ours_rgb6("im_odd.pcx") == ref_odd)

open("ppm_odd.bmp", "wb").write(run("ppmtobmp", "odd.ppm"))
check("ppmtobmp 8 bits -> qmx", ours_rgb6("ppm_odd.bmp") == ref_odd)
run("convert", "odd.png", "-compress", "none", "BMP3:im_odd.bmp")
check("ImageMagick bmp -> qmx", ours_rgb6("im_odd.bmp") == ref_odd)
for bits, colours in ((4, 16), (1, 2)):
    im = src("c%d" % colours, 37, 11, colours)
    f = "ppm_%d.bmp" % bits
    open(f, "wb").write(run("ppmtobmp", "-bpp=%d" % bits, "c%d.ppm" % colours))
    size, idx, pal = ours(f)
    # the indices are the file's own: compare with Pillow's reading of it
    check("ppmtobmp %d bits -> qmx: indices as Pillow reads them" % bits,
          size == im.size and idx == list(Image.open(f).getdata()))
    if bits == 4:
        check("ppmtobmp 4 bits -> qmx: colours", ours_rgb6(f) == rgb6(im))
open("ppm_24.bmp", "wb").write(run("ppmtobmp", "-bpp=24", "odd.ppm"))
size, idx, pal = ours("ppm_24.bmp")
grey = [r * 30 // 100 + g * 59 // 100 + b * 11 // 100 for r, g, b in odd.convert("RGB").getdata()]
check("ppmtobmp 24 bits -> qmx: grey levels", size == odd.size and idx == grey
      and pal == [i // 4 for i in range(256) for _ in range(3)])

for name, opts in (("8 planes, compressed", ["-maxplanes", "8"]),
                   ("8 planes, uncompressed", ["-maxplanes", "8", "-nocompress"])):
    f = "ppm_%d.lbm" % len(opts)
    open(f, "wb").write(run("ppmtoilbm", *opts, "odd.ppm"))
    check("ppmtoilbm %s -> qmx" % name, ours_rgb6(f) == ref_odd)
for colours, planes in ((32, 5), (2, 1)):
    im = src("i%d" % colours, 45, 13, colours)
    f = "ppm_i%d.lbm" % colours
    open(f, "wb").write(run("ppmtoilbm", "i%d.ppm" % colours))
    check("ppmtoilbm %d planes -> qmx" % planes, ours_rgb6(f) == rgb6(im))

print("%d failed" % len(failed))
sys.exit(1 if failed else 0)
