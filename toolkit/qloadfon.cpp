// qloadfon.cpp - QFN fonts: loading, freeing and finding a glyph.
//
// A QFN font is the file's bytes as read: "QMX Font File  ", the offset of
// the character table (16-bit LE at byte 15), the character records, and the
// table of 128 16-bit record offsets.  A record is width, height (16-bit LE
// each) and height rows of (width + 7) / 8 bytes, bit 7 leftmost.
//
// A font file is outside input, so the loader keeps the size of every font
// it hands out, and every offset and size read from a font is checked
// against it.  A pointer that did not come from qloadfont has no known size
// and draws nothing.
#include "qmx5.h"
#include "patch.h"
#include "qfmt.h"
#include "qintern.h"

#include <cstdlib>

QMX_PATCH("qloadfon", 1.0f);

struct font_size {
    const unsigned char *font;
    size_t size;
};
static font_size *loaded; // the fonts handed out and not yet freed
static int nloaded, maxloaded;

static int remember(const unsigned char *font, size_t size)
{
    if (nloaded == maxloaded) {
        int n = maxloaded ? maxloaded * 2 : 8;
        font_size *p = (font_size *)realloc(loaded, (size_t)n * sizeof *p);
        if (!p) return 0;
        loaded = p;
        maxloaded = n;
    }
    loaded[nloaded++] = {font, size};
    return 1;
}

// Size of a loaded font; 0 for a pointer qloadfont did not return.
static size_t size_of(const unsigned char *font)
{
    for (int i = nloaded - 1; i >= 0; i--)
        if (loaded[i].font == font) return loaded[i].size;
    return 0;
}

int qfn_glyph(qmxfont font, int code, int *w, int *h, const unsigned char **bits)
{
    if (!font || code < 0 || code > 127) return 0;
    size_t size = size_of(font);
    if (size < 17) return 0;
    size_t table = get16(font + 15);
    if (table + 256 > size) return 0;
    size_t rec = get16(font + table + 2 * code);
    if (rec + 4 > size) return 0;
    unsigned gw = get16(font + rec), gh = get16(font + rec + 2);
    if ((size_t)gh * ((gw + 7) / 8) > size - rec - 4) return 0;
    *w = (int)gw;
    *h = (int)gh;
    *bits = font + rec + 4;
    return 1;
}

// Reads the whole file (or library member) into one block.  Null when it
// cannot be opened or memory runs out; a read that fails after the open ends
// the program.
qmxfont qloadfont(const char *filename)
{
    FILE *f = libopen(filename);
    if (!f) return nullptr;
    long n = libsize();
    unsigned char *font = n >= 0 ? (unsigned char *)malloc(n ? (size_t)n : 1) : nullptr;
    if (!font || !remember(font, (size_t)n)) {
        free(font);
        fclose(f);
        return nullptr;
    }
    if (fread(font, 1, (size_t)n, f) != (size_t)n) {
        fclose(f);
        qfatal(0, 1, "Read Failed.\n");
    }
    fclose(f);
    return font;
}

void qfreefont(qmxfont font)
{
    for (int i = 0; i < nloaded; i++)
        if (loaded[i].font == font) {
            loaded[i] = loaded[--nloaded];
            break;
        }
    free(font);
}
