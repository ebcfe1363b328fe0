// cut.cpp - cut and paste of a rectangle of cells.  The cut copies the
// cells into buf; every cut and paste renders them into background, at the
// grid's cell size at (132, 2) and at actual size at (132, 132), and the
// paste drags those two images over the grid and the preview.
#include "shell/cut.h"

#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "shell/widgets.h"
#include "tools/shapes.h"

#include <algorithm>

unsigned char buf[64][64];
int16_t blx, bly, blw, blh;
int32_t smag;

// Where in background the clipboard is rendered: magnified and at actual
// size; and where a paste keeps the grid and the preview it covers.
static const int BIGX = 132, BIGY = 2, SMALLX = 132, SMALLY = 132, KEEPX = 0, KEEPY = 132;

void drawcut(int x1, int y1, int x2, int y2, int mode)
{
    qsetscreen(background);
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            int i = x - x1, j = y - y1;
            if (mode == 1) buf[i][j] = spr[sx - 1 + x][sy - 1 + y];
            qsetcolor(buf[i][j]);
            qbar(BIGX + i * mag, BIGY + j * mag, BIGX + (i + 1) * mag, BIGY - 1 + (j + 1) * mag);
            qputpixel(SMALLX + i, SMALLY + j);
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
    qcopyscreen(0, 0, GRIDAREA.x2, GRIDAREA.y2, nullptr, 0, 0, background);
    qcopyscreen(PREVIEW.x1, PREVIEW.y1, PREVIEW.x2, PREVIEW.y2, nullptr, KEEPX, KEEPY, background);
    qsetscreen(background);
    block big = qnewblock(BIGX, BIGY, BIGX - 1 + (blw + 1) * mag, BIGY - 1 + (blh + 1) * mag);
    block small = qnewblock(SMALLX, SMALLY, SMALLX + blw, SMALLY + blh);
    qnormscreen();
    for (;;) {
        readmouse();
        int nc = gridcell(px - GRIDX) - blw, nd = gridcell(py - GRIDY) - blh;
        if (nc == c && nd == d && pbut) continue;
        // the old place back from the saved grid and preview
        clipgrid();
        int x1 = std::max(c * (int)mag + GRIDX, GRIDX), y1 = std::max(d * (int)mag + GRIDY, GRIDY);
        int xm = std::min((c + blw) * (int)mag, (int)max), ym = std::min((d + blh) * (int)mag, (int)may);
        if (x1 <= max && y1 <= may && xm >= 0 && ym >= 0)
            qcopyscreen(x1, y1, xm + mag + GRIDX, ym + mag + GRIDY - 1, background, x1, y1, nullptr);
        clipwindow();
        qcopyscreen(KEEPX, KEEPY, KEEPX + 64, KEEPY + 63, background, PREVIEW.x1, PREVIEW.y1, nullptr);
        // and the clipboard at the new one
        c = nc;
        d = nd;
        clipgrid();
        qputblock(GRIDX + c * mag, GRIDY + d * mag, big, 1);
        clipwindow();
        qputblock(PREVIEW.x1 - 1 + sx + c, PREVIEW.y1 - 1 + sy + d, small, 1);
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
