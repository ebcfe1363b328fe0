// Fuzz targets: every reader of outside files, one entry each.  The build
// names the entry of an executable with FUZZ_ENTRY; replay.cpp gives it a
// plain main that feeds it files, libFuzzer another.
//
// Where a reader accepts its input, the writer of that format runs on the
// result and the reader must get the same picture back.
#include "qfmt.h"
#include "qintern.h"
#include "qlibfmt.h"
#include "qmx5.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

void expect(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "fuzz: %s\n", what);
        abort();
    }
}

int samepixels(block a, block b)
{
    return a && b && qgetblockwidth(a) == qgetblockwidth(b) && qgetblockheight(a) == qgetblockheight(b) &&
           !memcmp(a + 4, b + 4, (size_t)qgetblockwidth(a) * qgetblockheight(a));
}

// Writes the input where the loaders that want a file name can read it.
std::string scratch(const char *name, const uint8_t *d, size_t n)
{
    std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/qmx_fuzz_" +
                       std::to_string(getpid()) + "_" + name;
    FILE *f = fopen(path.c_str(), "wb");
    expect(f != nullptr, "cannot write the scratch file");
    fwrite(d, 1, n, f);
    fclose(f);
    return path;
}

// Decodes, and for an accepted picture encodes and decodes again.
void picture(block (*decode)(const uint8_t *, size_t, unsigned char *), void (*encode)(qout *, block, const unsigned char *),
             const uint8_t *d, size_t n)
{
    unsigned char pal[768] = {};
    block b = decode(d, n, pal);
    if (b && encode) {
        qout o{};
        encode(&o, b, pal);
        unsigned char pal2[768];
        block c = decode(o.buf, o.len, pal2);
        expect(samepixels(b, c), "a written picture reads back differently");
        qfreeblock(c);
        outfree(&o);
    }
    qfreeblock(b);
}

block blk3(const uint8_t *d, size_t n, unsigned char *) { return blkdecode(d, n); }
block pak3(const uint8_t *d, size_t n, unsigned char *) { return pakdecode(d, n); }
void pakenc3(qout *o, block b, const unsigned char *) { pakencode(o, b); }
void iffenc3(qout *o, block b, const unsigned char *pal) { expect(writeiff(o, b, pal) == 0, "IFF writer out of memory"); }

} // namespace

int fuzz_bank(const uint8_t *d, size_t n)
{
    static block s[2001];
    unsigned char pal[768];
    bankdecode(d, n, pal, s, 0, 2000);
    qout o{};
    bankencode(&o, pal, s, 0, 2000, 0);
    static block t[2001];
    bankdecode(o.buf, o.len, pal, t, 0, 2000);
    for (int i = 0; i <= 2000; i++) expect(!s[i] == !t[i] && (!s[i] || samepixels(s[i], t[i])), "a written bank reads back differently");
    outfree(&o);
    qfreesprites(s, 0, 2000);
    qfreesprites(t, 0, 2000);
    bankdecode(d, n, pal, s, 0, 79);
    qfreesprites(s, 0, 79);
    return 0;
}

int fuzz_blk(const uint8_t *d, size_t n) { picture(blk3, nullptr, d, n); return 0; }
int fuzz_pak(const uint8_t *d, size_t n) { picture(pak3, pakenc3, d, n); return 0; }
int fuzz_pcx(const uint8_t *d, size_t n) { picture(pcxdecode, pcxencode, d, n); return 0; }
int fuzz_cel(const uint8_t *d, size_t n) { picture(celdecode, nullptr, d, n); return 0; }
int fuzz_bmp(const uint8_t *d, size_t n) { picture(bmpdecode, bmpencode, d, n); return 0; }
int fuzz_iff(const uint8_t *d, size_t n) { picture(iffdecode, iffenc3, d, n); return 0; }

// The directory, the password check and every member read through the
// library.  Only names a lookup can match are asked for: listed, and with
// no lower-case letter (a lookup upper-cases the name it is given; a
// decoded name keeps the low 8 bits of its characters, which may be lower
// case).  Another name ends the program, as a wrong password does.
int fuzz_lib(const uint8_t *d, size_t n)
{
    std::string path = scratch("lib.dat", d, n);
    setpassword("Q");
    setlib(path.c_str());
    libheader(path.c_str());
    checkpassword("");
    int open = checkpassword("Q");
    for (libnode *e = filenode ? filenode->next : nullptr; e; e = e->next) {
        char name[QLIB_NAME + 1];
        memcpy(name, e->name, sizeof name);
        bool lower = false;
        for (char *c = name; *c; c++) lower = lower || (*c >= 'a' && *c <= 'z');
        if (lower) continue;
        libnode *first = filenode->next;
        while (strcmp(first->name, name)) first = first->next;
        findfile(name);
        expect(lresult == 1 && lsize == first->size && lfpos == first->offset, "a listed member is not found");
        if (!open) continue;
        unsigned char *m = lib2buf(e->name);
        free(m);
        unsigned char pal[768];
        qfreeblock(qloadpcx(e->name, pal));
        qfreeblock(qloadpak(e->name));
    }
    setlib(nullptr);
    return 0;
}

int fuzz_pal(const uint8_t *d, size_t n)
{
    unsigned char pal[768];
    qloadpalette(scratch("x.pal", d, n).c_str(), pal);
    for (unsigned char c : pal) expect(c <= 63, "a palette component above 63");
    return 0;
}

// A font is loaded and every character drawn and measured on a block.
int fuzz_qfn(const uint8_t *d, size_t n)
{
    qmxfont font = qloadfont(scratch("x.qfn", d, n).c_str());
    if (!font) return 0;
    static block canvas = qallocblock(200, 100);
    qsetscreen(canvas);
    qtexttransparent(2);
    for (int c = 0; c < 256; c++) qoutchar(c, 10 + c % 7, 5 + c % 3, font);
    char text[129];
    for (int i = 0; i < 128; i++) text[i] = (char)(i + 1);
    text[128] = 0;
    qgettextwidth(text, font);
    qgettextheight(text, font);
    qouttextxy(-20, 50, font, text);
    qnormscreen();
    qfreefont(font);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n) { return FUZZ_ENTRY(d, n); }
