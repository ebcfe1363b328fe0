// qbmp.cpp - Windows bitmaps: 1, 4, 8 and 24 bits per pixel read into a
// 256-colour block, 8 bits written.  Rows are stored bottom first, each
// padded to a multiple of 4 bytes; the colour table holds blue, green, red
// and a reserved byte per entry, 8-bit components.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qbmp", 1.0f);

// The 54 bytes of the header last read (file header and information header).
static unsigned char bmp[54];
static const unsigned char masktable[8] = {128, 64, 32, 16, 8, 4, 2, 1};

static void mono2vga(unsigned char *out, const unsigned char *in, int width)
{
    for (int i = 0; i < width; i++) out[i] = (in[i >> 3] & masktable[i & 7]) ? 1 : 0;
}

static void ega2vga(unsigned char *out, const unsigned char *in, int width)
{
    for (int i = 0; i < width; i++) out[i] = (i & 1) ? in[i >> 1] & 15 : in[i >> 1] >> 4;
}

// Grey level of blue, green, red triples: each weighted product divided on
// its own, so that white comes out as 254.
static void rgb2vga(unsigned char *out, const unsigned char *in, int width)
{
    for (int i = 0; i < width; i++, in += 3)
        out[i] = (unsigned char)(in[2] * 30 / 100 + in[1] * 59 / 100 + in[0] * 11 / 100);
}

// Where the colour table starts: right after the information header, whose
// size the header gives (40 bytes, or 64, 108 and 124 in newer files), when
// that is 40 or more and the entries the file holds (the colours-used
// field, or all of them) fit before the pixel data at offset; else at 54.
static size_t tablestart(int colours, uint32_t offset)
{
    uint32_t info = get32(bmp + 14), used = get32(bmp + 46);
    uint64_t held = used && used < (uint32_t)colours ? used : (uint32_t)colours;
    if (info >= 40 && 14 + (uint64_t)info + 4 * held <= offset) return 14 + (size_t)info;
    return 54;
}

block bmpdecode(const unsigned char *p, size_t n, unsigned char *palette)
{
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 255;
    if (n < 54) return nullptr;
    memcpy(bmp, p, 54);
    int depth = (int)get16(bmp + 28);
    int32_t w = (int32_t)get32(bmp + 18), h = (int32_t)get32(bmp + 22);
    if (bmp[0] != 'B' || bmp[1] != 'M' || get32(bmp + 30) != 0) return nullptr;
    if ((depth != 1 && depth != 4 && depth != 8 && depth != 24) || !dims_ok(w, h)) return nullptr;
    size_t rowsize = depth == 1 ? ((size_t)w + 7) / 8
                   : depth == 4 ? ((size_t)w + 7) / 8 * 4
                   : depth == 8 ? (size_t)w : (size_t)w * 3;
    rowsize = (rowsize + 3) & ~(size_t)3;
    block b = newpic(w, h);
    if (!b) return nullptr;
    uint32_t offset = get32(bmp + 10);
    if (depth == 4 || depth == 8) { // the whole table, whatever the colours-used field says
        int colours = 1 << depth;
        size_t table = tablestart(colours, offset);
        for (int i = 0; i < colours && table + 4 * (size_t)i + 4 <= n; i++) {
            const unsigned char *e = p + table + 4 * i;
            palette[i * 3] = e[2] >> 2;
            palette[i * 3 + 1] = e[1] >> 2;
            palette[i * 3 + 2] = e[0] >> 2;
        }
    } else if (depth == 24) {
        for (int i = 0; i < 256; i++) palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = (unsigned char)(i / 4);
    }
    if (offset > n || (rowsize && (n - offset) / rowsize < (size_t)h)) { // a short pixel row
        qfreeblock(b);
        return nullptr;
    }
    const unsigned char *row = p + offset;
    for (int r = 0; r < h; r++, row += rowsize) {
        unsigned char *out = b + 4 + (size_t)(h - 1 - r) * w;
        switch (depth) {
        case 1: mono2vga(out, row, w); break;
        case 4: ega2vga(out, row, w); break;
        case 8: memcpy(out, row, (size_t)w); break;
        default: rgb2vga(out, row, w); break;
        }
    }
    return b;
}

block qloadbmp(const char *filename, unsigned char *palette)
{
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 255;
    return libload(filename, bmpdecode, palette);
}

void bmpencode(qout *o, block b, const unsigned char *palette)
{
    int w = blockw(b), h = blockh(b);
    size_t rowsize = ((size_t)w + 3) & ~(size_t)3;
    out8(o, 'B');
    out8(o, 'M');
    out32(o, (uint32_t)(54 + 1024 + rowsize * h));
    out32(o, 0);
    out32(o, 1078);
    out32(o, 40);
    out32(o, (uint32_t)w);
    out32(o, (uint32_t)h);
    out16(o, 1);
    out16(o, 8);
    out32(o, 0);
    out32(o, (uint32_t)w * (uint32_t)h);
    for (int i = 0; i < 4; i++) out32(o, 0);
    unsigned char table[1024];
    for (int i = 0; i < 256; i++) {
        table[i * 4] = (unsigned char)(palette[i * 3 + 2] << 2);
        table[i * 4 + 1] = (unsigned char)(palette[i * 3 + 1] << 2);
        table[i * 4 + 2] = (unsigned char)(palette[i * 3] << 2);
        table[i * 4 + 3] = 0;
    }
    outbytes(o, table, 1024);
    unsigned char *d = outroom(o, rowsize * h);
    if (!d) return;
    for (int y = h - 1; y >= 0; y--, d += rowsize) {
        memcpy(d, b + 4 + (size_t)y * w, (size_t)w);
        memset(d + w, 0, rowsize - w);
    }
    o->len += rowsize * h;
}

int qsavebmp(const char *filename, block b, const unsigned char *palette)
{
    qout o{};
    bmpencode(&o, b, palette);
    return outcommit(&o, filename) ? 1 : 0;
}
