// qmx_info.cpp - qmx info: what a file is, judged from its bytes.
#include "qmx.h"
#include "qfmt.h"
#include "qlibfmt.h"

#include <png.h>

#include <cerrno>
#include <string>

// Planes, compression and colour-map size of an IFF picture's first BMHD
// and CMAP.
static void iffdetails(const unsigned char *p, size_t n, int *planes, int *comp, int *colours)
{
    *planes = *comp = *colours = -1;
    // IFF chunks start after the 12-byte FORM, LIST or CAT header; each has a 4-byte id and a
    // 4-byte big-endian size, and the loop stops when fewer than 8 bytes remain.
    for (size_t pos = 12; pos + 8 <= n;) {
        uint32_t size = get32be(p + pos + 4);
        // BMHD data starts at pos + 8: planes at data offset 8 and compression at offset 10; the
        // 20-byte data must be present.
        if (!memcmp(p + pos, "BMHD", 4) && pos + 8 + 20 <= n) {
            *planes = p[pos + 16];
            *comp = p[pos + 18];
        }
        // Three bytes per colour, so a CMAP of size 96 gives 32 colours.
        if (!memcmp(p + pos, "CMAP", 4)) *colours = (int)(size / 3);
        // Chunks after BODY are not looked at.
        if (!memcmp(p + pos, "BODY", 4)) break;
        // Odd-sized chunks carry a pad byte, so size 5 moves pos on by 14; the 64-bit sum keeps a
        // huge size from wrapping.
        pos += 8 + (uint64_t)size + (size & 1);
    }
}

// 1 when the codes after a PAK header fill exactly width x height pixels and
// the end code closes the file.
static int ispak(const unsigned char *p, size_t n)
{
    // Width and height, read as signed 16-bit, must not be negative.
    if (n < 6 || (int16_t)get16(p) < 0 || (int16_t)get16(p + 2) < 0) return 0;
    uint64_t want = (uint64_t)get16(p) * get16(p + 2), got = 0;
    size_t pos = 4;
    while (pos + 2 <= n) {
        // A nonzero k counts k pixels; k = 0 with v >= 2 counts v pixels and skips v literal
        // bytes; 0, 1 ends. For 2 x 2 (want 4), codes 4, c then 0, 1 end at n with got 4, giving
        // 1.
        unsigned k = p[pos], v = p[pos + 1];
        pos += 2;
        if (k) got += k;
        else if (v == 1) return pos == n && got == want;
        else if (v >= 2) got += v, pos += v;
        else return 0; // the writer never writes 0, 0
    }
    // Running out of bytes before an end code is not a PAK.
    return 0;
}

// 1 when the whole file is a chain of library entries with DOS names.
static int islibrary(const char *path, const unsigned char *p, size_t n)
{
    // Entries follow a QLIB_HEADER-byte header; each is a QLIB_ENTRY-byte record (name length
    // byte, name, 32-bit size at offset 15) followed by size bytes of data.
    size_t pos = QLIB_HEADER, count = 0;
    while (pos + QLIB_ENTRY <= n) {
        // The name length byte must be from 1 to QLIB_NAME.
        if (p[pos] == 0 || p[pos] > QLIB_NAME) return 0;
        uint64_t next = pos + QLIB_ENTRY + (uint64_t)get32(p + pos + 15);
        if (next > n) return 0;
        pos = (size_t)next;
        count++;
    }
    // The chain must end exactly at the file's end and hold at least one entry.
    if (pos != n || !count) return 0;
    // setlib loads the directory, so the names are checked as the directory holds them.
    setlib(path);
    // Every name must be printable ASCII without spaces or lower-case letters; otherwise the
    // library is unset again and the file is not a library.
    for (libnode *e = filenode->next; e; e = e->next)
        for (const char *c = e->name; *c; c++)
            if (*c <= ' ' || *c > '~' || (*c >= 'a' && *c <= 'z')) {
                setlib(nullptr);
                return 0;
            }
    // The library stays set; describe reads its directory and then unsets it.
    return 1;
}

// One line about the file; 0 when it is none of the formats known here.
static int describe(const char *path, const unsigned char *p, size_t n)
{
    unsigned char pal[768];
    block b = nullptr;
    std::string what;
    char buf[200];
    // PNG fields come straight from IHDR: width at 16, height at 20, bit depth at 24, colour type
    // at 25; 33 bytes covers the signature and the whole IHDR chunk.
    if (n >= 8 && !png_sig_cmp(p, 0, 8)) {
        if (n < 33) return 0;
        static const char *const types[] = {"grey", "?", "RGB", "indexed", "grey and alpha", "?", "RGBA"};
        // Colour types 1, 5 and above 6 print as "?".
        int type = p[25] <= 6 ? p[25] : 1;
        snprintf(buf, sizeof buf, "PNG, %u x %u, %s, %d bits per sample", get32be(p + 16), get32be(p + 20), types[type], p[24]);
        what = buf;
    } else if (banksig(p, n)) {
        // Static so 32768 entries stay off the stack; all slots are filled, counted and freed
        // within this call.
        static block s[32768];
        bankdecode(p, n, pal, s, 0, 32767);
        int used = 0, last = -1;
        for (int i = 0; i < 32768; i++)
            if (s[i]) used++, last = i;
        qfreesprites(s, 0, 32767);
        snprintf(buf, sizeof buf, "sprite bank, version %u, %d sprites, last used slot %d, 256 colours", get16(p), used, last);
        what = buf;
    } else if (n >= 15 && !memcmp(p, "QMX Font File  ", 15)) {
        snprintf(buf, sizeof buf, "QFN font, %zu bytes, character table at %u", n, get16(p + 15));
        what = buf;
    } else if (n >= 2 && p[0] == 'B' && p[1] == 'M' && (b = bmpdecode(p, n, pal))) {
        // The bits per pixel field is at offset 28 of a BMP; 24 bits is reported as 256 colours,
        // other depths as 1 << depth (8 gives 256, 4 gives 16).
        int depth = n >= 30 ? (int)get16(p + 28) : 0;
        snprintf(buf, sizeof buf, "BMP, %d x %d, %d bits per pixel, %d colours", qgetblockwidth(b), qgetblockheight(b), depth, depth == 24 ? 256 : 1 << depth);
        what = buf;
    } else if (n >= 2 && get16(p) == 0x9119 && (b = celdecode(p, n, pal))) {
        snprintf(buf, sizeof buf, "CEL, %d x %d, 256 colours", qgetblockwidth(b), qgetblockheight(b));
        what = buf;
    } else if (n >= 12 && (!memcmp(p, "FORM", 4) || !memcmp(p, "LIST", 4) || !memcmp(p, "CAT ", 4))) {
        int planes, comp, colours;
        iffdetails(p, n, &planes, &comp, &colours);
        // Details are read before decoding; when the IFF reader refuses the file, describe returns
        // 0 and refused explains why.
        if (!(b = iffdecode(p, n, pal))) return 0;
        snprintf(buf, sizeof buf, "IFF %.4s, %d x %d, %d planes, %s, %d colours in its map", p + 8, qgetblockwidth(b), qgetblockheight(b),
                 planes, comp ? "ByteRun1" : "uncompressed", colours);
        what = buf;
    } else if (n >= 128 && p[0] == 10 && p[3] == 8 && (b = pcxdecode(p, n, pal))) {
        snprintf(buf, sizeof buf, "PCX, %d x %d, 256 colours", qgetblockwidth(b), qgetblockheight(b));
        what = buf;
    } else if (n == 768 && [&] { for (size_t i = 0; i < n; i++) if (p[i] > 63) return false; return true; }()) {
        what = "palette, 256 colours";
    } else if (n >= 4 && (int16_t)get16(p) >= 0 && (int16_t)get16(p + 2) >= 0 && n == 4 + (size_t)get16(p) * get16(p + 2)) {
        snprintf(buf, sizeof buf, "BLK, %u x %u, no palette", get16(p), get16(p + 2));
        what = buf;
    } else if (ispak(p, n) && (b = pakdecode(p, n))) {
        snprintf(buf, sizeof buf, "PAK, %d x %d, no palette", qgetblockwidth(b), qgetblockheight(b));
        what = buf;
    } else if (n > QLIB_HEADER && islibrary(path, p, n)) {
        int count = 0;
        for (libnode *e = filenode->next; e; e = e->next) count++;
        // The password is reported as unset when the empty password passes.
        snprintf(buf, sizeof buf, "data library, %d members, %s", count, checkpassword("") ? "no password" : "password set");
        what = buf;
        setlib(nullptr);
    } else {
        return 0;
    }
    // The decoded block is only needed for its size, so it is freed before printing.
    qfreeblock(b);
    printf("%s: %s\n", path, what.c_str());
    return 1;
}

// Why a file that looks like a picture format is not read by its reader.
static const char *refused(const unsigned char *p, size_t n)
{
    // The text lives in a static buffer, valid until the next call.
    static char why[160];
    if (n >= 30 && p[0] == 'B' && p[1] == 'M') {
        // Compression is at offset 30 and height at 22, printed signed since a negative height is
        // stored as such.
        snprintf(why, sizeof why, "a BMP the reader does not take (compression %u, %u bits per pixel, height %d) or damaged",
                 get32(p + 30), get16(p + 28), (int32_t)get32(p + 22));
    } else if (n >= 12 && (!memcmp(p, "FORM", 4) || !memcmp(p, "LIST", 4) || !memcmp(p, "CAT ", 4))) {
        int planes, comp, colours;
        iffdetails(p, n, &planes, &comp, &colours);
        snprintf(why, sizeof why, "an IFF %.4s %.4s the reader does not take (%d planes; a mask plane, more than 8 planes, "
                 "no BODY or a damaged one)", p, p + 8, planes);
    } else if (n >= 128 && p[0] == 10) {
        // Byte 3 is the bits per pixel and byte 65 the plane count.
        snprintf(why, sizeof why, "a PCX the reader does not take (%u bits per pixel, %u planes) or damaged", p[3], p[65]);
    } else {
        return nullptr;
    }
    return why;
}

// Each named file is described in turn; rc keeps the value fail returned for the last file that
// failed, so one bad file does not stop the rest.
int cmd_info(int argc, char **argv)
{
    if (argc < 1) return usage();
    int rc = 0;
    for (int i = 0; i < argc; i++) {
        size_t n = 0;
        unsigned char *p = readfile(argv[i], &n);
        const char *why;
        if (!p) rc = fail(argv[i], "cannot read: %s", strerror(errno));
        else if (!describe(argv[i], p, n)) rc = fail(argv[i], "%s", (why = refused(p, n)) ? why : "not a file format qmx knows");
        free(p);
    }
    return rc;
}
