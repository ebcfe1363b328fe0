// qblock.cpp - BLK files: a block exactly as it lies in memory (width and
// height, 16-bit little-endian, then the pixels row by row), no palette.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qblock", 1.0f);

int qsaveblock(const char *filename, block b)
{
    qout o{};
    outbytes(&o, b, 4 + (size_t)blockw(b) * blockh(b));
    return outcommit(&o, filename) ? 1 : 0;
}

// Pixels past the end of a truncated file are 0.
block blkdecode(const unsigned char *p, size_t n)
{
    qin s = inopen(p, n);
    int w = (int16_t)in16(&s), h = (int16_t)in16(&s);
    if (s.short_ || !dims_ok(w, h)) return nullptr;
    size_t size = (size_t)w * (size_t)h;
    if (getmemfree() < size + 5) return nullptr;
    block b = newpic(w, h);
    if (!b) return nullptr;
    size_t have = inleft(&s) < size ? inleft(&s) : size;
    memcpy(b + 4, p + 4, have);
    memset(b + 4 + have, 0, size - have); // pixels past the end are 0
    return b;
}

block qloadblock(const char *filename)
{
    return libload(filename, blkdecode);
}
