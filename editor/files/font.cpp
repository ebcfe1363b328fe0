// font.cpp - turns the first 128 slots of the bank into a QFN font:
// slot c is character c, every pixel not of colour 0 a set bit.  Each
// glyph is drawn in a box on the screen and read back from it, so the user
// sees the font being made.
#include "files/font.h"

#include "sprite.h"
#include "files/failure.h"
#include "shell/widgets.h"
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

// A glyph is the slot's sprite, at most 64 x 64 of it.
static int glyphw(int c) { return sprites[c] ? std::min(qgetblockwidth(sprites[c]), 64) : 0; }
static int glyphh(int c) { return sprites[c] ? std::min(qgetblockheight(sprites[c]), 64) : 0; }

size_t fontsize(void)
{
    size_t n = 15 + 2 + 256;
    for (int c = 0; c < 128; c++) n += 4 + (size_t)glyphh(c) * ((glyphw(c) + 7) / 8);
    return n;
}

static void put16(std::vector<unsigned char> &out, unsigned v)
{
    out.push_back((unsigned char)v);
    out.push_back((unsigned char)(v >> 8));
}

int create_font(const char *filename)
{
    // the record offsets are 16 bits: a larger font could not be read back
    if (fontsize() > 65535) {
        errno = EFBIG;
        return 0;
    }
    moff();
    qnormscreen();
    qcls(0);
    qbutt(0, 0, 319, 199);
    qsetcolor(0);
    qbar(20, 50, 85, 115);
    qtextcolor(1);
    qtexttransparent(0);
    qmxprintf(10, 4, nullptr, "Sprite to Font File (QFN) Conversion");
    plat_newfile nf;
    if (plat_create(filename, &nf) != 0) {
        mon();
        return 0;
    }
    std::vector<unsigned char> out;
    const char *head = "QMX Font File  ";
    out.insert(out.end(), head, head + 15);
    put16(out, 16); // the table's offset, known at the end
    qmxprintf(10, 140, nullptr, "Creating Font File");
    qclip(20, 50, 85, 115);
    unsigned offsets[128];
    for (int c = 0; c < 128; c++) {
        offsets[c] = (unsigned)out.size();
        int w = glyphw(c), h = glyphh(c);
        put16(out, (unsigned)w);
        put16(out, (unsigned)h);
        qsetcolor(0);
        qbar(20, 50, 85, 115);
        qputblock(20, 50, sprites[c], 1);
        int bits = 8, acc = 0, roww = (w + 7) / 8 * 8;
        for (int y = 50; y < 50 + h; y++)
            for (int x = 20; x < 20 + roww; x++) {
                bits--;
                if (qgetpixel(x, y)) acc |= 1 << bits;
                if (bits == 0) {
                    out.push_back((unsigned char)acc);
                    acc = 0;
                    bits = 8;
                }
            }
    }
    unsigned table = (unsigned)out.size();
    qclip(0, 0, 319, 199);
    qtextbackground(254);
    qtexttransparent(2);
    qmxprintf(10, 140, nullptr, "Writing Char Table");
    for (unsigned o : offsets) put16(out, o);
    out[15] = (unsigned char)table;
    out[16] = (unsigned char)(table >> 8);
    int ok = fwrite(out.data(), 1, out.size(), nf.f) == out.size();
    ok = plat_commit(&nf, ok) == 0;
    qcls(0);
    mon();
    return ok;
}

void spritefont(void)
{
    if (!yesno("Convert sprites to a font?")) return;
    covered(1);
    char *name = qfilesel("qfn", "Save a font file", 60, 10, background);
    if (name) {
        if (!create_font(name)) showfailure("Save failed", whyfailed());
        free(name);
    }
    covered(0);
}
