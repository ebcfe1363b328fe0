// qmx_describe.cpp - what a file is, judged from its bytes (qmx info).
// Every field is read through the toolkit's bounds-checked reader: past the
// end of the file a field reads as 0, so the length tests below only decide
// what a file is and can never let a read run past it.
#include "qmx.h"
#include "qfmt.h"
#include "qlibfmt.h"

#include <png.h>

#include <string>

// The file s read from pos on (from its end when pos lies beyond).
static qin from(const qin *s, uint64_t pos)
{
    qin t = *s;
    t.pos = pos < s->n ? (size_t)pos : s->n;
    return t;
}

// Fields at fixed offsets of the file s.
static unsigned at8(const qin *s, uint64_t pos) { qin t = from(s, pos); return in8(&t); }
static unsigned at16(const qin *s, uint64_t pos) { qin t = from(s, pos); return in16(&t); }
static uint32_t at32(const qin *s, uint64_t pos) { qin t = from(s, pos); return in32(&t); }
static uint32_t at32be(const qin *s, uint64_t pos) { qin t = from(s, pos); return in32be(&t); }

// The len bytes at pos (at most 16) as a string, cut at the end of the file.
static std::string textat(const qin *s, uint64_t pos, size_t len)
{
    qin t = from(s, pos);
    char b[16] = {};
    if (len > sizeof b) len = sizeof b;
    inbytes(&t, b, len);
    return std::string(b, len);
}
static int isat(const qin *s, uint64_t pos, const char *text) { return textat(s, pos, strlen(text)) == text; }

static int isiff(const qin *s)
{
    return s->n >= 12 && (isat(s, 0, "FORM") || isat(s, 0, "LIST") || isat(s, 0, "CAT "));
}

// Planes, compression and colour-map size of an IFF picture's first BMHD
// and CMAP.
static void iffdetails(const qin *s, int *planes, int *comp, int *colours)
{
    *planes = *comp = *colours = -1;
    for (uint64_t pos = 12; pos + 8 <= s->n;) {
        uint32_t size = at32be(s, pos + 4);
        if (isat(s, pos, "BMHD") && pos + 8 + 20 <= s->n) {
            *planes = (int)at8(s, pos + 16);
            *comp = (int)at8(s, pos + 18);
        }
        if (isat(s, pos, "CMAP")) *colours = (int)(size / 3);
        if (isat(s, pos, "BODY")) break;
        pos += 8 + (uint64_t)size + (size & 1);
    }
}

// 1 when the codes after a PAK header fill exactly width x height pixels and
// the end code closes the file.
static int ispak(const qin *s)
{
    if (s->n < 6 || (int16_t)at16(s, 0) < 0 || (int16_t)at16(s, 2) < 0) return 0;
    uint64_t want = (uint64_t)at16(s, 0) * at16(s, 2), got = 0;
    uint64_t pos = 4;
    while (pos + 2 <= s->n) {
        unsigned k = at8(s, pos), v = at8(s, pos + 1);
        pos += 2;
        if (k) got += k;
        else if (v == 1) return pos == s->n && got == want;
        else if (v >= 2) got += v, pos += v;
        else return 0; // the writer never writes 0, 0
    }
    return 0;
}

// 1 when the whole file is a chain of library entries with DOS names.
static int islibrary(const char *path, const qin *s)
{
    uint64_t pos = QLIB_HEADER;
    size_t count = 0;
    while (pos + QLIB_ENTRY <= s->n) {
        unsigned len = at8(s, pos);
        if (len == 0 || len > QLIB_NAME) return 0;
        pos += QLIB_ENTRY + (uint64_t)at32(s, pos + 15);
        count++;
    }
    if (pos != s->n || !count) return 0;
    setlib(path);
    for (libnode *e = filenode->next; e; e = e->next)
        for (const char *c = e->name; *c; c++)
            if (*c <= ' ' || *c > '~' || (*c >= 'a' && *c <= 'z')) {
                setlib(nullptr);
                return 0;
            }
    return 1;
}

static int ispalette(const qin *s)
{
    if (s->n != 768) return 0;
    qin t = *s;
    while (inleft(&t))
        if (in8(&t) > 63) return 0;
    return 1;
}

int describe(const char *path, const unsigned char *p, size_t n, char *line, size_t size)
{
    qin file = inopen(p, n), *s = &file;
    unsigned char pal[768];
    block b = nullptr;
    std::string sig = textat(s, 0, 8);
    if (n >= 8 && !png_sig_cmp((png_const_bytep)sig.data(), 0, 8)) {
        if (n < 33) return 0;
        static const char *const types[] = {"grey", "?", "RGB", "indexed", "grey and alpha", "?", "RGBA"};
        unsigned type = at8(s, 25) <= 6 ? at8(s, 25) : 1;
        snprintf(line, size, "PNG, %u x %u, %s, %u bits per sample", at32be(s, 16), at32be(s, 20), types[type], at8(s, 24));
    } else if (banksig(p, n)) {
        static block slots[32768];
        bankdecode(p, n, pal, slots, 0, 32767);
        int used = 0, last = -1;
        for (int i = 0; i < 32768; i++)
            if (slots[i]) used++, last = i;
        qfreesprites(slots, 0, 32767);
        snprintf(line, size, "sprite bank, version %u, %d sprites, last used slot %d, 256 colours", at16(s, 0), used, last);
    } else if (n >= 17 && isat(s, 0, "QMX Font File  ")) {
        snprintf(line, size, "QFN font, %zu bytes, character table at %u", n, at16(s, 15));
    } else if (isat(s, 0, "BM") && (b = bmpdecode(p, n, pal))) {
        int depth = (int)at16(s, 28);
        snprintf(line, size, "BMP, %d x %d, %d bits per pixel, %d colours", qgetblockwidth(b), qgetblockheight(b), depth,
                 depth == 24 ? 256 : 1 << depth);
    } else if (n >= 2 && at16(s, 0) == 0x9119 && (b = celdecode(p, n, pal))) {
        snprintf(line, size, "CEL, %d x %d, 256 colours", qgetblockwidth(b), qgetblockheight(b));
    } else if (isiff(s)) {
        int planes, comp, colours;
        iffdetails(s, &planes, &comp, &colours);
        if (!(b = iffdecode(p, n, pal))) return 0;
        snprintf(line, size, "IFF %s, %d x %d, %d planes, %s, %d colours in its map", textat(s, 8, 4).c_str(), qgetblockwidth(b),
                 qgetblockheight(b), planes, comp ? "ByteRun1" : "uncompressed", colours);
    } else if (n >= 128 && at8(s, 0) == 10 && at8(s, 3) == 8 && (b = pcxdecode(p, n, pal))) {
        snprintf(line, size, "PCX, %d x %d, 256 colours", qgetblockwidth(b), qgetblockheight(b));
    } else if (ispalette(s)) {
        snprintf(line, size, "palette, 256 colours");
    } else if (n >= 4 && (int16_t)at16(s, 0) >= 0 && (int16_t)at16(s, 2) >= 0 && n == 4 + (size_t)at16(s, 0) * at16(s, 2)) {
        snprintf(line, size, "BLK, %u x %u, no palette", at16(s, 0), at16(s, 2));
    } else if (ispak(s) && (b = pakdecode(p, n))) {
        snprintf(line, size, "PAK, %d x %d, no palette", qgetblockwidth(b), qgetblockheight(b));
    } else if (n > QLIB_HEADER && islibrary(path, s)) {
        int count = 0;
        for (libnode *e = filenode->next; e; e = e->next) count++;
        snprintf(line, size, "data library, %d members, %s", count, checkpassword("") ? "no password" : "password set");
        setlib(nullptr);
    } else {
        return 0;
    }
    qfreeblock(b);
    return 1;
}

const char *refused(const unsigned char *p, size_t n)
{
    static char why[160];
    qin file = inopen(p, n), *s = &file;
    if (n >= 30 && isat(s, 0, "BM")) {
        snprintf(why, sizeof why, "a BMP the reader does not take (compression %u, %u bits per pixel, height %d) or damaged",
                 at32(s, 30), at16(s, 28), (int32_t)at32(s, 22));
    } else if (isiff(s)) {
        int planes, comp, colours;
        iffdetails(s, &planes, &comp, &colours);
        snprintf(why, sizeof why, "an IFF %s %s the reader does not take (%d planes; a mask plane, more than 8 planes, "
                 "no BODY or a damaged one)", textat(s, 0, 4).c_str(), textat(s, 8, 4).c_str(), planes);
    } else if (n >= 128 && at8(s, 0) == 10) {
        snprintf(why, sizeof why, "a PCX the reader does not take (%u bits per pixel, %u planes) or damaged", at8(s, 3), at8(s, 65));
    } else {
        return nullptr;
    }
    return why;
}
