// qnpblock.cpp - grabbing a block from the destination and putting it back.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstdlib>
#include <cstring>

QMX_PATCH("qnpblock", 1.0f);

// Grabs |x2 - x1| + 1 by |y2 - y1| + 1 pixels from the smaller corner.  The
// clip does not apply; pixels outside the destination come out as 0.
block qnewblock(int x1, int y1, int x2, int y2)
{
    int xmin = x1 < x2 ? x1 : x2, ymin = y1 < y2 ? y1 : y2;
    int w = abs(x2 - x1) + 1, h = abs(y2 - y1) + 1;
    block b = qallocblock(w, h);
    if (!b) return nullptr;
    int run = w < QMX_SYS.xres ? w : QMX_SYS.xres;
    for (int r = 0; r < h; r++) {
        int y = ymin + r;
        if (y < 0 || y >= QMX_SYS.yres) continue;
        int x = xmin, n = run, off = 0;
        if (x < 0) { off = -x; n += x; x = 0; }
        if (x + n > QMX_SYS.xres) n = QMX_SYS.xres - x;
        if (n > 0) memcpy(b + 4 + (size_t)r * w + off, dest_at(x, y), (size_t)n);
    }
    return b;
}

// Puts the block with its top-left pixel at (x, y), clipped.  Mode 0 copies
// every pixel; any other mode leaves the destination alone under colour 0.
void qputblock(int x, int y, block b, int mode)
{
    if (!b) return;
    int w = blockw(b), h = blockh(b);
    if (w <= 0 || h <= 0) return;
    int run = x + w > bx ? bx + 1 - x : w;
    const unsigned char *src = b + 4;
    if (x < tx) {
        src += tx - x;
        run -= tx - x;
        x = tx;
    }
    if (run <= 0) return;
    int last = y + h - 1 < by ? y + h - 1 : by;
    if (y < ty) {
        src += (size_t)(ty - y) * w;
        y = ty;
    }
    for (; y <= last; y++, src += w) {
        if (mode == 0) memcpy(dest_at(x, y), src, (size_t)run);
        else putxray(dest_at(x, y), src, run);
    }
}
