// qpcx.cpp - 256-colour PCX files: a 128-byte header, the rows run-length
// encoded one by one, the marker 12 and a palette of 8-bit components.
//
// In a row a byte 192..255 is a run code (low six bits: the count) followed
// by the value; any other byte is one pixel.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

QMX_PATCH("qpcx", 1.0f);

struct pcxheader {
    uint8_t manufacturer;   // 10
    uint8_t version;
    uint8_t encoding;       // 1: run-length
    uint8_t bitsperpixel;
    uint16_t xmin, ymin, xmax, ymax;
    uint16_t hres, vres;
    uint8_t egapalette[48];
    uint8_t reserved;
    uint8_t planes;
    uint16_t bytesperline;
    uint16_t palettetype;
    uint8_t filler[58];
};
static_assert(sizeof(pcxheader) == 128, "the PCX header is 128 bytes");

// The header shared by the reader and the writer: a save writes the fields
// of the last accepted file beside its own geometry.
static pcxheader pccHeader = {10, 5, 1, 8, 0, 0, 319, 199, 75, 75, {}, 19, 1, 320, 0, {}};

static void set16(unsigned char *p, unsigned v) { p[0] = (unsigned char)v; p[1] = (unsigned char)(v >> 8); }

static pcxheader hdrfrom(const unsigned char *p)
{
    pcxheader h;
    h.manufacturer = p[0];
    h.version = p[1];
    h.encoding = p[2];
    h.bitsperpixel = p[3];
    h.xmin = (uint16_t)get16(p + 4);
    h.ymin = (uint16_t)get16(p + 6);
    h.xmax = (uint16_t)get16(p + 8);
    h.ymax = (uint16_t)get16(p + 10);
    h.hres = (uint16_t)get16(p + 12);
    h.vres = (uint16_t)get16(p + 14);
    memcpy(h.egapalette, p + 16, 48);
    h.reserved = p[64];
    h.planes = p[65];
    h.bytesperline = (uint16_t)get16(p + 66);
    h.palettetype = (uint16_t)get16(p + 68);
    memcpy(h.filler, p + 70, 58);
    return h;
}

static void hdrto(const pcxheader *h, unsigned char *p)
{
    p[0] = h->manufacturer;
    p[1] = h->version;
    p[2] = h->encoding;
    p[3] = h->bitsperpixel;
    set16(p + 4, h->xmin);
    set16(p + 6, h->ymin);
    set16(p + 8, h->xmax);
    set16(p + 10, h->ymax);
    set16(p + 12, h->hres);
    set16(p + 14, h->vres);
    memcpy(p + 16, h->egapalette, 48);
    p[64] = h->reserved;
    p[65] = h->planes;
    set16(p + 66, h->bytesperline);
    set16(p + 68, h->palettetype);
    memcpy(p + 70, h->filler, 58);
}

static const uint64_t HIGH = 0x8080808080808080ull, ONES = 0x0101010101010101ull;

// The top bit of every byte of v that is a run code (both top bits set).
static inline uint64_t codes8(uint64_t v) { return v & v << 1 & HIGH; }
// The top bit of every byte of a equal to the same byte of b.
static inline uint64_t same8(uint64_t a, uint64_t b)
{
    uint64_t x = a ^ b, low = ~HIGH;
    return ~(((x & low) + low) | x) & HIGH;
}
static inline uint64_t load8(const unsigned char *p)
{
    uint64_t v;
    memcpy(&v, p, 8);
    return v;
}
static inline void store8(unsigned char *p, uint64_t v) { memcpy(p, &v, 8); }
// A run of k (up to 63) bytes of value v, written as 16 or 64 bytes.
static inline void fill64(unsigned char *p, unsigned v, unsigned k)
{
    memset(p, (int)v, 16);
    if (k > 16) memset(p + 16, (int)v, 48);
}

// Decodes one row of length bytes (the wider of the width and the bytes
// per line) from *q, storing the first w of them.  Runs are cut at the end
// of the row.  Returns 0 once the data has run out: from there on every
// code reads as a run of 63 pixels of 255, so the caller fills the rest.
static int readpcxline(unsigned char *row, const unsigned char **q, const unsigned char *e, int w, int length)
{
    const unsigned char *s = *q;
    int x = 0;
    // while seven literals and a whole run fit the row, and a code's two
    // bytes the data: write eight literals (or a run as 64 bytes) at once
    // and keep what the codes give
    while (x + 72 <= w && e - s >= 9) {
        uint64_t v = load8(s), m = codes8(v);
        store8(row + x, v);
        if (!m) {
            x += 8;
            s += 8;
            continue;
        }
        int n = __builtin_ctzll(m) >> 3; // literals before the code
        x += n;
        s += n;
        fill64(row + x, s[1], s[0] & 63);
        x += s[0] & 63;
        s += 2;
    }
    while (x < length) {
        if (s >= e) {
            if (x < w) memset(row + x, 255, (size_t)(w - x));
            *q = s;
            return 0;
        }
        unsigned c = *s++;
        if (c >= 192) {
            int k = (int)(c & 63);
            unsigned v = s < e ? *s++ : 255;
            if (k > length - x) k = length - x;
            if (x < w) memset(row + x, (int)v, (size_t)(k < w - x ? k : w - x));
            x += k;
        } else {
            if (x < w) row[x] = (unsigned char)c;
            x++;
        }
    }
    *q = s;
    return 1;
}

block pcxdecode(const unsigned char *p, size_t n, unsigned char *palette)
{
    if (n < 128) return nullptr;
    pcxheader h = hdrfrom(p);
    if (h.manufacturer != 10 || h.bitsperpixel != 8) return nullptr;
    long w = (long)h.xmax - h.xmin + 1, height = (long)h.ymax - h.ymin + 1;
    if (w <= 0 || height <= 0 || !dims_ok(w, height)) return nullptr;
    pccHeader = h;
    block b = newpic((int)w, (int)height);
    if (!b) return nullptr;
    int length = h.bytesperline > w ? h.bytesperline : (int)w;
    const unsigned char *q = p + 128, *e = p + n;
    for (long y = 0; y < height; y++) {
        if (!readpcxline(b + 4 + (size_t)y * w, &q, e, (int)w, length)) {
            memset(b + 4 + (size_t)(y + 1) * w, 255, (size_t)(height - y - 1) * w);
            break;
        }
    }
    if (q < e) q++; // the marker, not tested
    for (int i = 0; i < 768; i++) palette[i] = q + i < e ? q[i] >> 2 : 255;
    return b;
}

block qloadpcx(const char *filename, unsigned char *palette)
{
    return libload(filename, pcxdecode, palette);
}

// Encodes one row into d (room for 2 x length bytes); returns the bytes
// written.  A stretch of L equal bytes (2..64) becomes a run of L - 1 and the
// last copy on its own; a value of 192 or more alone is the run code 193.
static size_t writepcxline(const unsigned char *row, unsigned char *d, int length)
{
    unsigned char *start = d;
    int p = 0;
    while (p < length) {
        if (p + 17 <= length) {
            // eight bytes at a time up to the first that needs a code (192
            // or more) or equals its neighbour; the eight are written whole
            uint64_t a = load8(row + p), e = same8(a, load8(row + p + 1)), m = codes8(a) | e;
            store8(d, a);
            if (!m) {
                p += 8;
                d += 8;
                continue;
            }
            int n = __builtin_ctzll(m) >> 3;
            p += n;
            d += n;
            // a run ending within these eight bytes (k equal neighbours), or a
            // single byte: the run code when k > 0, then the last copy alone
            uint64_t rest = ~(e >> 8 * n) & HIGH; // 0: all eight equal their next
            int k = rest ? __builtin_ctzll(rest) >> 3 : 8;
            if (n + k < 8) {
                unsigned v = (unsigned)(a >> 8 * n) & 255;
                int h = v >= 192, r = k ? 2 : 0;
                d[0] = (unsigned char)(192 + k);
                d[1] = (unsigned char)v;
                d[r] = 193;
                d[r + h] = (unsigned char)v;
                d += r + 1 + h;
                p += k + 1;
                continue;
            }
        }
        // near the end of the row, or a run of more than eight: equal
        // neighbours counted eight and then one at a time, at most 63
        unsigned v = row[p];
        int k = 0;
        while (k < 63 && p + k + 9 <= length) {
            uint64_t x = load8(row + p + k + 1) ^ (v * ONES);
            if (x) {
                k += __builtin_ctzll(x) >> 3;
                break;
            }
            k += 8;
        }
        while (k < 63 && p + k + 1 < length && row[p + k + 1] == v) k++;
        if (k > 63) k = 63;
        if (k > 0) {
            *d++ = (unsigned char)(192 + k);
            *d++ = (unsigned char)v;
            p += k;
            if (k == 63) continue; // the run may go on
        }
        // a single byte, or the last copy of a run that has ended
        if (v >= 192) *d++ = 193;
        *d++ = (unsigned char)v;
        p++;
    }
    return (size_t)(d - start);
}

void pcxencode(qout *o, block b, const unsigned char *palette)
{
    int w = blockw(b), h = blockh(b);
    pccHeader.xmin = 0;
    pccHeader.ymin = 0;
    pccHeader.xmax = (uint16_t)(w - 1);
    pccHeader.ymax = (uint16_t)(h - 1);
    pccHeader.bytesperline = (uint16_t)w;
    unsigned char hdr[128];
    hdrto(&pccHeader, hdr);
    outbytes(o, hdr, 128);
    for (int y = 0; y < h; y++) {
        unsigned char *d = outroom(o, 2 * (size_t)w);
        if (!d) return;
        o->len += writepcxline(b + 4 + (size_t)y * w, d, w);
    }
    out8(o, 12);
    unsigned char pal[768];
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)(palette[i] << 2);
    outbytes(o, pal, 768);
}

int qsavepcx(const char *filename, block b, const unsigned char *palette)
{
    qout o{};
    pcxencode(&o, b, palette);
    return outcommit(&o, filename) ? 1 : 0;
}
