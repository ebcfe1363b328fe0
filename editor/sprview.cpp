// sprview.cpp - the editing view: the magnified grid, the actual-size
// preview with the window frame, the pen, scrolling and the input poll.
#include "sprite.h"
#include "platform.h"
#include "shell/sprmacro.h"

#include <algorithm>

// The input poll: the driver runs, then its record is copied; a macro
// records the poll or puts a recorded one in its place.
void readmouse(void)
{
    plat_mouse_poll();
    px = mouse.x;
    py = mouse.y;
    pbut = (int16_t)mouse.buttons;
    macropoll();
}

// A confinement set with msetbounds reaches the record only with the next
// mouse event, so loops that rely on it hold the polled position inside.
void clampmouse(int x1, int y1, int x2, int y2)
{
    px = (int16_t)std::clamp((int)px, x1, x2);
    py = (int16_t)std::clamp((int)py, y1, y2);
}

// The filled square of window cell (x, y) in the grid.
static void cellbar(int x, int y)
{
    qbar(x * mag + 2, y * mag + 2, (x + 1) * mag + 1, (y + 1) * mag + 1);
}

void drawsprite(void)
{
    int w = rx - sx + 1, h = ry - sy + 1;
    mag = 128 / std::max(w, h);
    max = (int16_t)(w * mag);
    may = (int16_t)(h * mag);
    moff();
    qsetcolor(0);
    qbar(1, 1, 130, 130);
    qsetcolor(1);
    qrectangle(1, 1, max + 2, may + 2);
    for (int y = sy - 1; y <= ry - 1; y++)
        for (int x = sx - 1; x <= rx - 1; x++) {
            qsetcolor(spr[x][y]);
            cellbar(x - sx + 1, y - sy + 1);
        }
    mon();
}

void drawcross(void)
{
    qsetcolor(253);
    qline(sx + 235, sy + 1, rx + 235, sy + 1);
    qline(sx + 235, sy + 1, sx + 235, ry + 1);
    qline(rx + 235, sy + 1, rx + 235, ry + 1);
    qline(sx + 235, ry + 1, rx + 235, ry + 1);
}

// The window size as text beside the grid.
void sizelabels(void)
{
    qtextcolor(1);
    qtextbackground(0);
    qtexttransparent(2);
    qmxprintf(290, 85, nullptr, "%2i", rx - sx + 1);
    qmxprintf(290, 93, nullptr, "%2i", ry - sy + 1);
}

// One preview pixel back from spr (buffer cell x, y, 0-based).
static void previewpixel(int x, int y)
{
    qsetcolor(spr[x][y]);
    qputpixel(236 + x, 2 + y);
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
    qputpixel(x + sx + 235, y + sy + 1);
    if (mode == 3) spr[sx - 1 + x][sy - 1 + y] = drawc;
}

void getfromscreen(void)
{
    moff();
    for (int x = 0; x < 64; x++)
        for (int y = 0; y < 64; y++) spr[x][y] = (unsigned char)qgetpixel(236 + x, 2 + y);
    mon();
}

void highlight_color(void)
{
    int c = (px - 2) / 3 + ((py - 133) / 4) * 32;
    int x = 2 + 3 * (c % 32), y = 133 + 4 * (c / 32);
    const int colours[3] = {0, 1, c};
    for (int colour : colours) {
        qsetcolor(colour);
        qrectangle(x, y, x + 2, y + 3);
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
        moverect(236, 3, 299, 65, 236, 2);
        for (int x = 0; x < 64; x++) previewpixel(x, 63);
        moverect(2, mag + 2, max + 1, may + 1, 2, 2);
        repaintrow(ry - 1);
        break;
    case 2: // down
        for (int x = 0; x < 64; x++) keep[x] = spr[x][63];
        for (int y = 62; y >= 0; y--)
            for (int x = 0; x < 64; x++) spr[x][y + 1] = spr[x][y];
        for (int x = 0; x < 64; x++) spr[x][0] = keep[x];
        moverect(236, 2, 299, 64, 236, 3);
        for (int x = 0; x < 64; x++) previewpixel(x, 0);
        moverect(2, 2, max + 1, may + 1 - mag, 2, mag + 2);
        repaintrow(sy - 1);
        break;
    case 3: // left
        std::copy(spr[0], spr[0] + 64, keep);
        for (int x = 1; x < 64; x++) std::copy(spr[x], spr[x] + 64, spr[x - 1]);
        std::copy(keep, keep + 64, spr[63]);
        moverect(237, 2, 299, 65, 236, 2);
        for (int y = 0; y < 64; y++) previewpixel(63, y);
        moverect(mag + 2, 2, max + 1, may + 1, 2, 2);
        repaintcolumn(rx - 1);
        break;
    case 4: // right
        std::copy(spr[63], spr[63] + 64, keep);
        for (int x = 62; x >= 0; x--) std::copy(spr[x], spr[x] + 64, spr[x + 1]);
        std::copy(keep, keep + 64, spr[0]);
        moverect(236, 2, 298, 65, 237, 2);
        for (int y = 0; y < 64; y++) previewpixel(0, y);
        moverect(2, 2, max + 1 - mag, may + 1, mag + 2, 2);
        repaintcolumn(sx - 1);
        break;
    }
}

// Tool 0: paints the cell under the mouse at every poll while the buttons
// of the press stay as they were.  px and py count from the grid's corner.
void pen(void)
{
    moff();
    int held = pbut;
    do {
        int x = std::clamp(px / (int)mag, 0, 63), y = std::clamp(py / (int)mag, 0, 63);
        if (x <= rx - sx && y <= ry - sy && spr[sx - 1 + x][sy - 1 + y] != drawc) plotbig(x, y, 3);
        readmouse();
        px -= 2;
        py -= 2;
    } while (pbut == held);
    mon();
}
