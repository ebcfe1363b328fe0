// view.cpp - the editing view: the magnified grid, the actual-size preview
// with the window frame, the pen and scrolling.
#include "shell/view.h"

#include "sprite.h"
#include "layout.h"
#include "shell/loop.h"

#include <algorithm>

// The filled square of window cell (x, y) in the grid.
static void cellbar(int x, int y)
{
    qbar(GRIDX + x * mag, GRIDY + y * mag, GRIDX - 1 + (x + 1) * mag, GRIDY - 1 + (y + 1) * mag);
}

void drawsprite(void)
{
    int w = rx - sx + 1, h = ry - sy + 1;
    mag = 128 / std::max(w, h);
    max = (int16_t)(w * mag);
    may = (int16_t)(h * mag);
    moff();
    qsetcolor(0);
    qbar(GRIDAREA.x1, GRIDAREA.y1, GRIDAREA.x2, GRIDAREA.y2);
    qsetcolor(1);
    qrectangle(GRIDX - 1, GRIDY - 1, GRIDX + max, GRIDY + may);
    for (int y = sy - 1; y <= ry - 1; y++)
        for (int x = sx - 1; x <= rx - 1; x++) {
            qsetcolor(spr[x][y]);
            cellbar(x - sx + 1, y - sy + 1);
        }
    mon();
}

// The preview pixel of buffer cell (x, y), 0-based.
static int pvx(int x) { return PREVIEW.x1 + x; }
static int pvy(int y) { return PREVIEW.y1 + y; }

void drawcross(void)
{
    int x1 = pvx(sx - 1), y1 = pvy(sy - 1), x2 = pvx(rx - 1), y2 = pvy(ry - 1);
    qsetcolor(253);
    qrectangle(x1, y1, x2, y2);
}

// The window size as text beside the grid.
void sizelabels(void)
{
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(2);
    qmxprintf(WIDTHFIELD.x1, WIDTHFIELD.y1, nullptr, "%2i", rx - sx + 1);
    qmxprintf(HEIGHTFIELD.x1, HEIGHTFIELD.y1, nullptr, "%2i", ry - sy + 1);
}

// One preview pixel back from spr (buffer cell x, y, 0-based).
static void previewpixel(int x, int y)
{
    qsetcolor(spr[x][y]);
    qputpixel(pvx(x), pvy(y));
}

void erasecross(void)
{
    for (int x = sx - 1; x <= rx - 1; x++) {
        previewpixel(x, sy - 1);
        previewpixel(x, ry - 1);
    }
    for (int y = sy - 1; y <= ry - 1; y++) {
        previewpixel(sx - 1, y);
        previewpixel(rx - 1, y);
    }
}

void plotbig(int x, int y, int mode)
{
    if (x < 0 || x > rx - sx || y < 0 || y > ry - sy) return;
    if (mode == 1 || mode == 3) qsetcolor(drawc);
    else if (mode == 0) qsetcolor(spr[sx - 1 + x][sy - 1 + y]);
    cellbar(x, y);
    qputpixel(pvx(sx - 1 + x), pvy(sy - 1 + y));
    if (mode == 3) spr[sx - 1 + x][sy - 1 + y] = drawc;
}

void getfromscreen(void)
{
    moff();
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)qgetpixel(pvx(x), pvy(y));
    mon();
}

void highlight_color(void)
{
    int c = swatchat(px, py);
    place s = swatch(c);
    const int colours[3] = {0, 1, c};
    for (int colour : colours) {
        qsetcolor(colour);
        qrectangle(s.x1, s.y1, s.x2, s.y2);
        qretrace();
    }
}

// Moves a rectangle of the display by way of a temporary block.  A window
// one cell high or wide leaves no grid rows or columns to move, and its
// rectangle comes out with the corners crossed: nothing moves then.
static void moverect(int x1, int y1, int x2, int y2, int destx, int desty)
{
    if (x2 < x1 || y2 < y1) return;
    block b = qnewblock(x1, y1, x2, y2);
    qputblock(destx, desty, b, 0);
    qfreeblock(b);
}

// Repaints the grid cells of buffer row y (horizontal) or column x.
static void repaintrow(int y)
{
    for (int x = 0; x <= rx - sx; x++) plotbig(x, y - sy + 1, 0);
}

static void repaintcolumn(int x)
{
    for (int y = 0; y <= ry - sy; y++) plotbig(x - sx + 1, y, 0);
}

void scrolls(int direction)
{
    unsigned char keep[64];
    switch (direction) {
    case 1: // up
        for (int x = 0; x < 64; x++) keep[x] = spr[x][0];
        for (int y = 1; y < 64; y++)
            for (int x = 0; x < 64; x++) spr[x][y - 1] = spr[x][y];
        for (int x = 0; x < 64; x++) spr[x][63] = keep[x];
        moverect(pvx(0), pvy(1), pvx(63), pvy(63), pvx(0), pvy(0));
        for (int x = 0; x < 64; x++) previewpixel(x, 63);
        moverect(GRIDX, GRIDY + mag, GRIDX - 1 + max, GRIDY - 1 + may, GRIDX, GRIDY);
        repaintrow(ry - 1);
        break;
    case 2: // down
        for (int x = 0; x < 64; x++) keep[x] = spr[x][63];
        for (int y = 62; y >= 0; y--)
            for (int x = 0; x < 64; x++) spr[x][y + 1] = spr[x][y];
        for (int x = 0; x < 64; x++) spr[x][0] = keep[x];
        moverect(pvx(0), pvy(0), pvx(63), pvy(62), pvx(0), pvy(1));
        for (int x = 0; x < 64; x++) previewpixel(x, 0);
        moverect(GRIDX, GRIDY, GRIDX - 1 + max, GRIDY - 1 + may - mag, GRIDX, GRIDY + mag);
        repaintrow(sy - 1);
        break;
    case 3: // left
        std::copy(spr[0], spr[0] + 64, keep);
        for (int x = 1; x < 64; x++) std::copy(spr[x], spr[x] + 64, spr[x - 1]);
        std::copy(keep, keep + 64, spr[63]);
        moverect(pvx(1), pvy(0), pvx(63), pvy(63), pvx(0), pvy(0));
        for (int y = 0; y < 64; y++) previewpixel(63, y);
        moverect(GRIDX + mag, GRIDY, GRIDX - 1 + max, GRIDY - 1 + may, GRIDX, GRIDY);
        repaintcolumn(rx - 1);
        break;
    case 4: // right
        std::copy(spr[63], spr[63] + 64, keep);
        for (int x = 62; x >= 0; x--) std::copy(spr[x], spr[x] + 64, spr[x + 1]);
        std::copy(keep, keep + 64, spr[0]);
        moverect(pvx(0), pvy(0), pvx(62), pvy(63), pvx(1), pvy(0));
        for (int y = 0; y < 64; y++) previewpixel(0, y);
        moverect(GRIDX, GRIDY, GRIDX - 1 + max - mag, GRIDY - 1 + may, GRIDX + mag, GRIDY);
        repaintcolumn(sx - 1);
        break;
    }
}

// The pen: paints the cell under the mouse at every poll while the buttons
// of the press stay as they were.  px and py count from the grid's corner.
void pen(void)
{
    moff();
    int held = pbut;
    do {
        int x = std::clamp(px / (int)mag, 0, 63), y = std::clamp(py / (int)mag, 0, 63);
        if (x <= rx - sx && y <= ry - sy && spr[sx - 1 + x][sy - 1 + y] != drawc) plotbig(x, y, 3);
        readmouse();
        px -= GRIDX;
        py -= GRIDY;
    } while (pbut == held);
    mon();
}
