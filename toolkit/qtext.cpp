// qtext.cpp - characters and strings in the 8 x 8 ROM font or a QFN font,
// the text colours and modes, and the flashing text cursor.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"
#include "platform.h"

QMX_PATCH("qtext", 1.0f);

int16_t fore, back, trans, grid, xc, yc, cstart, cend, curspeed;

void qtextcolor(int colour) { fore = (int16_t)(colour & 255); }
void qtextbackground(int colour) { back = (int16_t)(colour & 255); }
void qtexttransparent(int mode) { trans = (int16_t)mode; }
void qtextgrid(int on) { grid = on ? 1 : 0; }

void qsetcursor(int start, int end)
{
    cstart = (int16_t)start;
    cend = (int16_t)end;
}

// One glyph pixel: a set bit in fore unless trans is 1, a clear bit in back
// unless trans is 0.
static inline void glyph_pixel(unsigned char *p, int bit)
{
    if (bit) {
        if (trans != 1) *p = (unsigned char)fore;
    } else if (trans != 0) {
        *p = (unsigned char)back;
    }
}

// A ROM glyph at (x, y), clipped on all four sides.
static void rom_char(int code, int x, int y)
{
    const uint8_t *g = plat_romfont() + code * 8;
    int c0 = x < tx ? tx - x : 0, c1 = x + 7 > bx ? bx - x : 7;
    int r0 = y < ty ? ty - y : 0, r1 = y + 7 > by ? by - y : 7;
    if (c1 < c0 || r1 < r0) return;
    for (int r = r0; r <= r1; r++) {
        unsigned bits = (unsigned)g[r] << c0;
        unsigned char *p = dest_at(x + c0, y + r);
        for (int c = c0; c <= c1; c++, bits <<= 1) glyph_pixel(p++, bits & 0x80);
    }
}

// A QFN glyph at (x, y).  Columns left of tx are skipped one by one; the
// glyph is never shifted.  Returns the width, also when clipped.
static int qfn_char(int code, int x, int y, qmxfont font)
{
    const unsigned char *bits;
    int w, h;
    if (!qfn_glyph(font, code, &w, &h, &bits)) return 0;
    int bpr = (w + 7) / 8;
    int cols = x + w > bx ? bx - x + 1 : w;
    int r0 = y < ty ? ty - y : 0, r1 = y + h > by ? by - y : h - 1;
    for (int r = r0; r <= r1 && cols > 0; r++) {
        const unsigned char *row = bits + (size_t)r * bpr;
        unsigned char *line = dest_at(0, y + r);
        for (int c = 0; c < cols; c++)
            if (x + c >= tx) glyph_pixel(line + x + c, row[c >> 3] & (0x80 >> (c & 7)));
    }
    return w;
}

// Draws one character with its top-left corner at (x, y) and returns its
// width.  In text-grid mode ROM characters are placed by 8 x 8 cell.
int qoutchar(int code, int x, int y, qmxfont font)
{
    if (code < 0 || code > 255) return 0;
    if (font) return qfn_char(code, x, y, font);
    if (grid == 1) {
        x *= 8;
        y *= 8;
    }
    rom_char(code, x, y);
    return 8;
}

// Draws a string from (x, y); xc ends just right of it.  In text-grid mode
// with the ROM font, (x, y) is a text cell (columns from 1, rows from 0)
// and xc stays at x.
int qouttextxy(int x, int y, qmxfont font, const char *string)
{
    xc = (int16_t)x;
    int n = 0;
    for (const unsigned char *s = (const unsigned char *)string; *s; s++, n++) {
        if (grid == 1 && !font) qoutchar(*s, x - 1 + n, y, nullptr);
        else xc = (int16_t)(xc + qoutchar(*s, xc, y, font));
    }
    return n;
}

// Polls the keyboard curspeed times (at least once), stopping at a key.
static void poll_keys(void)
{
    int n = 0;
    do {
        if (plat_kbhit()) return;
    } while (++n < curspeed);
}

// Shows the cursor bar at (xc, yc) in currentcolor, polls the keyboard, puts
// the picture back and polls again.  A key is left for the caller.
void qflashcursor(void)
{
    block under = qnewblock(xc, yc, xc + 8, yc + cend);
    if (under) qbar(xc, yc + cstart, xc + 7, yc + cend);
    poll_keys();
    if (under) qputblock(xc, yc, under, 0);
    poll_keys();
    qfreeblock(under);
}
