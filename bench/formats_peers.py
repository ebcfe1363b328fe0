#!/usr/bin/env python3
"""The same work as formats_bench done by peers from Debian, in process and
from memory: Pillow (python3-pil) decoding and encoding PCX and BMP, and
SDL2_image (libsdl2-image) decoding ILBM and PBM, called through ctypes.
Reads the files formats_bench left in QMX_BENCH_DIR (default
/dev/shm/qmx_bench), checks that each peer decodes the same pixels
(pic.blk), and prints megapixels per second (wall-clock time, the mean over
repeated runs of at least 2 seconds).

usage: formats_peers.py   (run formats_bench first)"""

import ctypes
import io
import os
import sys
import time

from PIL import Image

DIR = os.environ.get("QMX_BENCH_DIR", "/dev/shm/qmx_bench")


def read(name):
    with open(os.path.join(DIR, name), "rb") as f:
        return f.read()


blk = read("pic.blk")
W, H = blk[0] | blk[1] << 8, blk[2] | blk[3] << 8
PIXELS = blk[4:]


def rate(label, fn, seconds=2.0):
    fn()  # warm up
    n, start = 0, time.perf_counter()
    while True:
        fn()
        n += 1
        elapsed = time.perf_counter() - start
        if elapsed >= seconds:
            break
    print("%-32s %8.1f ms %10.1f MP/s" % (label, 1000 * elapsed / n, W * H * n / elapsed / 1e6))


def pillow(fmt, name):
    data = read(name)
    im = Image.open(io.BytesIO(data))
    im.load()
    if im.mode != "P" or im.size != (W, H) or im.tobytes() != PIXELS:
        sys.exit("Pillow reads %s differently" % name)
    rate("Pillow decode %s" % fmt, lambda: Image.open(io.BytesIO(data)).load())
    rate("Pillow encode %s" % fmt, lambda: im.save(io.BytesIO(), fmt))


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


sdl = ctypes.CDLL("libSDL2-2.0.so.0")
img = ctypes.CDLL("libSDL2_image-2.0.so.0")
sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_void_p, ctypes.c_int]
sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
img.IMG_LoadLBM_RW.restype = ctypes.POINTER(Surface)
img.IMG_LoadLBM_RW.argtypes = [ctypes.c_void_p]


def sdlimage(label, name):
    data = read(name)
    buf = ctypes.create_string_buffer(data, len(data))

    def load():
        rw = sdl.SDL_RWFromConstMem(buf, len(data))
        s = img.IMG_LoadLBM_RW(rw)
        sdl.SDL_RWclose(rw)
        return s

    s = load()
    if not s:
        sys.exit("SDL2_image cannot read %s" % name)
    sf = s.contents
    rows = b"".join(ctypes.string_at(sf.pixels + y * sf.pitch, sf.w) for y in range(sf.h))
    sdl.SDL_FreeSurface(s)
    if (sf.w, sf.h) != (W, H) or rows != PIXELS:
        sys.exit("SDL2_image reads %s differently" % name)

    def once():
        sdl.SDL_FreeSurface(load())

    rate("SDL2_image decode %s" % label, once)


pillow("PCX", "pic.pcx")
pillow("BMP", "pic.bmp")
sdlimage("ILBM", "pic_ilbm.lbm")
sdlimage("PBM", "pic_pbm.lbm")
