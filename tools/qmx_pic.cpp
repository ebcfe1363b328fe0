// qmx_pic.cpp - pictures by file name extension (the toolkit's formats and
// indexed PNG through libpng), qmx convert and qmx pal.
#include "qmx.h"
#include "qfmt.h"

#include <png.h>

#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <string>
#include <unistd.h>

// Extensions are matched without regard to case; both "lbm" and "iff" select the IFF reader and
// writer.
static const struct { const char *ext; int kind; } exts[] = {
    {"pcx", PIC_PCX}, {"cel", PIC_CEL}, {"bmp", PIC_BMP}, {"lbm", PIC_IFF}, {"iff", PIC_IFF},
    {"blk", PIC_BLK}, {"pak", PIC_PAK}, {"png", PIC_PNG},
};

int pickind(const char *path)
{
    const char *dot = strrchr(path, '.');
    const char *slash = strrchr(path, '/');
    // The dot must lie in the last path component, so "dir.v/file" has no picture kind.
    if (!dot || (slash && dot < slash)) return PIC_NONE;
    for (auto &e : exts)
        if (!strcasecmp(dot + 1, e.ext)) return e.kind;
    return PIC_NONE;
}

const char *kindname(int kind)
{
    static const char *const names[] = {"no picture format", "PCX", "CEL", "BMP", "IFF", "BLK", "PAK", "PNG"};
    // Indexed by the PIC_ constant, so this order must follow the constants, PIC_NONE first.
    return names[kind];
}

void greypalette(unsigned char *pal)
{
    // Entry i/3 gets a grey of entry/4, spreading 256 entries over the 6-bit range: entry 0 is 0,
    // entry 255 is 63.
    for (int i = 0; i < 768; i++) pal[i] = (unsigned char)(i / 3 / 4);
}

//----------------------------------------------------------------------------
// PNG (through libpng, on memory)
//----------------------------------------------------------------------------

struct pngsrc {
    // Memory source for libpng: the whole file in p, its length n and the read position pos.
    const unsigned char *p;
    size_t n, pos;
};

static void pngread(png_structp png, png_bytep out, png_size_t len)
{
    pngsrc *s = (pngsrc *)png_get_io_ptr(png);
    // Comparing with the remaining bytes cannot overflow; png_error does not return but jumps back
    // to the setjmp in loadpng.
    if (len > s->n - s->pos) png_error(png, "the file ends early");
    memcpy(out, s->p + s->pos, len);
    s->pos += len;
}

// An indexed PNG of any bit depth as a block; its palette (8-bit components
// shifted to 6 bits, entries it lacks 0).  Null with the reason in why.
static block loadpng(const char *path, unsigned char *pal, const char **why)
{
    size_t n = 0;
    unsigned char *data = readfile(path, &n);
    *why = "cannot read";
    if (!data) return nullptr;
    *why = "not a PNG file";
    if (n < 8 || png_sig_cmp(data, 0, 8)) {
        free(data);
        return nullptr;
    }
    pngsrc src = {data, n, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // volatile keeps b and rows correct after a longjmp out of libpng, so cleanup frees the right
    // memory.
    block volatile b = nullptr;
    unsigned char **volatile rows = nullptr;
    *why = "damaged PNG file";
    // When libpng fails later, setjmp returns nonzero, why stays "damaged PNG file" and control
    // falls to the cleanup.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_set_read_fn(png, &src, pngread);
        png_read_info(png, info);
        png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
            *why = "not an indexed (palette) PNG";
        } else if (w > 32767 || h > 32767) {
            *why = "larger than 32767 pixels";
        } else if ((b = qallocblock((int)w, (int)h)) != nullptr) {
            // Packing widens 1, 2 and 4-bit pixels to one byte each, and interlace handling lets
            // png_read_image return whole rows for interlaced files.
            png_set_packing(png);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            rows = (unsigned char **)malloc(h * sizeof *rows + 1);
            if (rows) {
                // A block is a 4-byte header followed by h rows of w bytes, so rows point straight
                // into it.
                for (png_uint_32 y = 0; y < h; y++) rows[y] = b + 4 + (size_t)y * w;
                png_read_image(png, rows);
                png_colorp plte = nullptr;
                int count = 0;
                png_get_PLTE(png, info, &plte, &count);
                memset(pal, 0, 768);
                for (int i = 0; i < count && i < 256; i++) {
                    // Dropping the low two bits maps 8-bit components to 6-bit: 255 gives 63, 130
                    // gives 32.
                    pal[i * 3] = plte[i].red >> 2;
                    pal[i * 3 + 1] = plte[i].green >> 2;
                    pal[i * 3 + 2] = plte[i].blue >> 2;
                }
                *why = nullptr;
            } else {
                *why = "out of memory";
            }
        } else {
            *why = "out of memory";
        }
    }
    // Runs on success and failure alike; on failure the block is freed too and null is returned.
    png_destroy_read_struct(&png, &info, nullptr);
    free(rows);
    free(data);
    if (*why) {
        qfreeblock(b);
        return nullptr;
    }
    return b;
}

static void pngwrite(png_structp png, png_bytep p, png_size_t len)
{
    qout *o = (qout *)png_get_io_ptr(png);
    outbytes(o, p, len);
    // outbytes flags nomem instead of failing, so the error is raised here to abort the write.
    if (o->nomem) png_error(png, "out of memory");
}

// Output builds up in memory, so there is nothing to flush.
static void pngflush(png_structp) {}

// Colour type 3, bit depth 8, all 256 palette entries in slot order; 6-bit
// components widened as the display shows them (63 is 255).
static int savepng(const char *path, block b, const unsigned char *pal)
{
    qout o{};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    int ok = 0;
    if (info && !setjmp(png_jmpbuf(png))) {
        int w = qgetblockwidth(b), h = qgetblockheight(b);
        png_set_write_fn(png, &o, pngwrite, pngflush);
        png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color plte[256];
        for (int i = 0; i < 256; i++) {
            unsigned char c[3];
            // Widening repeats the top bits in the low ones: 63 gives 252 | 3 = 255 and 32 gives
            // 128 | 2 = 130.
            for (int k = 0; k < 3; k++) c[k] = (unsigned char)((pal[i * 3 + k] & 63) << 2 | (pal[i * 3 + k] & 63) >> 4);
            plte[i] = png_color{c[0], c[1], c[2]};
        }
        png_set_PLTE(png, info, plte, 256);
        png_write_info(png, info);
        // Each row is passed straight from the block, after its 4-byte header.
        for (int y = 0; y < h; y++) png_write_row(png, b + 4 + (size_t)y * w);
        png_write_end(png, info);
        ok = 1;
    }
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        outfree(&o);
        // Any libpng failure returns 2, which writepic reports as a write failure.
        return 2;
    }
    return outcommit(&o, path);
}

//----------------------------------------------------------------------------
// Any picture
//----------------------------------------------------------------------------

block readpic(const char *path, unsigned char *pal, int *haspal, const char **why)
{
    int kind = pickind(path);
    *haspal = kind != PIC_BLK && kind != PIC_PAK;
    *why = nullptr;
    block b = nullptr;
    switch (kind) {
    case PIC_PCX: b = qloadpcx(path, pal); break;
    case PIC_CEL: b = qloadcel(path, pal); break;
    case PIC_BMP: b = qloadbmp(path, pal); break;
    case PIC_IFF: b = qloadiff(path, pal); break;
    case PIC_BLK: b = qloadblock(path); break;
    case PIC_PAK: b = qloadpak(path); break;
    // loadpng sets why itself, including for an unreadable file.
    case PIC_PNG: return loadpng(path, pal, why);
    default: *why = "unknown picture extension (pcx, cel, bmp, lbm, iff, blk, pak, png)"; return nullptr;
    }
    // access separates a file that cannot be read (its errno text) from one whose contents the
    // reader refused.
    if (!b) *why = access(path, R_OK) != 0 ? strerror(errno) : kind == PIC_IFF ? "not a picture the IFF reader takes (ILBM or PBM), or damaged" : "not such a picture, or damaged";
    return b;
}

int writepic(const char *path, block b, const unsigned char *pal, const char **why)
{
    int rc;
    switch (pickind(path)) {
    case PIC_PCX: rc = qsavepcx(path, b, pal); break;
    case PIC_CEL: rc = qsavecel(path, b, pal); break;
    case PIC_BMP: rc = qsavebmp(path, b, pal); break;
    case PIC_IFF: rc = qsaveiff(path, b, pal); break;
    case PIC_BLK: rc = qsaveblock(path, b); break;
    case PIC_PAK: rc = qsavepak(path, b); break;
    case PIC_PNG: rc = savepng(path, b, pal); break;
    default: *why = "unknown picture extension (pcx, cel, bmp, lbm, iff, blk, pak, png)"; return 1;
    }
    *why = rc == 3 ? "out of memory" : rc ? "cannot write the file (the old file, if any, is unchanged)" : nullptr;
    return rc != 0;
}

// A palette file: 768 bytes, components above 63 taken as 63, a short file's
// missing components 63.
int readpalette(const char *path, unsigned char *pal)
{
    size_t n = 0;
    unsigned char *p = readfile(path, &n);
    if (!p) return 0;
    // Values below 63 are kept, the rest become 63, and any bytes past the end of a short file are
    // also 63.
    for (size_t i = 0; i < 768; i++) pal[i] = i < n && p[i] < 63 ? p[i] : 63;
    free(p);
    return 1;
}

//----------------------------------------------------------------------------
// Commands
//----------------------------------------------------------------------------

int cmd_convert(int argc, char **argv)
{
    static const char *const opts[] = {"palette", nullptr};
    args a;
    if (!parseargs(argc, argv, &a, opts) || a.n != 2) return usage();
    const char *in = a.word[0], *out = a.word[1], *why;
    // The output extension is checked before any input is read.
    if (pickind(out) == PIC_NONE) return fail(out, "unknown picture extension (pcx, cel, bmp, lbm, iff, blk, pak, png)");
    unsigned char pal[768];
    // A grey palette is the default for inputs without one, such as BLK and PAK.
    greypalette(pal);
    int haspal;
    block b = readpic(in, pal, &haspal, &why);
    if (!b) return fail(in, "%s", why);
    // A palette file replaces whatever palette the input picture had.
    if (a.opt[0] && !readpalette(a.opt[0], pal)) {
        qfreeblock(b);
        return fail(a.opt[0], "cannot read the palette: %s", strerror(errno));
    }
    int rc = writepic(out, b, pal, &why);
    qfreeblock(b);
    return rc ? fail(out, "%s", why) : 0;
}

// pal show PAL OUT: the 256 colours as a 16 x 16 grid of 8 x 8 squares.
// pal extract PIC OUT: the palette of a picture as a palette file.
int cmd_pal(int argc, char **argv)
{
    static const char *const opts[] = {nullptr};
    args a;
    if (!parseargs(argc, argv, &a, opts) || a.n != 3) return usage();
    const char *in = a.word[1], *out = a.word[2], *why;
    unsigned char pal[768];
    if (!strcmp(a.word[0], "show")) {
        if (!readpalette(in, pal)) return fail(in, "cannot read: %s", strerror(errno));
        block b = qallocblock(128, 128);
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++) b[4 + y * 128 + x] = (unsigned char)(y / 8 * 16 + x / 8);
        int rc = writepic(out, b, pal, &why);
        qfreeblock(b);
        return rc ? fail(out, "%s", why) : 0;
    }
    if (!strcmp(a.word[0], "extract")) {
        int haspal;
        greypalette(pal);
        block b = readpic(in, pal, &haspal, &why);
        if (!b) return fail(in, "%s", why);
        qfreeblock(b);
        // The picture is read first so read errors are reported; only after that are palette-less
        // kinds refused.
        if (!haspal) return fail(in, "a %s picture holds no palette", kindname(pickind(in)));
        int rc = writefile(out, pal, 768);
        return rc ? fail(out, "%s", commitreason(rc)) : 0;
    }
    return usage();
}
