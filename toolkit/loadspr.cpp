// loadspr.cpp - sprite bank files: arrays of blocks with one palette.
//
//   0    version (16-bit; 4 or more: records start at slot 0, else slot 1)
//   2    " Sprite File " (13 characters, any letter case on reading)
//   15   palette, 768 bytes of 6-bit components
//   783  last slot number (signed 16-bit)
//   785  one record per slot: flag (16-bit, 1 = present), then for a present
//        slot width, height and the pixels: the block's own bytes
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

#include <cctype>

QMX_PATCH("loadspr", 1.0f);

static const char signature[] = " Sprite File ";

// The one test of the layout's signature: 1 when the n bytes at p begin
// a sprite bank (a version, then the signature in any letter case).
int banksig(const unsigned char *p, size_t n)
{
    if (n < 15) return 0;
    for (int i = 0; i < 13; i++)
        if (tolower(p[2 + i]) != tolower((unsigned char)signature[i])) return 0;
    return 1;
}

// Frees the non-empty slots start..end and leaves the whole range null.
void qfreesprites(block *sprites, int start, int end)
{
    for (int i = start; i <= end; i++) {
        if (sprites[i]) qfreeblock(sprites[i]);
        sprites[i] = nullptr;
    }
}

// Loads the slots start..end of the bank in p.  A truncated bank, a record
// with a negative size or a failed allocation ends the load there: the
// slots from that record on stay null, and no slot gets a block whose
// pixels were not read.
int bankdecode(const unsigned char *p, size_t n, unsigned char *palette, block *sprites, int start, int end)
{
    if (!banksig(p, n)) return 0;
    qin s = inopen(p, n);
    unsigned version = in16(&s);
    inskip(&s, 13);
    inbytes(&s, palette, 768); // a short palette keeps the entries it does not reach
    int last = (int16_t)in16(&s);
    if (s.short_) return 0;
    for (int i = start; i <= end; i++) sprites[i] = nullptr;
    for (int slot = version >= 4 ? 0 : 1; slot <= last; slot++) {
        if (in16(&s) != 1) {
            if (s.short_) break;
            continue;
        }
        int w = (int16_t)in16(&s), h = (int16_t)in16(&s);
        if (s.short_ || !dims_ok(w, h)) break;
        size_t size = (size_t)w * (size_t)h;
        if (inleft(&s) < size) break;
        if (slot >= start && slot <= end) {
            block b = newpic(w, h);
            if (!b) break;
            memcpy(b + 4, s.p + s.pos, size);
            sprites[slot] = b;
        }
        s.pos += size;
    }
    return 0;
}

int qloadsprites(unsigned char *palette, const char *filename, block *sprites, int start, int end)
{
    size_t n = 0;
    unsigned char *p = libread(filename, &n);
    if (!p) return -1;
    bankdecode(p, n, palette, sprites, start, end);
    libdone();
    return 0;
}

// 1 when the file holds a sprite bank, 0 when it holds something else, -1
// when it cannot be opened (errno says why).  Opened as the loaders open.
int qchecksprites(const char *filename)
{
    FILE *f = libopen(filename);
    if (!f) return -1;
    unsigned char head[15];
    size_t got = fread(head, 1, sizeof head, f);
    fclose(f);
    return banksig(head, got);
}

// The one writer of the layout.  Slots start..end: flags of 0 below start,
// records from start up to the last non-empty slot of 0..end; emptylast is
// the last slot number of a bank without sprites.
void bankencode(qout *o, const unsigned char *palette, block *sprites, int start, int end, int emptylast)
{
    if (start < 0) start = 0;
    int last = emptylast;
    for (int i = 0; i <= end; i++)
        if (sprites[i]) last = i;
    out16(o, 4);
    outbytes(o, signature, 13);
    outbytes(o, palette, 768);
    out16(o, (unsigned)last);
    for (int i = 0; i < start; i++) out16(o, 0);
    for (int i = start; i <= last; i++) {
        block b = sprites[i];
        out16(o, b ? 1 : 0);
        if (b) outbytes(o, b, 4 + (size_t)blockw(b) * blockh(b));
    }
}

int qsavesprites(const unsigned char *palette, const char *filename, block *sprites, int start, int end)
{
    qout o{};
    bankencode(&o, palette, sprites, start, end, 0);
    return outcommit(&o, filename) ? -1 : 0;
}

// The layout on a file the caller opened and replaces the target with
// itself.  0, or -1 when a write failed or memory ran out (errno says why).
int qwritesprites(FILE *f, const unsigned char *palette, block *sprites, int start, int end, int emptylast)
{
    qout o{};
    bankencode(&o, palette, sprites, start, end, emptylast);
    int ok = !o.nomem && (o.len == 0 || fwrite(o.buf, 1, o.len, f) == o.len);
    int err = o.nomem ? ENOMEM : errno;
    outfree(&o);
    errno = err;
    return ok ? 0 : -1;
}
