// qiff.cpp - IFF pictures ("LBM"): planar ILBM and chunky PBM read into a
// 256-colour block; blocks written as ByteRun1-compressed 8-plane PBM.
//
// A file is a FORM of chunks: 4-character identifier, 32-bit big-endian
// size, the data, a pad byte after odd sizes.  BMHD gives the geometry,
// CMAP the colours (8-bit components), BODY the rows top to bottom.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qiff", 1.0f);

struct iffinfo {
    int16_t width, height;
    int rowlength;        // bytes of one BODY row before compression
    uint16_t planes;
    char type[4];         // form type, "ILBM" or "PBM "
};

static iffinfo fi;

// Row k of spread[b] as 8 bytes: byte i is bit 7 - i of b (the leftmost
// pixel is the most significant bit).
static uint64_t spread[256];

static void makespread(void)
{
    for (int b = 0; b < 256; b++) {
        uint64_t v = 0;
        for (int i = 0; i < 8; i++)
            if (b & 0x80 >> i) v |= (uint64_t)1 << (8 * i);
        spread[b] = v;
    }
}

// Decodes one ByteRun1 row of length bytes.  Returns the bytes produced, or
// -1 when a code would run past the end of the row (nothing is stored
// beyond it).  Past the end of the data every code reads as a run of two
// bytes of 255.
static int readline(unsigned char *row, qin *s, int length)
{
    int x = 0;
    const unsigned char *p = s->p;
    size_t pos = s->pos, n = s->n;
    // while any code fits the row and the data: copy or fill 16 bytes, or
    // 128 for a longer code, and keep what the code gives
    while (x + 128 <= length && n - pos >= 129) {
        unsigned c = p[pos++];
        if (c < 128) {
            memcpy(row + x, p + pos, 16);
            if (c >= 16) memcpy(row + x + 16, p + pos + 16, 112);
            pos += c + 1;
            x += (int)c + 1;
        } else if (c > 128) {
            unsigned v = p[pos++];
            memset(row + x, (int)v, 16);
            if (c < 241) memset(row + x + 16, (int)v, 112);
            x += 257 - (int)c;
        }
    }
    while (x < length) {
        if (pos >= n) { // only runs of 2 x 255 from here
            if ((length - x) & 1) return -1;
            memset(row + x, 255, (size_t)(length - x));
            x = length;
            break;
        }
        unsigned c = p[pos++];
        if (c < 128) {
            int k = (int)c + 1;
            if (k > length - x) return -1;
            size_t have = n - pos < (size_t)k ? n - pos : (size_t)k;
            memcpy(row + x, p + pos, have);
            if (have < (size_t)k) memset(row + x + have, 255, (size_t)k - have);
            pos += have;
            x += k;
        } else if (c > 128) {
            int k = 257 - (int)c;
            if (k > length - x) return -1;
            memset(row + x, pos < n ? p[pos++] : 255, (size_t)k);
            x += k;
        }
    }
    s->pos = pos;
    return x;
}

// One planar row to one byte per pixel: pixel i gets 2^p for every plane p
// whose bit for it is set.  Plane rows are (width + 15) / 16 words each.
static void planes2bytes(unsigned char *out, const unsigned char *row, const iffinfo *f)
{
    int w = f->width, stride = (w + 15) / 16 * 2;
    for (int j = 0; j * 8 < w; j++) {
        uint64_t v = 0;
        for (int p = 0; p < f->planes; p++) v |= spread[row[p * stride + j]] << p;
        int k = w - j * 8 < 8 ? w - j * 8 : 8;
        memcpy(out + j * 8, &v, (size_t)k);
    }
}

// Reads a picture from s positioned at the start of the file.  Null for
// another kind of file, a short BMHD or CMAP, a BODY before any BMHD, an
// ILBM with a mask plane or more than 8 planes, a row that does not decode
// to its length, no memory, or the end of the data before a BODY.
static block unpackiff(qin *s, iffinfo *f, unsigned char *palette)
{
    char id[4];
    if (!inbytes(s, id, 4)) return nullptr;
    if (memcmp(id, "FORM", 4) && memcmp(id, "LIST", 4) && memcmp(id, "CAT ", 4)) return nullptr;
    in32be(s);
    if (!inbytes(s, f->type, 4)) return nullptr;
    int ilbm = !memcmp(f->type, "ILBM", 4), header = 0, compression = 0;
    for (;;) {
        if (inleft(s) < 8) return nullptr;
        inbytes(s, id, 4);
        uint32_t size = in32be(s);
        uint64_t padded = ((uint64_t)size + 1) & ~(uint64_t)1;
        size_t start = s->pos;
        if (!memcmp(id, "BMHD", 4)) {
            if (inleft(s) < 20) return nullptr;
            int w = (int)in16be(s), h = (int)in16be(s);
            inskip(s, 4);
            int planes = (int)in8(s), masking = (int)in8(s);
            compression = (int)in8(s);
            if (!dims_ok(w, h) || (ilbm && (planes > 8 || masking == 1))) return nullptr;
            f->width = (int16_t)w;
            f->height = (int16_t)h;
            f->planes = (uint16_t)planes;
            f->rowlength = ilbm ? (w + 15) / 16 * 2 * planes : (w + 1) & ~1;
            header = 1;
            s->pos = start;
            inskip(s, padded > 20 ? padded : 20);
        } else if (!memcmp(id, "CMAP", 4)) {
            size_t m = size < 768 ? size : 768;
            if (inleft(s) < m) return nullptr;
            for (size_t i = 0; i < m; i++) palette[i] = s->p[s->pos + i] >> 2;
            inskip(s, padded);
        } else if (!memcmp(id, "BODY", 4)) {
            if (!header) return nullptr;
            int planar = ilbm || f->planes < 8;
            if (planar && !ilbm && (f->width + 15) / 16 * 2 * f->planes > f->rowlength) return nullptr;
            // chunky rows are decoded straight into the block: an odd width's
            // pad byte lands on the next row's first pixel (rewritten by that
            // row) or, after the last row, on the block's spare byte
            block b = newpic(f->width, f->height);
            unsigned char *row = planar ? (unsigned char *)malloc(f->rowlength ? (size_t)f->rowlength : 1) : nullptr;
            if (!b || (planar && !row)) {
                qfreeblock(b);
                free(row);
                return nullptr;
            }
            if (planar && !spread[1]) makespread();
            for (int y = 0; y < f->height; y++) {
                unsigned char *out = b + 4 + (size_t)y * f->width;
                unsigned char *in = planar ? row : out;
                int got = compression ? readline(in, s, f->rowlength) : inbytes(s, in, (size_t)f->rowlength) ? f->rowlength : -1;
                if (got != f->rowlength) {
                    qfreeblock(b);
                    free(row);
                    return nullptr;
                }
                if (planar) planes2bytes(out, row, f);
            }
            free(row);
            return b;
        } else {
            inskip(s, padded);
        }
    }
}

block iffdecode(const unsigned char *p, size_t n, unsigned char *palette)
{
    qin s = inopen(p, n);
    return unpackiff(&s, &fi, palette);
}

block qloadiff(const char *filename, unsigned char *palette)
{
    return libload(filename, iffdecode, palette);
}

// Encodes one row of length bytes into d (room for 2 x length + 2 bytes) as
// ByteRun1; returns the bytes written, made even with the no-op code 128.
static size_t writeline(unsigned char *d, const unsigned char *row, int length)
{
    unsigned char *start = d;
    int c = 0, ps = 0, pn = 0; // pending literals: pn bytes from ps
    while (c < length) {
        unsigned char v = row[c];
        int i = 0;
        while (i < 127 && c + i + 1 < length && row[c + i + 1] == v) i++;
        if (i > 0 || pn == 127) {
            if (pn) {
                *d++ = (unsigned char)(pn - 1);
                memcpy(d, row + ps, (size_t)pn);
                d += pn;
                pn = 0;
            }
            if (i > 0) {
                *d++ = (unsigned char)(256 - i);
                *d++ = v;
                c += i + 1;
            }
        } else {
            if (!pn) ps = c;
            pn++;
            c++;
        }
    }
    if (pn) {
        *d++ = (unsigned char)(pn - 1);
        memcpy(d, row + ps, (size_t)pn);
        d += pn;
    }
    if ((d - start) & 1) *d++ = 128;
    return (size_t)(d - start);
}

// The whole picture as a compressed 8-plane PBM: 0, or 3 when out of memory.
int writeiff(qout *o, block b, const unsigned char *palette)
{
    int w = blockw(b), h = blockh(b), even = (w + 1) & ~1;
    outbytes(o, "FORM\0\0\0\0PBM ", 12);
    unsigned char *row = (unsigned char *)malloc(even ? (size_t)even : 1);
    if (!row) return 3;
    outbytes(o, "BMHD", 4);
    out32be(o, 20);
    out16be(o, (unsigned)w);
    out16be(o, (unsigned)h);
    out16be(o, 0);
    out16be(o, 0);
    out8(o, 8);           // planes
    out8(o, 0);           // masking
    out8(o, 1);           // compression: ByteRun1
    out8(o, 0);
    out16be(o, 0);        // transparent colour
    out8(o, 0);           // aspect
    out8(o, 0);
    out16be(o, (unsigned)w); // page
    out16be(o, (unsigned)h);
    outbytes(o, "CMAP", 4);
    out32be(o, 768);
    unsigned char pal[768];
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)(palette[i] << 2);
    outbytes(o, pal, 768);
    outbytes(o, "BODY\0\0\0\0", 8);
    size_t body = o->len;
    for (int y = 0; y < h; y++) {
        memcpy(row, b + 4 + (size_t)y * w, (size_t)w);
        if (w & 1) row[w] = 0;
        unsigned char *d = outroom(o, 2 * (size_t)even + 2);
        if (!d) break;
        o->len += writeline(d, row, even);
    }
    free(row);
    if (o->nomem) return 3;
    size_t bodylen = o->len - body;
    if (o->len & 1) out8(o, 0);
    if (o->nomem) return 3;
    put32be(o->buf + body - 4, (uint32_t)bodylen);
    put32be(o->buf + 4, (uint32_t)(o->len - 8));
    return 0;
}

int qsaveiff(const char *filename, block b, const unsigned char *palette)
{
    qout o{};
    if (writeiff(&o, b, palette)) {
        outfree(&o);
        return 3;
    }
    return outcommit(&o, filename) ? 1 : 0;
}
