// qfmt.h - what the file-format modules share (not public): whole-file
// input taken through the data library, bounds-checked readers over it, and
// the one output path of every writer (all bytes gathered in memory, then a
// temporary file beside the target renamed over it).
#pragma once

#include "platform.h"
#include "qmx5.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Largest width or height a reader accepts (block sizes are signed 16-bit).
// Fuzzing builds lower it to keep each input fast.
#ifndef QMX_MAXDIM
#define QMX_MAXDIM 32767
#endif

//----------------------------------------------------------------------------
// Input
//----------------------------------------------------------------------------

// Large buffers come straight from the system, on huge pages, so that a
// picture of many megabytes costs a few page faults, not thousands.
enum { BIGBUF = 1 << 21 };

// A buffer of n bytes for bigfree; null when out of memory.
inline unsigned char *bigalloc(size_t n)
{
    if (n < BIGBUF) return (unsigned char *)malloc(n ? n : 1);
    return (unsigned char *)plat_bigalloc(n);
}
inline void bigfree(unsigned char *p, size_t n)
{
    if (n < BIGBUF) free(p);
    else plat_bigfree(p, n);
}

// The whole source of a loader in memory: a library member from its data
// offset to the end of the library, or a plain file.  Null when it cannot be
// opened (a missing member or a wrong password ends the program first).
// The buffer is the module's and lasts until libdone; it is kept for the
// next load unless it is very large.  (libr.cpp)
unsigned char *libread(const char *filename, size_t *n);
void libdone(void);

// Reads filename through libread and hands it to decode with the rest of
// the arguments; null when it cannot be opened.
template <typename... A>
block libload(const char *filename, block (*decode)(const unsigned char *, size_t, A...), A... a)
{
    size_t n = 0;
    unsigned char *p = libread(filename, &n);
    if (!p) return nullptr;
    block b = decode(p, n, a...);
    libdone();
    return b;
}

// Numbers at p: 16 and 32 bits little-endian, 32 bits big-endian.
inline unsigned get16(const unsigned char *p) { return p[0] | p[1] << 8; }
inline uint32_t get32(const unsigned char *p) { return get16(p) | (uint32_t)get16(p + 2) << 16; }
inline uint32_t get32be(const unsigned char *p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | p[2] << 8 | p[3]; }

// A reader over a byte buffer.  Reads past the end give 0 and set short_.
struct qin {
    const unsigned char *p;
    size_t n, pos;
    int short_;
};

inline qin inopen(const unsigned char *p, size_t n) { return qin{p, n, 0, 0}; }
inline size_t inleft(const qin *s) { return s->pos < s->n ? s->n - s->pos : 0; }
inline unsigned in8(qin *s)
{
    if (s->pos < s->n) return s->p[s->pos++];
    s->short_ = 1;
    return 0;
}
inline unsigned in16(qin *s) { unsigned a = in8(s); return a | in8(s) << 8; }
inline uint32_t in32(qin *s) { uint32_t a = in16(s); return a | (uint32_t)in16(s) << 16; }
inline unsigned in16be(qin *s) { unsigned a = in8(s); return a << 8 | in8(s); }
inline uint32_t in32be(qin *s) { uint32_t a = in16be(s); return a << 16 | in16be(s); }
// Copies up to n bytes; 1 when all n were there.
inline int inbytes(qin *s, void *dst, size_t n)
{
    size_t k = inleft(s) < n ? inleft(s) : n;
    if (k) memcpy(dst, s->p + s->pos, k);
    s->pos += k;
    if (k < n) s->short_ = 1;
    return k == n;
}
// Skips n bytes; 1 when all n were there.
inline int inskip(qin *s, size_t n)
{
    if (inleft(s) < n) {
        s->pos = s->n;
        s->short_ = 1;
        return 0;
    }
    s->pos += n;
    return 1;
}

// 1 when width x height is a picture a reader may allocate.
inline int dims_ok(long w, long h) { return w >= 0 && h >= 0 && w <= QMX_MAXDIM && h <= QMX_MAXDIM; }

// A block for a reader that sets every pixel itself: the pixels are not
// cleared (qfreeblock releases it like any block).  Null when out of memory.
inline block newpic(int w, int h)
{
    if (!dims_ok(w, h)) return nullptr;
    size_t n = (size_t)w * (size_t)h;
    block b = nullptr;
    if (n + 5 < BIGBUF) {
        b = (block)malloc(n + 5);
    } else if (posix_memalign((void **)&b, BIGBUF, n + 5) == 0) {
        plat_hugepages(b, (n + 5) & ~(size_t)(BIGBUF - 1));
    } else {
        b = nullptr;
    }
    if (!b) return nullptr;
    b[0] = (unsigned char)w;
    b[1] = (unsigned char)(w >> 8);
    b[2] = (unsigned char)h;
    b[3] = (unsigned char)(h >> 8);
    b[4 + n] = 0;
    return b;
}

//----------------------------------------------------------------------------
// Output
//----------------------------------------------------------------------------

// A file being written, held in memory until outcommit.  nomem is set once
// the buffer could not grow; later writes are then dropped.
struct qout {
    unsigned char *buf;
    size_t len, cap;
    int nomem;
};

// The buffer of the last file written, kept for the next one unless it is
// very large (saving many pictures one after another).
inline unsigned char *outkept;
inline size_t outkeptcap;

// Room for n more bytes at the end; null when out of memory.
inline unsigned char *outroom(qout *o, size_t n)
{
    if (o->nomem) return nullptr;
    if (!o->buf && outkept) {
        o->buf = outkept;
        o->cap = outkeptcap;
        outkept = nullptr;
    }
    if (n > o->cap - o->len) {
        size_t cap = o->cap ? o->cap : 4096;
        while (cap - o->len < n) {
            if (cap > SIZE_MAX / 2) { o->nomem = 1; return nullptr; }
            cap *= 2;
        }
        unsigned char *b = (unsigned char *)realloc(o->buf, cap);
        if (!b) { o->nomem = 1; return nullptr; }
        o->buf = b;
        o->cap = cap;
    }
    return o->buf + o->len;
}
inline void outbytes(qout *o, const void *p, size_t n)
{
    unsigned char *d = outroom(o, n);
    if (!d) return;
    if (n) memcpy(d, p, n);
    o->len += n;
}
inline void out8(qout *o, unsigned v) { unsigned char c = (unsigned char)v; outbytes(o, &c, 1); }
inline void out16(qout *o, unsigned v) { unsigned char c[2] = {(unsigned char)v, (unsigned char)(v >> 8)}; outbytes(o, c, 2); }
inline void out32(qout *o, uint32_t v) { out16(o, v & 0xFFFF); out16(o, v >> 16); }
inline void out16be(qout *o, unsigned v) { unsigned char c[2] = {(unsigned char)(v >> 8), (unsigned char)v}; outbytes(o, c, 2); }
inline void out32be(qout *o, uint32_t v) { out16be(o, v >> 16); out16be(o, v & 0xFFFF); }
inline void put32be(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)(v >> 24); p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8); p[3] = (unsigned char)v;
}
inline void outfree(qout *o)
{
    if (o->cap <= 64u << 20 && !outkept) {
        outkept = o->buf;
        outkeptcap = o->cap;
    } else {
        free(o->buf);
    }
    *o = qout{};
}

// Puts the gathered bytes into filename and frees them.  0 when written,
// 1 when the file cannot be created (a read-only file, a directory, a folder
// that refuses a new file), 2 when writing failed (nothing is left behind
// and an old file of that name is unchanged).  The platform's safe
// replacement does the work: a temporary file beside the target renamed
// over it once whole; a device (such as /dev/null) written in place.
inline int outcommit(qout *o, const char *filename)
{
    int rc = 0;
    plat_newfile nf;
    if (o->nomem) rc = 2;
    else if (plat_create(filename, &nf) != 0) rc = 1;
    else if (plat_commit(&nf, o->len == 0 || fwrite(o->buf, 1, o->len, nf.f) == o->len) != 0) rc = 2;
    outfree(o);
    return rc;
}

//----------------------------------------------------------------------------
// The formats on memory (the loaders read the source with libread and call
// these; the savers gather the file in a qout and commit it)
//----------------------------------------------------------------------------
int banksig(const unsigned char *p, size_t n); // 1 when p begins a sprite bank
int bankdecode(const unsigned char *p, size_t n, unsigned char *palette, block *sprites, int start, int end);
void bankencode(qout *o, const unsigned char *palette, block *sprites, int start, int end, int emptylast);
block blkdecode(const unsigned char *p, size_t n);
block pakdecode(const unsigned char *p, size_t n);
void pakencode(qout *o, block b);
block pcxdecode(const unsigned char *p, size_t n, unsigned char *palette);
void pcxencode(qout *o, block b, const unsigned char *palette);
block celdecode(const unsigned char *p, size_t n, unsigned char *palette);
block bmpdecode(const unsigned char *p, size_t n, unsigned char *palette);
void bmpencode(qout *o, block b, const unsigned char *palette);
block iffdecode(const unsigned char *p, size_t n, unsigned char *palette);
int writeiff(qout *o, block b, const unsigned char *palette); // 0, or 3 when out of memory
