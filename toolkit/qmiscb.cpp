// qmiscb.cpp - block allocation, sizes and rectangle copies.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"
#include "platform.h"

#include <cstdlib>
#include <cstring>

QMX_PATCH("qmiscb", 1.0f);

// A block is width x height + 5 bytes: the two sizes, the pixels, a spare.
block qallocblock(int width, int height)
{
    if (width < 0 || height < 0 || width > 32767 || height > 32767) return nullptr;
    size_t n = (size_t)width * (size_t)height + 5;
    block b = (block)calloc(n, 1);
    if (!b) return nullptr;
    b[0] = (unsigned char)width;
    b[1] = (unsigned char)(width >> 8);
    b[2] = (unsigned char)height;
    b[3] = (unsigned char)(height >> 8);
    return b;
}

void qfreeblock(block b) { free(b); }

int qgetblockwidth(block b) { return b ? blockw(b) : 0; }
int qgetblockheight(block b) { return b ? blockh(b) : 0; }

// Copies a rectangle of source (null: the display) to (destx, desty) of dest
// (null: the display), clipped on the destination side by the clipping
// rectangle and kept inside the destination image.  Source pixels outside
// the source image are not read; their destination pixels are left alone.
void qcopyscreen(int x1, int y1, int x2, int y2, block source, int destx, int desty, block dest)
{
    unsigned char *src = source ? source + 4 : plat_vram();
    unsigned char *dst = dest ? dest + 4 : plat_vram();
    int sw = source ? blockw(source) : 320, sh = source ? blockh(source) : 200;
    int dw = dest ? blockw(dest) : 320, dh = dest ? blockh(dest) : 200;
    int cw = abs(x2 - x1) + 1, ch = abs(y2 - y1) + 1;
    if (destx + cw > bx) cw = bx + 1 - destx;
    if (by + 1 - desty < ch) ch = by + 1 - desty;
    if (desty < ty) {
        y1 += ty - desty;
        ch -= ty - desty;
        desty = ty;
    }
    if (destx < tx) {
        x1 += tx - destx;
        cw -= tx - destx;
        destx = tx;
    }
    if (cw <= 0 || ch <= 0) return;
    for (int r = 0; r < ch; r++) {
        int sy = y1 + r, dy = desty + r;
        if (sy < 0 || sy >= sh || dy < 0 || dy >= dh) continue;
        int sx = x1, dx = destx, n = cw;
        if (sx < 0) { dx -= sx; n += sx; sx = 0; }
        if (dx < 0) { sx -= dx; n += dx; dx = 0; }
        if (sx + n > sw) n = sw - sx;
        if (dx + n > dw) n = dw - dx;
        if (n > 0) memmove(dst + (size_t)dy * dw + dx, src + (size_t)sy * sw + sx, (size_t)n);
    }
}
