// qcel.cpp - CEL files: a 32-byte header, a palette of 6-bit components
// kept as they are, and the pixels uncompressed.
//
//   0  0x9119   2 width   4 height   6 x   8 y   10 bits per pixel (8)
//   11 compression (0)   12 image size (32-bit)   16 reserved (16 bytes)
//   32 palette (768)   800 pixels, row by row
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qcel", 1.0f);

// The palette is taken once the header is accepted; a picture whose pixels
// are not all in the file yields null.
block celdecode(const unsigned char *p, size_t n, unsigned char *palette)
{
    qin s = inopen(p, n);
    if (in16(&s) != 0x9119) return nullptr;
    int w = (int16_t)in16(&s), h = (int16_t)in16(&s);
    if (s.short_ || !dims_ok(w, h) || inleft(&s) < 26 + 768) return nullptr;
    inskip(&s, 26);
    inbytes(&s, palette, 768);
    size_t size = (size_t)w * (size_t)h;
    if (inleft(&s) < size) return nullptr;
    block b = newpic(w, h);
    if (b) inbytes(&s, b + 4, size);
    return b;
}

block qloadcel(const char *filename, unsigned char *palette)
{
    return libload(filename, celdecode, palette);
}

int qsavecel(const char *filename, block b, const unsigned char *palette)
{
    int w = blockw(b), h = blockh(b);
    qout o{};
    out16(&o, 0x9119);
    out16(&o, (unsigned)w);
    out16(&o, (unsigned)h);
    out16(&o, 0);
    out16(&o, 0);
    out8(&o, 8);
    out8(&o, 0);
    out32(&o, (uint32_t)w * (uint32_t)h);
    static const unsigned char reserved[16] = {};
    outbytes(&o, reserved, 16);
    outbytes(&o, palette, 768);
    outbytes(&o, b + 4, (size_t)w * h);
    return outcommit(&o, filename) ? 1 : 0;
}
