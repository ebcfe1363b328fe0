// sprdraw.cpp - the magnified primitives (runs, lines, ellipses in cells)
// and the grid tools built on them.  A gesture shows its shape on the
// screen only (mode 1), erases it by redrawing the cells from spr (mode 0),
// and commits it into spr when it ends (mode 3).
#include "sprite.h"
#include "platform.h"
#include "tools/sprdraw.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

//----------------------------------------------------------------------------
// Primitives
//----------------------------------------------------------------------------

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
static void ellipsewalk(int xc, int yc, int xr, int yr, int mode, int filled)
{
    const int32_t a2 = (int32_t)xr * xr, b2 = (int32_t)yr * yr, twoa2 = 2 * a2, twob2 = 2 * b2;
    int32_t x = 0, y = yr, dpx = 0, dpy = twoa2 * yr, p = b2 - a2 * yr + a2 / 4;
    auto step = [&] {
        if (filled) {
            bhline(xc - x, xc + x, yc + y, mode);
            bhline(xc - x, xc + x, yc - y, mode);
        } else {
            plotbig(xc + x, yc + y, mode);
            plotbig(xc - x, yc + y, mode);
            plotbig(xc + x, yc - y, mode);
            plotbig(xc - x, yc - y, mode);
        }
    };
    plotbig(xc, yc - yr, mode);
    plotbig(xc, yc + yr, mode);
    plotbig(xc - xr, yc, mode);
    plotbig(xc + xr, yc, mode);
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

void bellipse(int xc, int yc, int xr, int yr, int mode) { ellipsewalk(xc, yc, xr, yr, mode, 0); }
void bfill_ellipse(int xc, int yc, int xr, int yr, int mode) { ellipsewalk(xc, yc, xr, yr, mode, 1); }

//----------------------------------------------------------------------------
// Gestures
//----------------------------------------------------------------------------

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
static void confine(void) { msetbounds(2, 2, max + 1, may + 1); }
static void pollgrid(int confined)
{
    readmouse();
    if (confined) clampmouse(2, 2, max + 1, may + 1);
}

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
        int cx = gridcell(px - 2), cy = gridcell(py - 2);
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

void doline(void)
{
    int ax = gridcell(px), ay = gridcell(py), ex, ey;
    rubberband(ax, ay, &ex, &ey, 1, 0);
    msetbounds(0, 0, 319, 199);
    moff();
    bline(ax, ay, ex, ey, 3);
    mon();
}

void dobox(void)
{
    int ax = gridcell(px), ay = gridcell(py), ex, ey;
    rubberband(ax, ay, &ex, &ey, 1, 0);
    msetbounds(0, 0, 319, 199);
    moff();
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
    int ax = gridcell(px), ay = gridcell(py), ex, ey;
    rubberband(ax, ay, &ex, &ey, 1, 0);
    msetbounds(0, 0, 319, 199);
    moff();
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
    qclip(sx + 235, sy + 1, rx + 235, ry + 1);
    qsetcolor(drawc);
    qregionfill(sx + 235 + px / (int)mag, sy + 1 + py / (int)mag);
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
            int cx = gridcell(px - 2), cy = gridcell(py - 2);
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
        qclip(sx + 235, sy + 1, rx + 235, ry + 1);
        scanpoly sp;
        qscan_convertpoly(v, n, &sp);
        qdraw_scanpoly(sx + 235, sy + 1, &sp, nullptr);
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

//----------------------------------------------------------------------------
// Spray
//----------------------------------------------------------------------------

// The pause after a sprayed spot: spraydelay units of 500 idle iterations,
// 0.5 ms each on the host, kept until they make whole milliseconds.
static void spraypause(void)
{
    static int halves;
    halves += spraydelay;
    if (halves >= 2) {
        plat_delay(halves / 2);
        halves %= 2;
    }
}

// One spot per pass, picked at random in a square of spraysize cells
// around the cell under the mouse, while the buttons of the press stay.
// The loop takes no input of its own between polls, so the polls do not
// idle.
void spray(void)
{
    moff();
    int held = pbut;
    plat_busy(1);
    do {
        int x = px / (int)mag, y = py / (int)mag;
        x += rand() % spraysize - spraysize / 2;
        y += rand() % spraysize - spraysize / 2;
        x = std::clamp(x, 0, 63);
        y = std::clamp(y, 0, 63);
        if (x <= rx - sx && y <= ry - sy && spr[sx - 1 + x][sy - 1 + y] != drawc) {
            plotbig(x, y, 3);
            spraypause();
        }
        readmouse();
        px -= 2;
        py -= 2;
    } while (pbut == held);
    plat_busy(0);
    mon();
}

// The options dialog: size 2..64 and delay 0..64, each with a minus and a
// plus button.  The left button changes a value once per click; the right
// one repeats at the retrace's pace while held.
void setspray(void)
{
    static const struct {
        int16_t x1, y1, x2, y2, tx, ty;
        const char *label;
    } panels[] = {{88, 56, 232, 156, 108, 64, "Spray Options"}, {136, 95, 144, 105, 137, 97, "-"},
                  {176, 95, 184, 105, 177, 97, "+"},             {136, 123, 144, 133, 137, 125, "-"},
                  {176, 123, 184, 133, 177, 125, "+"},           {144, 143, 176, 153, 152, 144, "OK"}};
    msetbounds(88, 56, 232, 156);
    moff();
    coverscreen();
    qtexttransparent(0);
    qtextcolor(255);
    qtextbackground(254);
    for (auto &p : panels) {
        qbutt(p.x1, p.y1, p.x2, p.y2);
        qouttextxy(p.tx, p.ty, nullptr, p.label);
    }
    qouttextxy(144, 85, nullptr, "SIZE");
    qouttextxy(140, 114, nullptr, "DELAY");
    qtexttransparent(2);
    qmxprintf(148, 97, nullptr, "%3i", spraysize);
    qmxprintf(148, 125, nullptr, "%3i", spraydelay);
    beep(1300, 20);
    mon(); // twice: the panel has hidden the cursor once already
    mon();
    for (int ok = 0; !ok;) {
        plat_busy(0);
        do {
            readmouse();
            clampmouse(88, 56, 232, 156);
        } while (!pbut);
        moff();
        int16_t *value = nullptr;
        int x = px, y = py, lo = 0, hi = 64, row = 0, step = 0;
        if (x > 136 && x < 144) step = -1;
        else if (x > 176 && x < 184) step = 1;
        if (step && y > 95 && y < 105) {
            value = &spraysize, lo = 2, row = 97;
        } else if (step && y > 123 && y < 133) {
            value = &spraydelay, row = 125;
        }
        if (value) {
            *value = (int16_t)std::clamp(*value + step, lo, hi);
            qmxprintf(148, row, nullptr, "%3i", *value);
            plat_delay(50);
        }
        ok = x > 144 && x < 176 && y > 143 && y < 153;
        if (pbut == 2) {
            plat_busy(1);
            qretrace();
        } else {
            noclick();
        }
        mon();
    }
    plat_busy(0);
    moff();
    uncoverscreen();
    msetbounds(0, 0, 319, 199);
    mon();
    noclick();
}
