// shapes.cpp - the grid tools that drag or click shapes: line, boxes,
// circles and ellipses as rubber bands, polygons, fill and colour replace.
// A gesture shows its shape on the screen only (mode 1), erases it by
// redrawing the cells from spr (mode 0), and commits it into spr when it
// ends (mode 3).
#include "tools/shapes.h"

#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"
#include "shell/view.h"
#include "tools/lines.h"

#include <algorithm>
#include <cstdlib>


int gridcell(int p) { return std::max(p / (int)mag, 0); }

// The four sides, top, left, right, bottom.
void boxedges(int ax, int ay, int ex, int ey, int mode)
{
    bline(ax, ay, ex, ay, mode);
    bline(ax, ay, ax, ey, mode);
    bline(ex, ay, ex, ey, mode);
    bline(ax, ey, ex, ey, mode);
}

// The rubber band of the current tool from the anchor to the end cell.
static void shape(int ax, int ay, int ex, int ey, int mode)
{
    switch (tool) {
    case 1: bline(ax, ay, ex, ey, mode); break;
    case 4:
    case 5: bellipse(ax, ay, abs(ax - ex), abs(ax - ex), mode); break;
    case 6:
    case 7: bellipse(ax, ay, abs(ax - ex), abs(ay - ey), mode); break;
    default: boxedges(ax, ay, ex, ey, mode); // boxes, colour replace, cut
    }
}

// A confined gesture keeps the pointer on the grid's cells; the polled
// position is held there too, since a new confinement reaches the pointer
// only with its next event.
static void confine(void) { msetbounds(GRIDX, GRIDY, GRIDX + max - 1, GRIDY + may - 1); }
static void pollgrid(int confined)
{
    readmouse();
    if (confined) clampmouse(GRIDX, GRIDY, GRIDX + max - 1, GRIDY + may - 1);
}

void clipgrid(void) { qclip(GRIDX, GRIDY, GRIDX + max - 1, GRIDY + may - 1); }
void clipwindow(void) { qclip(PREVIEW.x1 - 1 + sx, PREVIEW.y1 - 1 + sy, PREVIEW.x1 - 1 + rx, PREVIEW.y1 - 1 + ry); }

// Follows the mouse from the anchor: the old band erased, the new one
// shown, until no button is down (leftonly: until the left button alone is
// no longer down).  Every cell is taken, like the press's, from the
// position counted from the grid's corner.  Ends with the band shown.
void rubberband(int ax, int ay, int *ex, int *ey, int confined, int leftonly)
{
    *ex = ax;
    *ey = ay;
    if (confined) confine();
    for (;;) {
        pollgrid(confined);
        int down = leftonly ? pbut == 1 : pbut != 0;
        int cx = gridcell(px - GRIDX), cy = gridcell(py - GRIDY);
        if (cx == *ex && cy == *ey && down) continue;
        moff();
        shape(ax, ay, *ex, *ey, 0);
        *ex = cx;
        *ey = cy;
        shape(ax, ay, *ex, *ey, 1);
        mon();
        if (!down) break;
    }
}

// The box of rows and columns between two corners, in any order.
static void order(int *a, int *b)
{
    if (*a > *b) std::swap(*a, *b);
}

// A confined drag from the pressed cell: the anchor and the end cell
// where the buttons were released, the mouse free again and the cursor
// hidden for the commit.
static void drag(int *ax, int *ay, int *ex, int *ey)
{
    *ax = gridcell(px);
    *ay = gridcell(py);
    rubberband(*ax, *ay, ex, ey, 1, 0);
    msetbounds(0, 0, 319, 199);
    moff();
}

void doline(void)
{
    int ax, ay, ex, ey;
    drag(&ax, &ay, &ex, &ey);
    bline(ax, ay, ex, ey, 3);
    mon();
}

void dobox(void)
{
    int ax, ay, ex, ey;
    drag(&ax, &ay, &ex, &ey);
    if (tool == 2) {
        boxedges(ax, ay, ex, ey, 3);
    } else {
        int top = ay, bottom = ey;
        order(&top, &bottom);
        for (int y = top; y <= bottom; y++) bhline(ax, ex, y, 3);
    }
    mon();
}

// Circles take the horizontal distance as both radii; the band is always
// the outline.  The mouse is free: the primitives clip.
void docircle(void)
{
    int ax = gridcell(px), ay = gridcell(py), ex, ey;
    rubberband(ax, ay, &ex, &ey, 0, 0);
    int xr = abs(ax - ex), yr = tool <= 5 ? xr : abs(ay - ey);
    moff();
    if (tool == 4 || tool == 6) bellipse(ax, ay, xr, yr, 3);
    else bfill_ellipse(ax, ay, xr, yr, 3);
    mon();
}

// The cells of the box that hold col2 become col; the band's colour only
// shows which button started the drag.
void change(void)
{
    int ax, ay, ex, ey;
    drag(&ax, &ay, &ex, &ey);
    boxedges(ax, ay, ex, ey, 0);
    order(&ax, &ex);
    order(&ay, &ey);
    drawc = col;
    for (int y = ay; y <= ey; y++)
        for (int x = ax; x <= ex; x++)
            if (x <= rx - sx && y <= ry - sy && spr[sx - 1 + x][sy - 1 + y] == col2) plotbig(x, y, 3);
    mon();
}

// The region around the pressed cell, filled at actual size on the preview
// inside the window, then read back.
void filler(void)
{
    moff();
    erasecross();
    clipwindow();
    qsetcolor(drawc);
    qregionfill(PREVIEW.x1 - 1 + sx + px / (int)mag, PREVIEW.y1 - 1 + sy + py / (int)mag);
    qclip(0, 0, 319, 199);
    getfromscreen();
    drawcross();
    drawsprite();
    mon();
}

//----------------------------------------------------------------------------
// Polygons
//----------------------------------------------------------------------------

enum { MAXVERTS = 100 };

// Clicked vertex by vertex: the segment from the last vertex follows the
// mouse while no button is down; a click commits it, the right button
// ends the polygon.  The filled polygon is then scan-converted onto the
// preview inside the window, closing back to the first vertex.
void dopoly(void)
{
    polypoint v[MAXVERTS] = {};
    int n = 1, ended = 0;
    v[0].x = (int16_t)gridcell(px);
    v[0].y = (int16_t)gridcell(py);
    do {
        int ax = v[n - 1].x, ay = v[n - 1].y, ex = ax, ey = ay;
        confine();
        noclick();
        for (;;) {
            pollgrid(1);
            int cx = gridcell(px - GRIDX), cy = gridcell(py - GRIDY);
            if (!pbut && cx == ex && cy == ey) continue;
            moff();
            bline(ax, ay, ex, ey, 0);
            ex = cx;
            ey = cy;
            bline(ax, ay, ex, ey, 1);
            mon();
            if (pbut) break;
        }
        moff();
        if (pbut == 2) {
            bline(ax, ay, ex, ey, 0);
            ended = 1;
        } else if (ex != ax || ey != ay) {
            bline(ax, ay, ex, ey, 3);
            v[n].x = (int16_t)ex;
            v[n].y = (int16_t)ey;
            n++;
        }
        mon();
        noclick();
    } while (!ended && n < MAXVERTS);

    if (tool == 9) {
        moff();
        erasecross();
        qsetcolor(drawc);
        clipwindow();
        scanpoly sp;
        qscan_convertpoly(v, n, &sp);
        qdraw_scanpoly(PREVIEW.x1 - 1 + sx, PREVIEW.y1 - 1 + sy, &sp, nullptr);
        qfree_scanpoly(&sp);
        qclip(0, 0, 319, 199);
        getfromscreen();
        drawcross();
        drawsprite();
        mon();
    }
    msetbounds(0, 0, 319, 199);
    noclick();
}
