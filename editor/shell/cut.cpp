// cut.cpp - cut and paste of a rectangle of cells.  The cut copies the
// cells into buf; every cut and paste renders them into background, at the
// grid's cell size at (132, 2) and at actual size at (132, 132), and the
// paste drags those two images over the grid and the preview.
#include "sprite.h"
#include "platform.h"
#include "shell/cut.h"
#include "tools/shapes.h"

#include <algorithm>

void drawcut(int x1, int y1, int x2, int y2, int mode)
{
    qsetscreen(background);
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            int i = x - x1, j = y - y1;
            if (mode == 1) buf[i][j] = spr[sx - 1 + x][sy - 1 + y];
            qsetcolor(buf[i][j]);
            qbar(132 + i * mag, 2 + j * mag, 132 + (i + 1) * mag, 1 + (j + 1) * mag);
            qputpixel(132 + i, 132 + j);
        }
    qnormscreen();
}

// The rectangle is dragged with the left button; the right button sets it
// with the first poll.  The cells are copied, not cleared.
void cut(void)
{
    int ax = gridcell(px), ay = gridcell(py), ex, ey;
    rubberband(ax, ay, &ex, &ey, 1, 1);
    moff();
    boxedges(ax, ay, ex, ey, 0);
    if (ax > ex) std::swap(ax, ex);
    if (ay > ey) std::swap(ay, ey);
    blw = (int16_t)(ex - ax);
    blh = (int16_t)(ey - ay);
    drawcut(ax, ay, ex, ey, 1);
    blx = (int16_t)ax;
    bly = (int16_t)ay;
    smag = mag;
    mon();
    msetbounds(0, 0, 319, 199);
}

// The clipboard follows the mouse, which holds its bottom-right cell, and
// is dropped where the button is released; colour 0 lets the sprite show
// through, and what falls outside the window is dropped.  Refused with a
// low tone before any cut, or when the grid has zoomed in since.
void paste(void)
{
    if (smag < mag) {
        beep(700, 50);
        noclick();
        drawsprite();
        noclick();
        pbut = 0;
        return;
    }
    drawcut(blx, bly, blx + blw, bly + blh, 0);
    int c = gridcell(px) - blw, d = gridcell(py) - blh;
    moff();
    qcopyscreen(0, 0, 130, 130, nullptr, 0, 0, background);
    qcopyscreen(236, 2, 299, 65, nullptr, 0, 132, background);
    qsetscreen(background);
    block big = qnewblock(132, 2, 131 + (blw + 1) * mag, 1 + (blh + 1) * mag);
    block small = qnewblock(132, 132, 132 + blw, 132 + blh);
    qnormscreen();
    for (;;) {
        readmouse();
        int nc = gridcell(px - 2) - blw, nd = gridcell(py - 2) - blh;
        if (nc == c && nd == d && pbut) continue;
        // the old place back from the saved grid and preview
        qclip(2, 2, max + 1, may + 1);
        int x1 = std::max(c * (int)mag + 2, 2), y1 = std::max(d * (int)mag + 2, 2);
        int xm = std::min((c + blw) * (int)mag, (int)max), ym = std::min((d + blh) * (int)mag, (int)may);
        if (x1 <= max && y1 <= may && xm >= 0 && ym >= 0)
            qcopyscreen(x1, y1, xm + mag + 2, ym + mag + 1, background, x1, y1, nullptr);
        qclip(sx + 235, sy + 1, rx + 235, ry + 1);
        qcopyscreen(0, 132, 64, 195, background, 236, 2, nullptr);
        // and the clipboard at the new one
        c = nc;
        d = nd;
        qclip(2, 2, max + 1, may + 1);
        qputblock(c * mag + 2, d * mag + 2, big, 1);
        qclip(sx + 235, sy + 1, rx + 235, ry + 1);
        qputblock(c + sx + 235, d + sy + 1, small, 1);
        if (!pbut) break;
    }
    mon();
    msetbounds(0, 0, 319, 199);
    qclip(0, 0, 319, 199);
    qfreeblock(big);
    qfreeblock(small);
    getfromscreen();
    qnormscreen();
    drawsprite();
    noclick();
    pbut = 0;
}
