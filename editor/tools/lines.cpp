// lines.cpp - the magnified primitives: runs, lines, ellipse outlines and
// filled ellipses in cells of the sprite window, each cell handed to
// plotbig in the caller's mode.  They compute every cell; plotbig leaves
// out those outside the window.
#include "tools/lines.h"

#include "shell/view.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>


void bhline(int x1, int x2, int y, int mode)
{
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++) plotbig(x, y, mode);
}

// Bresenham, integers only.  The loop ends on the end coordinate of the
// major axis; cells with a negative coordinate are traced but not plotted.
void bline(int x1, int y1, int x2, int y2, int mode)
{
    int dx = x2 - x1, dy = y2 - y1;
    int ax = 2 * abs(dx), ay = 2 * abs(dy);
    int stx = dx < 0 ? -1 : 1, sty = dy < 0 ? -1 : 1;
    int x = x1, y = y1;
    if (ax > ay) {
        int d = ay - abs(dx);
        for (;;) {
            if (x >= 0 && y >= 0) plotbig(x, y, mode);
            if (x == x2) return;
            if (d >= 0) {
                y += sty;
                d -= ax;
            }
            x += stx;
            d += ay;
        }
    }
    int d = ax - abs(dy);
    for (;;) {
        if (x >= 0 && y >= 0) plotbig(x, y, mode);
        if (y == y2) return;
        if (d >= 0) {
            x += stx;
            d -= ay;
        }
        y += sty;
        d += ax;
    }
}

// The midpoint ellipse in two regions.  Each step plots its four cells, or
// for the filled form the two runs between them.
static void ellipsewalk(int cx, int cy, int xr, int yr, int mode, int filled)
{
    const int32_t a2 = (int32_t)xr * xr, b2 = (int32_t)yr * yr, twoa2 = 2 * a2, twob2 = 2 * b2;
    int32_t x = 0, y = yr, dpx = 0, dpy = twoa2 * yr, p = b2 - a2 * yr + a2 / 4;
    auto step = [&] {
        if (filled) {
            bhline(cx - x, cx + x, cy + y, mode);
            bhline(cx - x, cx + x, cy - y, mode);
        } else {
            plotbig(cx + x, cy + y, mode);
            plotbig(cx - x, cy + y, mode);
            plotbig(cx + x, cy - y, mode);
            plotbig(cx - x, cy - y, mode);
        }
    };
    plotbig(cx, cy - yr, mode);
    plotbig(cx, cy + yr, mode);
    plotbig(cx - xr, cy, mode);
    plotbig(cx + xr, cy, mode);
    if (dpy > 0) {
        do {
            if (p > 0) {
                y--;
                dpy -= twoa2;
                p -= dpy;
            }
            x++;
            dpx += twob2;
            p += b2 + dpx;
            step();
        } while (dpx < dpy);
    }
    p += ((3 * (a2 - b2)) / 2 - (dpx + dpy)) / 2;
    while (y > 0) {
        if (p < 0) {
            x++;
            dpx += twob2;
            p += b2 + dpx;
        }
        y--;
        dpy -= twoa2;
        p += a2 - dpy;
        step();
    }
}

void bellipse(int cx, int cy, int xr, int yr, int mode) { ellipsewalk(cx, cy, xr, yr, mode, 0); }
void bfill_ellipse(int cx, int cy, int xr, int yr, int mode) { ellipsewalk(cx, cy, xr, yr, mode, 1); }
